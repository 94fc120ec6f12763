#!/usr/bin/env bash
# SPDX-FileCopyrightText: The sansu-drill team
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts a headless Wayland compositor of its own and runs PROGRAM in its session, as a
# desktop session would: a session bus, WAYLAND_DISPLAY, XDG_RUNTIME_DIR,
# XDG_SESSION_TYPE=wayland, and DISPLAY where the compositor has an X server.
# SANSU_COMPOSITOR tells PROGRAM which compositor it meets.
# Usage: run_session.sh COMPOSITOR PROGRAM [ARGS...]
#   COMPOSITOR: weston, weston-xwayland, sway or mutter (mutter with its X server)
# Ends with 77, which CTest counts as skipped, when the compositor is not installed.
# sway refuses to run as root; as root, the session (sway and PROGRAM) runs as the
# unprivileged user sansu-desk, made on first use.
set -euo pipefail

if [ "${1:-}" != --in-session ]; then
  compositor=$1
  skip() {
    echo "skipped: $*"
    exit 77
  }
  need() {
    for tool in "$@"; do
      command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
  }
  need dbus-run-session
  case $compositor in
    weston) need weston ;;
    weston-xwayland) need weston Xwayland ;;
    sway) need sway swaymsg Xwayland ;;
    mutter) need mutter Xwayland ;;
    *) echo "unknown compositor: $compositor" >&2; exit 2 ;;
  esac
  runtime=$(mktemp -d /tmp/sansu-session.XXXXXX)
  trap 'rm -rf "$runtime"' EXIT
  chmod 700 "$runtime"
  as_user=()
  if [ "$compositor" = sway ] && [ "$(id -u)" -eq 0 ]; then
    user=sansu-desk
    id -u "$user" >/dev/null 2>&1 ||
      useradd --system --user-group --no-create-home --home-dir /nonexistent \
        --shell /usr/sbin/nologin "$user" 2>/dev/null || id -u "$user" >/dev/null
    chown "$user:" "$runtime"
    as_user=(runuser -u "$user" --)
    # The build lies in a folder closed to other users: nothing the session could run.
    "${as_user[@]}" test -x "$2" || skip "$user cannot reach $2"
  fi
  # The session's own bus, gone with the session.
  status=0
  "${as_user[@]}" env -u DBUS_SESSION_BUS_ADDRESS dbus-run-session -- \
    bash "$0" --in-session "$runtime" "$@" || status=$?
  exit $status
fi

shift
runtime=$1 compositor=$2
shift 2

cleanup() {
  # The compositor leads a process group of its own: its X server, panel and bar go with it.
  if [ -n "${session:-}" ]; then
    kill -TERM -- "-$session" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 -- "-$session" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL -- "-$session" 2>/dev/null || true
    wait "$session" 2>/dev/null || true
  fi
}
trap cleanup EXIT

log=$runtime/compositor.log
socket=wayland-1
export XDG_RUNTIME_DIR=$runtime XDG_SESSION_TYPE=wayland
unset WAYLAND_DISPLAY DISPLAY XAUTHORITY QT_QPA_PLATFORM SWAYSOCK I3SOCK
case $compositor in
  weston | weston-xwayland)
    extra=()
    [ "$compositor" = weston-xwayland ] && extra=(--xwayland)
    setsid weston --backend=headless-backend.so --socket="$socket" --width=1920 --height=1080 \
      --idle-time=0 --no-config "${extra[@]}" >"$log" 2>&1 &
    ;;
  sway)
    cat >"$runtime/sway.conf" <<'EOF'
output HEADLESS-1 resolution 1920x1080
bar {
    position top
    status_command while :; do echo drill; sleep 600; done
}
EOF
    chmod 644 "$runtime/sway.conf"
    setsid env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
      HOME="$runtime" sway -c "$runtime/sway.conf" >"$log" 2>&1 &
    ;;
  mutter)
    # The test reaches mutter's input through the session bus.
    setsid mutter --headless --wayland --virtual-monitor 1920x1080 --wayland-display="$socket" \
      >"$log" 2>&1 &
    ;;
esac
session=$!

# Up once its socket is there and the log says what the session needs of it.
ready() { ls "$runtime"/$1 >/dev/null 2>&1 && grep -q "$2" "$log" 2>/dev/null; }
case $compositor in
  weston) until_ready=("$socket" "") ;;
  weston-xwayland) until_ready=("$socket" "xserver listening on display") ;;
  sway) until_ready=("sway-ipc.*.sock" "") ;;  # it picks its own socket name
  mutter) until_ready=("$socket" "Using public X11 display") ;;
esac
for _ in $(seq 300); do
  ready "${until_ready[@]}" && break
  kill -0 "$session" 2>/dev/null || { cat "$log" >&2; echo "$compositor ended" >&2; exit 1; }
  sleep 0.05
done
ready "${until_ready[@]}" || { cat "$log" >&2; echo "$compositor never got ready" >&2; exit 1; }

case $compositor in
  weston-xwayland)
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | head -1)
    export DISPLAY
    ;;
  sway)
    SWAYSOCK=$(ls "$runtime"/sway-ipc.*.sock | head -1)
    export SWAYSOCK
    # sway hands its sockets to what it starts; its X server listens from the start.
    swaymsg -q exec "echo \$WAYLAND_DISPLAY \$DISPLAY >$runtime/displays"
    for _ in $(seq 100); do
      [ -s "$runtime/displays" ] && break
      sleep 0.05
    done
    read -r socket DISPLAY <"$runtime/displays"
    export DISPLAY
    ;;
  mutter)
    DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log" | head -1)
    XAUTHORITY=$(ls "$runtime"/.mutter-Xwaylandauth.* | head -1)
    export DISPLAY XAUTHORITY
    ;;
esac

export WAYLAND_DISPLAY=$socket
# The test program meets the drill from outside; where there is an X server it lays the
# drill's window out on it to know where its buttons lie.
platform=offscreen
[ -n "${DISPLAY:-}" ] && platform=xcb
status=0
env SANSU_COMPOSITOR="${compositor%-xwayland}" QT_QPA_PLATFORM=$platform HOME="$runtime" \
  "$@" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- $compositor's log" >&2
  tail -n "${SANSU_LOG_LINES:-30}" "$log" >&2
fi
exit $status
