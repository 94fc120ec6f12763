// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

namespace sansu::platform {

// Connects to the desktop's D-Bus session bus on a thread of its own, while the program
// goes on reading fonts and building its window. The toolkit's accessibility bridge
// connects when the first control gets its text, and waited for the bus there: on a bare
// desk libdbus even launches a bus first. The bridge now finds the connection made, or
// waits only for what is left of it. Only where that bridge is (X11 and Wayland); needs the
// application.
class SessionBusAhead final {
  public:
    SessionBusAhead();
    // Waits for the attempt to end, as the bridge would have.
    ~SessionBusAhead();
    SessionBusAhead(const SessionBusAhead&) = delete;
    SessionBusAhead& operator=(const SessionBusAhead&) = delete;

  private:
    std::thread connecting_;
};

}  // namespace sansu::platform
