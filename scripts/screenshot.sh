#!/usr/bin/env bash
# SPDX-FileCopyrightText: The sansu-drill team
# SPDX-License-Identifier: GPL-3.0-or-later

# Remakes docs/screenshot.png from the real window under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-tests --target make_screenshot
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" build-tests/tools/make_screenshot docs/screenshot.png
echo "wrote docs/screenshot.png"
