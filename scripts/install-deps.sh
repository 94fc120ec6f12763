#!/usr/bin/env bash
# SPDX-FileCopyrightText: The sansu-drill team
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages the drill needs to build, run and be tested, if missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  qt6-qpa-plugins  # xcb; and tuiotouch, which the touch tests send fingers through
  fonts-ipafont-gothic fonts-ipafont-mincho
  xvfb xauth
  desktop-file-utils appstream dpkg-dev file
  lintian man-db bsdextrautils  # the packaging test: the .deb and the manual page (man, col)
  clang-format clang-tidy  # scripts/check_style.sh and scripts/check_tidy.sh
  reuse  # scripts/check_licences.sh: every file's copyright and licence lines
  libxcb-xtest0-dev  # the benchmarks and real-window tests click through the X server
  libxcb-damage0-dev  # the benchmarks see painted frames from outside the program
  libx11-dev libxfixes-dev libxrandr-dev  # the real-desk tests: cursor, RandR monitors
  libxcursor-dev  # the Xlib answers test reads the pointer theme's own arrow
  openbox tint2 icewm xdotool wmctrl x11-utils  # the real-desk tests: window managers and panels
  x11-xserver-utils  # xrandr: the screen changes under the drill
  fontconfig fonts-dejavu-core  # fc-list for the configure check; a Latin-only desk in tests
  dbus-daemon dbus-bin at-spi2-core  # a session bus and the accessibility bus in tests
  orca  # the screen-reader tests
  qt6-wayland  # the drill on a Wayland desk (the Debian package depends on it too)
  weston sway mutter xwayland  # the Wayland-session tests: headless compositors
  faketime  # a stopped wall clock when mouse-only screens are compared with an earlier build
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
