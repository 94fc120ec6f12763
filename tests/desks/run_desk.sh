#!/usr/bin/env bash
# SPDX-FileCopyrightText: The sansu-drill team
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes one desk and runs a test program on it: a fresh Xvfb screen of SCREEN pixels, the
# RandR monitors MONITORS (set_monitors syntax, '-' for the screen as one monitor) and the
# toolkit scale factor SCALE the desktop would set.
# Usage: run_desk.sh SET_MONITORS SCREEN MONITORS SCALE PROGRAM [ARGS...]
set -euo pipefail
set_monitors=$1 screen=$2 monitors=$3 scale=$4
shift 4

runtime=$(mktemp -d)
fifo=$runtime/monitors
cleanup() {
  [ -n "${holder:-}" ] && kill "$holder" 2>/dev/null || true
  [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

# The server picks a free display and writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$runtime/display" >/dev/null 2>&1 &
server=$!
for _ in $(seq 200); do
  [ -s "$runtime/display" ] && break
  sleep 0.05
done
number=$(tr -d '[:space:]' <"$runtime/display")
[ -n "$number" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number XDG_RUNTIME_DIR=$runtime

if [ "$monitors" != - ]; then
  mkfifo "$fifo"
  # Holds the monitors while it is connected; its standard input stays open until the end.
  sleep infinity >"$fifo" &
  keeper=$!
  "$set_monitors" $monitors <"$fifo" >"$runtime/ready" &
  holder=$!
  for _ in $(seq 100); do
    grep -q ready "$runtime/ready" 2>/dev/null && break
    sleep 0.05
  done
  grep -q ready "$runtime/ready" || { echo "set_monitors never got ready" >&2; exit 1; }
fi
if [ "$scale" != 1 ]; then
  export QT_SCALE_FACTOR=$scale
fi
status=0
"$@" || status=$?
[ -n "${keeper:-}" ] && kill "$keeper" 2>/dev/null || true
exit $status
