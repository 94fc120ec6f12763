#!/usr/bin/env bash
# SPDX-FileCopyrightText: The sansu-drill team
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds a release build and starts the drill.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSANSU_BUILD_TESTS=OFF -DSANSU_BUILD_BENCH=OFF >/dev/null
cmake --build build-release --target sansu-drill
exec build-release/app/sansu-drill
