// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

namespace sansu::platform {

// True when an installed font covers Japanese text. Fills Qt's font database, which the
// first text the window lays out fills anyway.
[[nodiscard]] bool japaneseFontInstalled();

// Without such a font, prints one line on standard error naming the packages that bring the
// faces the design's texts are set in. The program still starts.
void warnWhenJapaneseFontsMissing(const char* programName);

// Does that on a thread of its own, while the program builds its window: reading the
// installed fonts is most of the check, and the window's fonts are made without them. The
// first text the window lays out waits inside the toolkit for what is left of the reading.
// Needs the application; `programName` must outlive it.
class JapaneseFontsCheckedAhead final {
  public:
    explicit JapaneseFontsCheckedAhead(const char* programName);
    ~JapaneseFontsCheckedAhead();
    JapaneseFontsCheckedAhead(const JapaneseFontsCheckedAhead&) = delete;
    JapaneseFontsCheckedAhead& operator=(const JapaneseFontsCheckedAhead&) = delete;

  private:
    std::thread checking_;
};

}  // namespace sansu::platform
