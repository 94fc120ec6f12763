// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

namespace sansu::platform {

// Asks the X server, on a thread of its own while the window is built, what the toolkit's
// Xlib calls ask it once for the whole connection, and would otherwise ask on the GUI thread
// between the window's creation and its first paint, a round trip at a time:
// - the atom the window's Japanese title is encoded with for older window managers (its
//   creation sets that title);
// - for the arrow that showing the window sets over it, the first pointer from the desktop's
//   pointer theme: the theme's name and size and the server's render and fixes extensions,
//   about 0.7 ms in all.
// Xlib and libXcursor keep those answers for the display. Under X11 only, with the libraries
// the toolkit has loaded; needs the application. End it before the window is first shown.
class XlibAnswersAhead final {
  public:
    XlibAnswersAhead();
    // Waits for the answers.
    ~XlibAnswersAhead();
    XlibAnswersAhead(const XlibAnswersAhead&) = delete;
    XlibAnswersAhead& operator=(const XlibAnswersAhead&) = delete;

  private:
    std::thread asking_;
};

}  // namespace sansu::platform
