#!/bin/sh
# SPDX-FileCopyrightText: The sansu-drill team
# SPDX-License-Identifier: GPL-3.0-or-later

# The configure step's font check: a warning naming the packages on a desk with Latin fonts
# only; silent with the Japanese fonts installed, and silent without fc-list.
# Usage: check_configure_warning.sh CMAKE SOURCE_DIR
set -eu
cmake=$1
check=$2/cmake/JapaneseFonts.cmake
latin=$2/tests/fonts/latin_only.conf
status=0

expect() {  # expect WHAT WANTED OUTPUT: WANTED is "warning" or "nothing"
  flat=$(printf '%s' "$3" | tr -s ' \n' '  ')
  case $2:$flat in
    warning:*"CMake Warning"*"fonts-ipafont-gothic and fonts-ipafont-mincho"*) ;;
    nothing:) ;;
    *) echo "FAIL: $1: wanted $2, got: $flat"; status=1 ;;
  esac
}

expect "Latin fonts only" warning "$(FONTCONFIG_FILE=$latin "$cmake" -P "$check" 2>&1)"
expect "Japanese fonts installed" nothing "$("$cmake" -P "$check" 2>&1)"
expect "no fc-list" nothing "$(FONTCONFIG_FILE=$latin PATH=/nonexistent "$cmake" -P "$check" 2>&1)"
exit $status
