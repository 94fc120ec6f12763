#!/usr/bin/env bash
# SPDX-FileCopyrightText: The sansu-drill team
# SPDX-License-Identifier: GPL-3.0-or-later

# The layer check against upward includes planted in scratch copies of the tree, one
# spelling a copy: each must fail it, naming the planted line. Includes that point down or
# out to system and Qt headers, and look-alikes in comments and strings, must pass.
# Usage: check_layers_test.sh SOURCE_DIR
set -euo pipefail
src=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A fresh copy of what the check reads, at $scratch/tree.
fresh_tree() {
  rm -rf "$scratch/tree"
  mkdir -p "$scratch/tree"
  cp -r "$src/platform" "$src/window" "$src/drill" "$src/app" "$src/scripts" "$scratch/tree/"
}

# Appends TEXT (a printf format without arguments) to FILE in the copy.
plant() {  # FILE TEXT
  local file=$scratch/tree/$1
  mkdir -p "$(dirname "$file")"
  # shellcheck disable=SC2059
  printf "$2" >>"$file"
}

run_check() {
  (cd "$scratch" && tree/scripts/check_layers.sh) >"$scratch/out" 2>&1
}

fresh_tree
if run_check; then
  echo "pass: the clean tree"
else
  fail "the clean tree fails the check:"$'\n'"$(cat "$scratch/out")"
fi

# NAME | FILE | TEXT planted at its end
upward=(
  'quoted|window/form1.h|#include "drill/run_controller.h"\n'
  'angled|window/form1.h|#include <drill/run_controller.h>\n'
  'relative to the file|window/form1.cpp|#include "../drill/run_controller.h"\n'
  'relative through .|window/form1.cpp|#include "./../drill/run_controller.h"\n'
  'through the own layer, quoted|window/form1.cpp|#include "window/../drill/run_controller.h"\n'
  'through the own layer, angled|window/form1.cpp|#include <window/../drill/run_controller.h>\n'
  'doubled slashes|window/form1.cpp|#include <drill//run_controller.h>\n'
  'spaces around #|window/form1.cpp|  #  include   <drill/run_controller.h>\n'
  'tabs|window/form1.cpp|\t#\tinclude\t"drill/run_controller.h"\n'
  'no space|window/form1.cpp|#include"drill/run_controller.h"\n'
  'a trailing comment|window/form1.cpp|#include <drill/run_controller.h> // the run\n'
  'comments inside|window/form1.cpp|# /* a */ include /* b */ "drill/run_controller.h"\n'
  'split by a backslash|window/form1.cpp|#inc\\\nlude "drill/run_controller.h"\n'
  'include_next|window/form1.cpp|#include_next <drill/run_controller.h>\n'
  'import|window/form1.cpp|#import "drill/run_controller.h"\n'
  'digraph|window/form1.cpp|%%:include "drill/run_controller.h"\n'
  'only when a macro is set|window/form1.cpp|#ifdef NEVER_SET\n#include "drill/run_controller.h"\n#endif\n'
  'after a string that opens a comment|window/form1.cpp|const char* opener = "/*";\n#include "drill/run_controller.h"\n'
  'named by a macro|window/form1.cpp|#define RUN "drill/run_controller.h"\n#include RUN\n'
  'a header of its own kind|window/extra.hpp|#include <drill/run_controller.h>\n'
  'platform to window|platform/platform.h|#include "window/form1.h"\n'
  'platform to drill|platform/platform.h|#include <drill/run_controller.h>\n'
  'drill to app|drill/run_controller.cpp|#include "app/program.h"\n'
  'window to app|window/form1.cpp|#include "../app/program.h"\n'
  'out of the tree|window/form1.cpp|#include "../../elsewhere/header.h"\n'
)
# Fails the check with a line naming FILE.
expect_caught() {  # NAME FILE
  if run_check; then
    fail "$1: passes"
  elif ! grep -q "^$2:[0-9]*: " "$scratch/out"; then
    fail "$1: fails without naming $2:"$'\n'"$(cat "$scratch/out")"
  else
    echo "caught: $1: $(grep "^$2:" "$scratch/out")"
  fi
}

for row in "${upward[@]}"; do
  IFS='|' read -r name file text <<<"$row"
  fresh_tree
  plant "$file" "$text"
  expect_caught "$name" "$file"
done

# Spellings no string of the include can show.
fresh_tree
plant window/form1.cpp "#include \"$scratch/tree/drill/run_controller.h\"\n"
expect_caught "an absolute path" window/form1.cpp

fresh_tree
ln -s ../drill/run_controller.h "$scratch/tree/window/alias.h"
plant window/form1.cpp '#include "window/alias.h"\n'
expect_caught "a symbolic link" window/form1.cpp

fresh_tree
plant window/design.def '#include "drill/run_controller.h"\n'
plant window/form1.cpp '#include "window/design.def"\n'
expect_caught "an included file of another name" window/design.def

# Includes that must pass, all in one copy.
fresh_tree
plant window/form1.cpp '#include <QString>\n#include <QtCore/qglobal.h>\n#include <vector>\n'
plant window/form1.cpp '#include <sys/types.h>\n#include "platform/platform.h"\n#include <platform/platform.h>\n'
plant window/form1.cpp '#include "form1.h"\n#include "../platform/platform.h"\n'
plant window/form1.cpp '// #include "drill/run_controller.h"\n/* #include <drill/run_controller.h> */\n'
plant window/form1.cpp 'const char* text = R"(\n#include "drill/run_controller.h"\n)";\n'
plant window/form1.cpp 'const char* quote = "#include <drill/run_controller.h>";\n'
plant drill/run_controller.cpp '#include "window/form1.h"\n#include <platform/platform.h>\n'
plant app/program.cpp '#include "drill/run_controller.h"\n#include "window/form1.h"\n'
plant window/CMakeLists.txt '# include the rest\n'
if run_check; then
  echo "pass: system, Qt and downward includes, look-alikes in comments and strings"
else
  fail "downward or system includes fail:"$'\n'"$(cat "$scratch/out")"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) failed" >&2
  exit 1
fi
echo "layer check test passed"
