#!/usr/bin/env bash
# SPDX-FileCopyrightText: The sansu-drill team
# SPDX-License-Identifier: GPL-3.0-or-later

# Validates the desktop entry and AppStream metadata (licences, a screenshot only when an
# address is set), installs into a scratch prefix and checks the layout, the copyright file
# and the manual page, then builds the Debian package, checks its contents and
# dependencies, and has lintian find no error and no warning in it.
# Usage: check_packaging.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
id=jp.sansudrill.SansuDrill
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop-file-validate "$src/packaging/$id.desktop"
grep -qx 'Exec=sansu-drill --fit' "$src/packaging/$id.desktop" || fail "desktop action for --fit"
grep -qx 'Exec=sansu-drill --scan' "$src/packaging/$id.desktop" || fail "desktop action for --scan"
grep -qx 'Name=Sansu Drill, one switch' "$src/packaging/$id.desktop" || fail "one switch's name"
metainfo=$build/packaging/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "project_license"
grep -q '<metadata_license>CC0-1.0</metadata_license>' "$metainfo" || fail "metadata_license"

# A screenshot only with a real address: the build's own, and both ways from the template.
url=$(sed -n 's/^SANSU_SCREENSHOT_URL:[A-Z]*=//p' "$build/CMakeCache.txt")
screenshot_check() {  # METAINFO URL
  if [ -z "$2" ]; then
    ! grep -q '<screenshot' "$1" || fail "$1 has a screenshot but no address is set"
  else
    grep -qF "<image type=\"source\" width=\"1920\" height=\"1080\">${2//&/&amp;}</image>" "$1" ||
      fail "$1 lacks the screenshot $2"
  fi
}
screenshot_check "$metainfo" "$url"
for try in "" https://example.org/s.png; do
  out=$scratch/metainfo/$id.metainfo.xml
  cmake -DTEMPLATE="$src/packaging/$id.metainfo.xml.in" -DOUTPUT="$out" -DVERSION=1.0.0 \
        -DSCREENSHOT_URL="$try" -P "$src/packaging/metainfo.cmake"
  appstreamcli validate --no-net "$out" >/dev/null ||
    fail "metainfo with screenshot address '$try' does not validate"
  screenshot_check "$out" "$try"
done

expected="bin/sansu-drill
share/applications/$id.desktop
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/doc/sansu-drill/copyright
share/doc/sansu-drill/changelog.gz
share/man/man6/sansu-drill.6.gz
share/metainfo/$id.metainfo.xml"
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
installed=$(cd "$scratch/prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$(sort <<<"$expected")" ] || fail "installed files differ:"$'\n'"$installed"
grep -q '^Icon='"$id"'$' "$scratch/prefix/share/applications/$id.desktop" || fail "desktop Icon"
file_type=$(head -c 8 "$scratch/prefix/share/icons/hicolor/32x32/apps/$id.png" | od -An -c | tr -d ' ')
[ "$file_type" = '211PNG\r\n032\n' ] || fail "the 32x32 icon is not a PNG"
copyright_check() {  # FILE
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$1" &&
    grep -qx 'License: GPL-3+' "$1" && grep -qF '/usr/share/common-licenses/GPL-3' "$1" ||
    fail "$1 does not name GPL-3+"
}
copyright_check "$scratch/prefix/share/doc/sansu-drill/copyright"

# The manual page: clean for man, and naming every option --help lists.
page=$scratch/prefix/share/man/man6/sansu-drill.6.gz
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns about the manual page:"$'\n'"$warnings"
manual=$(MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)
options=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$build/app/sansu-drill" --help |
          grep -oE '^  -[-a-z]+(, --[a-z]+)?(\[=[A-Z]+\])?' | sed 's/^  //; s/, /\n/' | sed 's/\[.*//')
[ -n "$options" ] || fail "--help lists no options"
for option in $options; do
  grep -qE -- "(^|[^-a-z])$option([^-a-z]|$)" <<<"$manual" || fail "the manual page does not name $option"
done
[ "$(zcat "$scratch/prefix/share/doc/sansu-drill/changelog.gz" | head -1 | cut -d' ' -f2)" = \
  "($(dpkg-parsechangelog -l "$src/packaging/changelog" -S Version))" ] || fail "changelog.gz"

(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -G DEB >/dev/null)
deb=$(ls "$scratch"/sansu-drill_*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./usr/||' | sort)
[ "$contents" = "$(sort <<<"$expected")" ] || fail "package contents differ:"$'\n'"$contents"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins qt6-wayland libqt6svg6 \
              fonts-ipafont-gothic fonts-ipafont-mincho; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = sansu-drill ] || fail "package name"
dpkg-deb -x "$deb" "$scratch/deb"
copyright_check "$scratch/deb/usr/share/doc/sansu-drill/copyright"
# Lintian's infos are allowed (see packaging/CMakeLists.txt); its errors and warnings not.
lint=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian:"$'\n'"$lint"
echo "packaging checks passed: $(basename "$deb")"
