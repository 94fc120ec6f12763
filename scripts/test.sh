#!/usr/bin/env bash
# SPDX-FileCopyrightText: The sansu-drill team
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, checks the layering, the formatting and the licence lines,
# builds, and runs every test headless: once as is, once under AddressSanitizer and
# UndefinedBehaviorSanitizer (but for the long real-time runs labelled "once", which the
# plain build runs alone);
# clang-tidy runs while the sanitizer build compiles. Then the benchmarks once, briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check_layers.sh
scripts/check_style.sh
scripts/check_licences.sh
jobs=$(nproc)

build_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DSANSU_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}
test_suite() {
  local dir=$1; shift
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" "$@"
}

build_suite build-tests -DCMAKE_BUILD_TYPE=Debug
test_suite build-tests

# clang-tidy needs the built tree (moc output) and is slow, so it shares the processors
# with the sanitizer build; the sanitizer tests wait for it so their timing is undisturbed.
# Its own session lets an early exit stop it with all its children.
tidy_log=build-tests/clang-tidy.log
setsid -w scripts/check_tidy.sh build-tests "$jobs" >"$tidy_log" 2>&1 &
tidy_pid=$!
trap 'kill -- -"$tidy_pid" 2>/dev/null || kill "$tidy_pid" 2>/dev/null || true' EXIT
build_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DSANSU_SANITIZE=ON
tidy_status=0
wait "$tidy_pid" || tidy_status=$?
trap - EXIT
cat "$tidy_log"
[ "$tidy_status" -eq 0 ] || exit "$tidy_status"

ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
  test_suite build-asan --label-exclude once

# A smoke run: the benchmarks must run and print; nothing is asserted about speed.
SANSU_BENCH_QUICK=1 scripts/bench.sh
