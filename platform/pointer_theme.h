// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

namespace sansu::platform {

// Showing the window sets the arrow over it, the toolkit's first pointer from the desktop's
// pointer theme. Before libXcursor loads it, it reads the theme's name and size and asks the
// X server about its render and fixes extensions: about 0.7 ms of round trips on the GUI
// thread, between the window's mapping and its first paint. Those answers are kept for the
// display's whole connection, so this asks for them on a thread of its own while the window
// is built. Under X11 only, and only where the toolkit has loaded libXcursor (where it is
// installed); needs the application. End it before the window is first shown.
class PointerThemeReadAhead final {
  public:
    PointerThemeReadAhead();
    // Waits for the answers.
    ~PointerThemeReadAhead();
    PointerThemeReadAhead(const PointerThemeReadAhead&) = delete;
    PointerThemeReadAhead& operator=(const PointerThemeReadAhead&) = delete;

  private:
    std::thread reading_;
};

}  // namespace sansu::platform
