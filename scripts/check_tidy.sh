#!/usr/bin/env bash
# SPDX-FileCopyrightText: The sansu-drill team
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs clang-tidy (checks in .clang-tidy) over the project's own .cpp files, in parallel,
# and fails on any finding. Sources generated into the build directory (moc, rcc) are
# left out. Usage: check_tidy.sh BUILD_DIR [JOBS]   (BUILD_DIR configured and built;
# JOBS defaults to the number of processors)
set -euo pipefail
build=$(realpath "${1:?usage: check_tidy.sh BUILD_DIR [JOBS]}")
cd "$(dirname "$0")/.."
jobs=${2:-$(nproc)}
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json" >&2; exit 1; }

dirs=(platform window drill app tests bench tools assets)
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- "${dirs[@]/%//*.cpp}")
else  # an unpacked source tree
  mapfile -t files < <(find "${dirs[@]}" -type f -name '*.cpp' | sort)
fi
[ ${#files[@]} -gt 0 ] || { echo "tidy check: no files found" >&2; exit 1; }

# Only the project's headers, anchored at the source root: moc output under the build
# directory would match a bare folder name.
root=$(sed 's/[][\.*^$()+?{}|]/\\&/g' <<<"$PWD")
header_filter="^$root/($(IFS='|'; echo "${dirs[*]}"))/"

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
export build header_filter logs
status=0
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} bash -c '
  clang-tidy -p "$build" --quiet --header-filter="$header_filter" --warnings-as-errors="*" \
    "$1" >"$logs/${1//\//_}.log" 2>&1 || { echo "$1" >>"$logs/failed"; exit 1; }' _ {} ||
  status=$?

if [ "$status" -ne 0 ]; then
  for f in $(sort "$logs/failed" 2>/dev/null); do
    grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$logs/${f//\//_}.log" |
      grep -v -E '^(Suppressed [0-9]+ warnings|Use -header-filter)' || true
  done
  echo "tidy check failed in: $(sort "$logs/failed" 2>/dev/null | tr '\n' ' ')" >&2
  exit 1
fi
echo "tidy check passed: ${#files[@]} files"
