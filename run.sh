#!/usr/bin/env bash
# Builds the network-side simulator xchrig_sim, the message broker qrvbroker and the test peers (qrv_uitool,
# qrv_stubsuite), then runs the simulator; arguments go to the simulator
# (none: connect to a running broker or run stand alone; -noqrv: stand alone).
set -euo pipefail
cd "$(dirname "$0")"
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
cmake -S . -B build "${gen[@]}" >/dev/null
cmake --build build -j"$(nproc 2>/dev/null || echo 4)" --target xchrig_sim qrvbroker qrv_uitool qrv_stubsuite
exec ./build/q2931/system/xchrig_sim "$@"
