// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/session_bus.h"

#include <QDBusConnection>

#include "platform/desk.h"

namespace sansu::platform {

SessionBusAhead::SessionBusAhead() {
    // Where the toolkit has its accessibility bridge.
    if (onX11() || onWayland()) {
        // The toolkit keeps the session bus connection for the whole run, so whichever
        // thread asks first makes it for all.
        connecting_ = std::thread([] { (void)QDBusConnection::sessionBus(); });
    }
}

SessionBusAhead::~SessionBusAhead() {
    if (connecting_.joinable()) {
        connecting_.join();
    }
}

}  // namespace sansu::platform
