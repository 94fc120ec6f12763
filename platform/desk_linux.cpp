// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>

#include "platform/desk.h"
#include "platform/desk_parts.h"

namespace sansu::platform {
namespace {

// A token travels to another process and into its environment: printable, no blanks.
bool plausibleToken(const QByteArray& token) {
    constexpr qsizetype kLongest = 200;
    return !token.isEmpty() && token.size() <= kLongest &&
           std::all_of(token.cbegin(), token.cend(), [](char c) { return c > ' ' && c < 0x7f; });
}

}  // namespace

bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QString deskName() {
    if (onX11()) {
        return desk_parts::x11DeskName();
    }
    if (onWayland()) {
        return desk_parts::waylandDeskName();
    }
    return {};
}

QString launchActivationToken() {
    if (!onWayland()) {
        return {};  // an X window manager goes by the server's time, which the first run reads
    }
    // Launchers that predate the activation variable pass the same token as a startup id.
    for (const char* name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        if (const QByteArray token = qgetenv(name); plausibleToken(token)) {
            return QString::fromLatin1(token);
        }
    }
    return {};
}

void bringToFront(QWindow& window, const QString& token) {
    // sway only marks a window urgent when its program asks for the front, whatever the
    // token; a later start is the person asking, which sway's own IPC lets us pass on.
    if (desk_parts::focusThroughSway(QCoreApplication::applicationPid())) {
        return;  // a request of the window's own now would mark it urgent after all
    }
    if (onX11()) {
        window.raise();
        desk_parts::activateOnX11(window);
    } else if (onWayland() && plausibleToken(token.toLatin1())) {
        desk_parts::activateOnWayland(window, token);
    }
}

}  // namespace sansu::platform
