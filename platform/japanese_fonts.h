// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sansu::platform {

// True when an installed font covers Japanese text. Fills Qt's font database, which the
// first text the window lays out fills anyway.
[[nodiscard]] bool japaneseFontInstalled();

// Without such a font, prints one line on standard error naming the packages that bring the
// faces the design's texts are set in. The program still starts.
void warnWhenJapaneseFontsMissing(const char* programName);

}  // namespace sansu::platform
