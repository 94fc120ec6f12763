#!/usr/bin/env bash
# SPDX-FileCopyrightText: The sansu-drill team
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when clang-format (with the repository's .clang-format) would change any tracked
# C++ file; prints the files and the first lines clang-format would touch.
# Usage: check_style.sh [FILE...]   (no arguments: every tracked C++ source)
set -euo pipefail
files=()
for f in "$@"; do files+=("$(realpath "$f")"); done
cd "$(dirname "$0")/.."

if [ ${#files[@]} -eq 0 ]; then
  dirs=(platform window drill app tests bench tools assets)
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- "${dirs[@]/%//*.cpp}" "${dirs[@]/%//*.h}")
  else  # an unpacked source tree
    mapfile -t files < <(find "${dirs[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
  fi
fi
[ ${#files[@]} -gt 0 ] || { echo "format check: no files found" >&2; exit 1; }

bad=()
for f in "${files[@]}"; do
  if ! out=$(clang-format --dry-run --Werror "$f" 2>&1); then
    bad+=("$f")
    head -n 6 <<<"$out" >&2
  fi
done

if [ ${#bad[@]} -gt 0 ]; then
  echo "format check: clang-format would change ${#bad[@]} file(s) (clang-format -i FILE):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "format check passed: ${#files[@]} files"
