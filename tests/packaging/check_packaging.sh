#!/usr/bin/env bash
# Validates the desktop entry and AppStream metadata, installs into a scratch prefix and
# checks the layout, then builds the Debian package and checks its contents and
# dependencies. Usage: check_packaging.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
id=jp.sansudrill.SansuDrill
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop-file-validate "$src/packaging/$id.desktop"
appstreamcli validate --no-net "$build/packaging/$id.metainfo.xml"

expected="bin/sansu-drill
share/applications/$id.desktop
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/metainfo/$id.metainfo.xml
share/sansu-drill/screenshot.png"
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
installed=$(cd "$scratch/prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$(sort <<<"$expected")" ] || fail "installed files differ:"$'\n'"$installed"
grep -q '^Icon='"$id"'$' "$scratch/prefix/share/applications/$id.desktop" || fail "desktop Icon"
file_type=$(head -c 8 "$scratch/prefix/share/icons/hicolor/32x32/apps/$id.png" | od -An -c | tr -d ' ')
[ "$file_type" = '211PNG\r\n032\n' ] || fail "the 32x32 icon is not a PNG"

(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -G DEB >/dev/null)
deb=$(ls "$scratch"/sansu-drill_*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./usr/||' | sort)
[ "$contents" = "$(sort <<<"$expected")" ] || fail "package contents differ:"$'\n'"$contents"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins \
              fonts-ipafont-gothic fonts-ipafont-mincho; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = sansu-drill ] || fail "package name"
echo "packaging checks passed: $(basename "$deb")"
