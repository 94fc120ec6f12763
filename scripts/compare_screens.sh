#!/usr/bin/env bash
# SPDX-FileCopyrightText: The sansu-drill team
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: scripts/compare_screens.sh COMMIT
# Tells whether a change altered what a child sees: tools/window_moments saves the start
# screen, a story problem's bond diagram and a centimetre question with its hint, for this
# tree and for COMMIT (checked out in a worktree of its own under build-compare/, where this
# tree's tool is built against COMMIT's program), on Xvfb screens at 1x, scaled down to
# 800x600, at QT_SCALE_FACTOR 2, 1.25 and 1.5, and with --fit. Prints one line a picture,
# keeps them under build-compare/screens/, and fails when any two differ in a byte.
# Changes not committed count for this tree.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 1 ] || { sed -n 5p "$0" >&2; exit 2; }
scripts/install-deps.sh >&2
other=$PWD/build-compare/$(git rev-parse --short "$1")
if [ ! -d "$other" ]; then
  git worktree add --detach "$other" "$1" >&2
fi
if ! grep -q window_moments "$other/tools/CMakeLists.txt"; then
  sed -n '/^# What the window shows at three moments/,$p' tools/CMakeLists.txt \
    >>"$other/tools/CMakeLists.txt"
fi
cp tools/window_moments.cpp tools/play_by_clicks.h "$other/tools/"
for tree in "$PWD" "$other"; do
  cmake -S "$tree" -B "$tree/build-screens" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSANSU_BUILD_BENCH=OFF >&2
  cmake --build "$tree/build-screens" -j "$(nproc)" --target window_moments >&2
done

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$runtime}
export QT_QPA_PLATFORM=xcb
shots=$PWD/build-compare/screens
differ=0
# name size [VAR=VALUE] [-- options]
condition() {
  local name=$1 size=$2 env=()
  shift 2
  while [ $# -gt 0 ] && [ "$1" != -- ]; do env+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  for side in this commit; do
    local tree=$PWD
    [ "$side" = commit ] && tree=$other
    rm -rf "${shots:?}/$name/$side"
    mkdir -p "$shots/$name/$side"
    xvfb-run -a -s "-screen 0 ${size}x24" env "${env[@]}" \
      "$tree/build-screens/tools/window_moments" "$shots/$name/$side" "$@"
  done
  for moment in start bond hint; do
    if cmp -s "$shots/$name/this/$moment.png" "$shots/$name/commit/$moment.png"; then
      printf '%-10s %-6s identical\n' "$name" "$moment"
    else
      printf '%-10s %-6s DIFFERS\n' "$name" "$moment"
      differ=1
    fi
  done
}
condition 1x 1920x1080
condition 800x600 800x600
condition scale-2 3840x2160 QT_SCALE_FACTOR=2
condition fit 3840x2160 -- --fit
condition scale-1.25 1920x1080 QT_SCALE_FACTOR=1.25
condition scale-1.5 1366x768 QT_SCALE_FACTOR=1.5
echo "pictures in $shots"
exit "$differ"
