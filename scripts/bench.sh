#!/usr/bin/env bash
# SPDX-FileCopyrightText: The sansu-drill team
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds a release build and runs every benchmark on virtual X
# displays. First one table, the drill against its floor in each condition, each
# condition on its own Xvfb screen:
#   first frame  from starting the program to its first painted frame, seen on the screen
#                through X DAMAGE from outside the program
#   peak memory  the program's peak resident set, from wait4
#   click        from the release of a click through XTest on an answer button to the
#                verdict painted on screen
# The floors are bare full-screen Qt windows showing Japanese text (a button writing a
# Japanese label for the click). Drill and floor run in turns (for the click both stay
# on screen and are brought to the front in turns); the drill and floor
# columns are medians, the ratio is the median of the pair-by-pair ratios and min–max
# their range. Then the other figures one a line, "name: value unit", each beside its
# baseline measured in the same run. Build output and remarks go to standard error.
# SANSU_BENCH_QUICK=1 makes a short smoke run with few repetitions; it fails like the
# full run when a measurement cannot be made.
#
# Counting instructions to the first frame instead: scripts/profile_first_frame.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh >&2
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSANSU_BUILD_TESTS=OFF -DSANSU_BUILD_BENCH=ON >&2
cmake --build build-bench -j "$(nproc)" >&2

# Qt wants a private runtime directory; without one it warns on every start.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$runtime}
export QT_QPA_PLATFORM=xcb
bench=build-bench/bench
rows=$runtime/rows

# on_screen SIZE CONDITION [VAR=VALUE...] -- [bench_on_screen options]
on_screen() {
  local size=$1 condition=$2
  shift 2
  local env=()
  while [ "$1" != -- ]; do env+=("$1"); shift; done
  shift
  echo "measuring $condition" >&2
  xvfb-run -a -s "-screen 0 ${size}x24" env "${env[@]}" \
    "$bench/bench_on_screen" "$condition" "$@" >>"$rows"
}
: >"$rows"
on_screen 1920x1080 "1920x1080, scale 1" -- --clicks
on_screen 3840x2160 "3840x2160, QT_SCALE_FACTOR=2" QT_SCALE_FACTOR=2 --
on_screen 3840x2160 "3840x2160, --fit (floor at scale 1)" -- --fit --clicks
on_screen 800x600 "800x600 (drill at 0.818)" --

awk -F'|' '
  BEGIN { printf "%-38s %-12s %12s %12s %7s  %s\n", "condition", "measure", "drill", "floor",
          "ratio", "min–max of the pair ratios" }
  /^row: / { sub(/^row: /, "")
             printf "%-38s %-12s %8s %-3s %8s %-3s %6sx  %s–%s\n", $1, $2, $3, $5, $4, $5, $6,
                    $7, $8 }' "$rows"
echo

xvfb-run -a -s "-screen 0 1920x1080x24" bash -c 'set -e; for b in "$@"; do "$b"; done' _ \
  "$bench/bench_pause_cpu" \
  "$bench/bench_virtual_run"
# The whole run once more where the tests run it, without an X server.
QT_QPA_PLATFORM=offscreen "$bench/bench_virtual_run"
