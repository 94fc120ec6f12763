// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QWindow>

#include "platform/desk_parts.h"

namespace sansu::platform::desk_parts {

QString waylandDeskName() {
    // As the client library finds the compositor: a bare name lies in the runtime folder.
    QString socket = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    if (QDir::isAbsolutePath(socket)) {
        return socket;
    }
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/' + socket;
}

void activateOnWayland(QWindow& window, const QString& token) {
    // Qt's xdg-shell activates with the token it finds here, and takes it out again.
    qputenv("XDG_ACTIVATION_TOKEN", token.toLatin1());
    window.requestActivate();
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

}  // namespace sansu::platform::desk_parts
