#!/usr/bin/env bash
# Builds everything and runs every test: the normal build with all tests,
# the memory-owning tests and the broker and link tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, the test-suite runtime's
# parallel components under ThreadSanitizer, and each fuzz target for a
# bounded time. Before the builds, every C++ file is checked against the tree's .clang-format.
# A compiler warning fails the run (cmake/QrvWarnings.cmake says how and why).
# A stage that cannot run here (no clang-format, no clang++) fails the run in CI (CI=true). So
# does a test that skipped itself, unless what it needs is refused by the machine's kernel or
# policy, which no package can give (its reason begins "refused here: "; cmake/check-not-run):
# such a test does not stop the run, and the end of the run names it and why. Without CI every
# stage or test that did not run is named at the end, and the status is 0.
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
if ! command -v clang-format >/dev/null; then
  skip "format check" "no clang-format"
elif ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  skip "format check" "not a git work tree: git names the files it checks"
else
  # The files whose text differs from what clang-format makes of it, each named once.
  unformatted=$(git ls-files -z '*.cpp' '*.h' 2>/dev/null | xargs -0 -r clang-format --dry-run 2>&1 |
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
  if [ -n "$unformatted" ]; then
    echo "these files differ from .clang-format (clang-format -i FILE mends them):"
    echo "$unformatted" | sed 's/^/  /'
    exit 1
  fi
fi

# The tests of a ctest stage that did not run, from its JUnit file (cmake/check-not-run): in CI
# one that was not refused what it needs stops the run here; the others are named at the end.
junit=$(mktemp)
trap 'rm -f "$junit"' EXIT
note_not_run() {
  local said
  said=$(cmake/check-not-run "$junit" "$1") || exit 1
  [ -z "$said" ] || mapfile -t -O "${#skipped[@]}" skipped <<<"$said"
}

echo "== build and test"
# Configured as ./run.sh configures it, so that neither compiles again what the other has.
cmake -S . -B build "${gen[@]}" -DQRV_WERROR=OFF -DQRV_CONFORMANCE_RUNS="$conformance_runs" >/dev/null
cmake --build build -j"$jobs"
cmake/check-warnings build
ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs" --output-junit "$junit"
note_not_run build

echo "== sanitizers"
cmake -S . -B build-sanitize "${gen[@]}" -DQRV_WERROR=ON -DQRV_SANITIZE=ON -DQRV_BENCH=OFF -DQRV_CONFORMANCE_RUNS=OFF \
  >/dev/null
cmake --build build-sanitize -j"$jobs"
# abort_on_error: a report ends the program with a signal, which CTest counts as a failure even
# behind a gtest's word that it skipped (its skip pattern wins over an exit status).
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j"$jobs" --output-junit "$junit"
note_not_run build-sanitize

echo "== thread sanitizer (parallel test components)"
cmake -S . -B build-tsan "${gen[@]}" -DQRV_WERROR=ON -DQRV_TSAN=ON -DQRV_BENCH=OFF >/dev/null
cmake --build build-tsan -j"$jobs" --target suiteruntime_program_tests suite_exchange_tests
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure --no-tests=error \
  -R '^ParallelComponents\.' --output-junit "$junit"
note_not_run build-tsan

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
  if [ "${CI:-}" = "true" ]; then
    echo "== every other test passed; these could not run, as this machine refuses what they need:"
  else
    echo "== every other test passed; these did not run:"
  fi
  printf '  %s\n' "${skipped[@]}"
  exit 0
fi
echo "== all tests passed"
