#!/usr/bin/env bash
# SPDX-FileCopyrightText: The sansu-drill team
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a file lacks its copyright and licence lines (the REUSE convention): a new
# source takes the two SPDX lines every other file starts with; an image or a file that
# cannot carry a comment goes in .reuse/dep5. Prints reuse's report when it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! report=$(reuse lint 2>&1); then
  echo "$report" >&2
  echo "licence check: some files lack SPDX lines (see above)" >&2
  exit 1
fi
tail -n 1 <<<"$report"
