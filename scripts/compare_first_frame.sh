#!/usr/bin/env bash
# SPDX-FileCopyrightText: The sansu-drill team
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: scripts/compare_first_frame.sh COMMIT [ROUNDS] [SIZE] [bench_on_screen options]
# Tells whether a change moved the first painted frame: the drill of this tree and the drill
# of COMMIT (checked out and built in a worktree of its own under build-compare/) are each
# measured against the floor by bench_on_screen, as bench.sh does, in alternating rounds on
# their own Xvfb screens of SIZE (default 800x600), ROUNDS times each (default 12). Prints
# per tree the median of the rounds' drill and floor times and of their ratios, and every
# round's ratio. The speed of a shared host can change within minutes, so one bench.sh run
# says little about a change of 0.02; alternating rounds see the host alike, and 20 or more
# rounds a tree tell such a change from noise. Changes not committed count for this tree.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { sed -n 5p "$0" >&2; exit 2; }
commit=$1
rounds=${2:-12}
size=${3:-800x600}
shift $(($# < 3 ? $# : 3))

scripts/install-deps.sh >&2
build() {
  cmake -S "$1" -B "$1/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSANSU_BUILD_TESTS=OFF -DSANSU_BUILD_BENCH=ON >&2
  cmake --build "$1/build-bench" -j "$(nproc)" --target bench_on_screen >&2
}
other=$PWD/build-compare/$(git rev-parse --short "$commit")
if [ ! -d "$other" ]; then
  git worktree add --detach "$other" "$commit" >&2
fi
build "$PWD"
build "$other"

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$runtime}
export QT_QPA_PLATFORM=xcb
for ((i = 0; i < rounds; i++)); do
  for tree in "$PWD" "$other"; do
    row=$(xvfb-run -a -s "-screen 0 ${size}x24" \
      "$tree/build-bench/bench/bench_on_screen" "$size" "$@" | grep '^row: .*|first frame|')
    echo "$tree|$row"
  done
done | awk -F'|' -v here="$PWD" '
  function median(list, n,    sorted, i, j, t) {
    for (i = 1; i <= n; i++) sorted[i] = list[i]
    for (i = 2; i <= n; i++)
      for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
        t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
      }
    return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
  }
  { k = ++n[$1]; drill[$1, k] = $4; floor[$1, k] = $5; ratio[$1, k] = $7 }
  END {
    for (tree in n) {
      delete d; delete f; delete r; all = ""
      for (k = 1; k <= n[tree]; k++) {
        d[k] = drill[tree, k]; f[k] = floor[tree, k]; r[k] = ratio[tree, k]
        all = all " " r[k]
      }
      printf "%-7s drill %6.1f ms  floor %6.1f ms  ratio %.3f  rounds:%s\n",
             tree == here ? "this" : "commit", median(d, n[tree]), median(f, n[tree]),
             median(r, n[tree]), all
    }
  }'
