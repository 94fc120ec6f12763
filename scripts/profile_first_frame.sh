#!/usr/bin/env bash
# SPDX-FileCopyrightText: The sansu-drill team
# SPDX-License-Identifier: GPL-3.0-or-later

# Counts the instructions the drill and its floor execute up to their first frame, under
# callgrind, in each condition bench.sh measures: one line a condition, in millions.
# bench_drill_first_frame starts the drill as the program does and ends at its first frame
# on screen; bench_bare_window --exit-at-first-frame does the same for the floor. The
# count runs from the start of the process, the loader included, to the call that ends
# the event loop at the first frame: callgrind dumps a profile there (NAME.out.1), and the
# teardown after it (NAME.out) is left out. The profiles stay in build-bench/profile/ for
# callgrind_annotate, e.g.
#   callgrind_annotate --inclusive=yes build-bench/profile/fit.drill.out.1 | head -60
# Builds the release build of bench.sh first. One run takes seconds to a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v valgrind >/dev/null || scripts/install-deps.sh valgrind >&2
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSANSU_BUILD_TESTS=OFF -DSANSU_BUILD_BENCH=ON >&2
cmake --build build-bench -j "$(nproc)" --target bench_drill_first_frame bench_bare_window >&2

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$runtime}
export QT_QPA_PLATFORM=xcb
bench=$PWD/build-bench/bench
out=$PWD/build-bench/profile
mkdir -p "$out"

# instructions NAME SIZE [VAR=VALUE...] -- PROGRAM [ARGUMENTS]: millions, to standard output
instructions() {
  local name=$1 size=$2
  shift 2
  local env=()
  while [ "$1" != -- ]; do env+=("$1"); shift; done
  shift
  rm -f "$out/$name".out*
  xvfb-run -a -s "-screen 0 ${size}x24" env "${env[@]}" \
    valgrind --tool=callgrind --callgrind-out-file="$out/$name.out" \
    --dump-before='QCoreApplication::exit*' "$@" 2>"$out/$name.log" >/dev/null
  [ -f "$out/$name.out.1" ] || { echo "$name: no first frame (see $out/$name.log)" >&2; exit 1; }
  awk '/^totals:/ { printf "%.1f", $2 / 1e6 }' "$out/$name.out.1"
}

# condition KEY LABEL SIZE [VAR=VALUE...] -- [drill options]
condition() {
  local key=$1 label=$2 size=$3
  shift 3
  local env=()
  while [ "$1" != -- ]; do env+=("$1"); shift; done
  shift
  local drill floor
  drill=$(instructions "$key.drill" "$size" "${env[@]}" -- "$bench/bench_drill_first_frame" "$@")
  floor=$(instructions "$key.floor" "$size" "${env[@]}" -- \
    "$bench/bench_bare_window" --exit-at-first-frame)
  printf '%-38s %10sM %10sM %6.2fx\n' "$label" "$drill" "$floor" \
    "$(awk -v d="$drill" -v f="$floor" 'BEGIN { print d / f }')"
}

printf '%-38s %11s %11s %7s\n' "instructions to the first frame" drill floor ratio
condition 1x "1920x1080, scale 1" 1920x1080 --
condition scale2 "3840x2160, QT_SCALE_FACTOR=2" 3840x2160 QT_SCALE_FACTOR=2 --
condition fit "3840x2160, --fit (floor at scale 1)" 3840x2160 -- --fit
condition small "800x600 (drill at 0.818)" 800x600 --
