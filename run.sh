#!/usr/bin/env bash
# Builds the network-side simulator xchrig_sim, the message broker qrvbroker and the test peers (qrv_uitool,
# qrv_stubsuite), then runs the simulator; arguments go to the simulator
# (none: connect to a running broker or run stand alone; -noqrv: stand alone).
# The build's lines go to standard error, so that standard output is the simulator's alone. The
# build is configured as ./test.sh configures it, so that either reuses what the other has built.
# A compiler warning does not stop it; ./test.sh fails on one (cmake/QrvWarnings.cmake says why).
set -euo pipefail
cd "$(dirname "$0")"
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
cmake -S . -B build "${gen[@]}" -DQRV_WERROR=OFF >/dev/null
cmake --build build -j"$(nproc 2>/dev/null || echo 4)" --target xchrig_sim qrvbroker qrv_uitool qrv_stubsuite >&2
exec ./build/q2931/system/xchrig_sim "$@"
