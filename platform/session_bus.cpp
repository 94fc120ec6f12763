// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/session_bus.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace sansu::platform {
namespace {

bool hasAccessibilityBridge() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

}  // namespace

SessionBusAhead::SessionBusAhead() {
    if (hasAccessibilityBridge()) {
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
