#!/usr/bin/env bash
# Builds everything and runs every test: the normal build with all tests,
# the memory-owning tests and the broker and link tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, the test-suite runtime's
# parallel components under ThreadSanitizer, and each fuzz target for a
# bounded time. A compiler warning fails the run: the normal build, in build/ that ./run.sh
# shares, keeps each object's warnings beside it and fails on any of them, whichever of the two
# compiled it (cmake/QrvWarnings.cmake); every other build treats warnings as errors. Before the
# builds, every C++ file is checked against the tree's .clang-format. A stage or test that cannot
# run here (no clang-format, no tshark, no clang++) fails the run in CI (CI=true) and is listed as
# skipped at the end otherwise.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc 2>/dev/null || echo 4)
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
fuzz_seconds=${QRV_FUZZ_SECONDS:-60}
# The whole conformance runs (CTests Conformance.Exchange and Conformance.Endpt, each compared with
# its expected-verdict file, and the same with the simulators' trace off, Conformance.*.Untraced)
# are among the normal build's tests; QRV_CONFORMANCE_RUNS=OFF in the environment leaves them out
# for one run. Never under the sanitizers.
conformance_runs=${QRV_CONFORMANCE_RUNS:-ON}

skipped=()
# A stage that cannot run: an error in CI, where every stage must run; a note otherwise.
skip() {
  if [ "${CI:-}" = "true" ]; then
    echo "error: $1 cannot run here ($2)" >&2
    exit 1
  fi
  skipped+=("$1 ($2)")
}

echo "== format"
if command -v clang-format >/dev/null; then
  # The files whose text differs from what clang-format makes of it, each named once.
  unformatted=$(git ls-files -z '*.cpp' '*.h' 2>/dev/null | xargs -0 -r clang-format --dry-run 2>&1 |
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
  if [ -n "$unformatted" ]; then
    echo "these files differ from .clang-format (clang-format -i FILE mends them):"
    echo "$unformatted" | sed 's/^/  /'
    exit 1
  fi
else
  skip "format check" "no clang-format"
fi

# Tests that skipped themselves (a tool they need is missing), named from ctest's output.
note_skipped_tests() {
  local name
  while read -r name; do
    skip "test $name" "it skipped itself"
  done < <(sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .*\*\*\*Skipped.*/\1/p' "$1")
}
ctest_log=$(mktemp)
trap 'rm -f "$ctest_log"' EXIT

echo "== build and test"
# Configured as ./run.sh configures it, so that neither compiles again what the other has.
cmake -S . -B build "${gen[@]}" -DQRV_WERROR=OFF -DQRV_CONFORMANCE_RUNS="$conformance_runs" >/dev/null
cmake --build build -j"$jobs"
cmake/check-warnings build
ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs" | tee "$ctest_log"
note_skipped_tests "$ctest_log"

echo "== sanitizers"
cmake -S . -B build-sanitize "${gen[@]}" -DQRV_WERROR=ON -DQRV_SANITIZE=ON -DQRV_BENCH=OFF -DQRV_CONFORMANCE_RUNS=OFF \
  >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j"$jobs" | tee "$ctest_log"
note_skipped_tests "$ctest_log"

echo "== thread sanitizer (parallel test components)"
cmake -S . -B build-tsan "${gen[@]}" -DQRV_WERROR=ON -DQRV_TSAN=ON -DQRV_BENCH=OFF >/dev/null
cmake --build build-tsan -j"$jobs" --target suiteruntime_program_tests suite_exchange_tests
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure --no-tests=error \
  -R '^ParallelComponents\.'

if ! command -v clang++ >/dev/null; then
  skip "fuzz" "no clang++"
elif [ -d fuzz ] && ls fuzz/*/CMakeLists.txt >/dev/null 2>&1; then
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
if [ ${#skipped[@]} -gt 0 ]; then
  echo "== skipped:"
  printf '  %s\n' "${skipped[@]}"
  exit 0
fi
echo "== all tests passed"
