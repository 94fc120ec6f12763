// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QStringList>
#include <QtGlobal>
#include <algorithm>

#include "platform/missing_display.h"

// A Linux desk is a Wayland compositor, an X server, or a compositor with an X server in it.
// Asked for no platform, Qt tries Wayland first wherever WAYLAND_DISPLAY is set, then X.
namespace sansu::platform {
namespace {

bool said(const std::vector<StartMessage>& messages, const char* categoryPrefix, const char* text) {
    return std::any_of(messages.cbegin(), messages.cend(), [&](const StartMessage& m) {
        return m.category.startsWith(categoryPrefix) && m.text.contains(QLatin1String(text));
    });
}

// `name` as the line shows an environment variable: its value, or that it is not set.
QString variable(const char* name, const char* unusable) {
    const QByteArray value = qgetenv(name);
    if (value.isEmpty()) {
        return QStringLiteral("%1 is not set").arg(QLatin1String(name));
    }
    return QStringLiteral("%1=%2 %3")
        .arg(QLatin1String(name), QString::fromLocal8Bit(value), QLatin1String(unusable));
}

}  // namespace

QString missingDisplayLine(const QString& programName, const std::vector<StartMessage>& messages) {
    // Another platform asked for by name fails in its own way; its messages say more.
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    if (!asked.isEmpty() && !asked.startsWith("xcb") && !asked.startsWith("wayland")) {
        return {};
    }
    const bool waylandNotInstalled =
        said(messages, "qt.qpa.plugin", "Could not find the Qt platform plugin \"wayland\"");
    const bool noCompositor = said(messages, "", "Failed to create wl_display");
    const bool noXServer = said(messages, "qt.qpa.xcb", "could not connect to display");

    QStringList unusable;
    if (noCompositor) {
        unusable << variable("WAYLAND_DISPLAY", "cannot be opened");
    }
    if (noXServer) {
        unusable << variable("DISPLAY", "cannot be opened");
    }
    if (waylandNotInstalled) {
        // On a Wayland desk what is missing is the package, not a display.
        const QString fallback = unusable.isEmpty()
                                     ? QString()
                                     : QStringLiteral(", and no X display to fall back on (%1)")
                                           .arg(unusable.join(u", "));
        return programName + QStringLiteral(": Qt's Wayland platform is not installed") + fallback +
               QStringLiteral("; install the Debian package qt6-wayland");
    }
    if (unusable.isEmpty()) {
        return {};
    }
    return programName +
           QStringLiteral(
               ": no graphical display found (%1); start the drill from a desktop session")
               .arg(unusable.join(u", "));
}

}  // namespace sansu::platform
