#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: once as is, once under
# AddressSanitizer and UndefinedBehaviorSanitizer; then the benchmarks once, briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check_layers.sh
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DSANSU_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite build-tests -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
  run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DSANSU_SANITIZE=ON

# A smoke run: the benchmarks must run and print; nothing is asserted about speed.
SANSU_BENCH_QUICK=1 scripts/bench.sh
