#!/usr/bin/env bash
# Builds everything and runs every test: the normal build with all tests,
# the memory-owning tests and the broker and link tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, the test-suite runtime's
# parallel components under ThreadSanitizer, and each fuzz target for a
# bounded time. Every build treats warnings as errors.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc 2>/dev/null || echo 4)
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
fuzz_seconds=${QRV_FUZZ_SECONDS:-60}
# The whole conformance runs (CTests Conformance.Exchange and Conformance.Endpt, each compared with
# its expected-verdict file) are among the normal build's tests; QRV_CONFORMANCE_RUNS=OFF in the
# environment leaves them out for one run. Never under the sanitizers.
conformance_runs=${QRV_CONFORMANCE_RUNS:-ON}

echo "== build and test"
cmake -S . -B build "${gen[@]}" -DQRV_WERROR=ON -DQRV_CONFORMANCE_RUNS="$conformance_runs" >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== sanitizers"
cmake -S . -B build-sanitize "${gen[@]}" -DQRV_WERROR=ON -DQRV_SANITIZE=ON -DQRV_BENCH=OFF -DQRV_CONFORMANCE_RUNS=OFF \
  >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

echo "== thread sanitizer (parallel test components)"
cmake -S . -B build-tsan "${gen[@]}" -DQRV_WERROR=ON -DQRV_TSAN=ON -DQRV_BENCH=OFF >/dev/null
cmake --build build-tsan -j"$jobs" --target suiteruntime_program_tests suite_exchange_tests
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure -R '^ParallelComponents\.'

if command -v clang++ >/dev/null && [ -d fuzz ] && ls fuzz/*/CMakeLists.txt >/dev/null 2>&1; then
  echo "== fuzz (${fuzz_seconds} s per target)"
  CC=clang CXX=clang++ cmake -S . -B build-fuzz "${gen[@]}" -DQRV_WERROR=ON -DQRV_FUZZ=ON -DQRV_TESTS=OFF \
    -DQRV_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j"$jobs"
  for target in build-fuzz/fuzz/*/*_fuzz; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    dir="fuzz/$(basename "$(dirname "$target")")"
    corpus="$dir/corpus/${name%_fuzz}"
    [ -d "$corpus" ] || corpus="$dir/corpus"
    extra=()
    [ -f "$dir/$name.options" ] && read -r -a extra < "$dir/$name.options"
    work=$(mktemp -d)
    # Crash files go outside the working tree; the whole report is kept and
    # shown when the target fails.
    artifacts=$(mktemp -d)
    log=$(mktemp)
    [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
    echo "-- $name"
    status=0
    "$target" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "${extra[@]}" "$work" >"$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
      cat "$log"
      echo "fuzz target $name failed (status $status); its crash files are in $artifacts"
      exit 1
    fi
    tail -n 3 "$log"
    rm -rf "$work" "$artifacts" "$log"
  done
fi
echo "== all tests passed"
