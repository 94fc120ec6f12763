// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <thread>

namespace sansu::platform {

// Connects to the desktop's D-Bus session bus on a thread of its own, while the program
// goes on reading fonts and building its window. The toolkit's accessibility bridge
// connects when the first control gets its text, and the window would wait for the bus
// there: on a desk without a bus address libdbus even launches one first. The bridge then
// finds the connection made, or waits only for what is left of it. Only where that bridge
// is (X11 and Wayland); needs the application.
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

// Whether libdbus, asked for the session bus, could only try to launch one and fail: no
// address is set (`address` is null), the runtime folder holds no bus socket, and the
// launcher it would run is not there to run.
[[nodiscard]] bool sessionBusLaunchCannotStart(const char* address, const QString& runtimeFolder,
                                               const QString& launcher);

// Where that holds for this desk, gives libdbus an address it turns down at once, and the
// connection fails as it would have. Trying forks the whole program, its threads' memory and
// all, for a launcher that is not there; the fonts' thread and the window then wait on the
// copy. Sets the environment: call it before any thread starts.
void forgoSessionBusThatCannotStart();

}  // namespace sansu::platform
