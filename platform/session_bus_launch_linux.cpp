// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "platform/session_bus.h"

namespace sansu::platform {
namespace {

constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";
// What Debian's libdbus runs to start a bus for an X display when it has no address.
const char* const kLauncher = "/usr/bin/dbus-launch";
// An address of no kind libdbus knows: it turns it down without trying anything.
constexpr const char* kNoBus = "disabled:";

bool isSocket(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

}  // namespace

bool sessionBusLaunchCannotStart(const char* address, const QString& runtimeFolder,
                                 const QString& launcher) {
    if (address != nullptr) {
        return false;  // libdbus goes where it is told, even nowhere
    }
    // libdbus takes the user's bus in the runtime folder before it launches one.
    if (!runtimeFolder.isEmpty() && isSocket(runtimeFolder + QStringLiteral("/bus"))) {
        return false;
    }
    return ::access(QFile::encodeName(launcher).constData(), X_OK) != 0;
}

void forgoSessionBusThatCannotStart() {
    const QByteArray address = qgetenv(kAddressVariable);
    const bool set = qEnvironmentVariableIsSet(kAddressVariable);
    if (sessionBusLaunchCannotStart(set ? address.constData() : nullptr,
                                    qEnvironmentVariable("XDG_RUNTIME_DIR"),
                                    QString::fromLatin1(kLauncher))) {
        qputenv(kAddressVariable, kNoBus);
    }
}

}  // namespace sansu::platform
