// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/display_start.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QMutex>
#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

#include "platform/missing_display.h"

namespace sansu::platform {
namespace {

// Enough of a message to hand it on later: the context's strings may not outlive the call.
struct HeldMessage {
    QtMsgType type = QtDebugMsg;
    QByteArray file;
    int line = 0;
    QByteArray function;
    QByteArray category;
    QString text;
};

// Static, not made and freed with the guard: another thread may still be on its way in.
struct Held {
    QMutex mutex;
    bool active = false;
    QtMessageHandler earlier = nullptr;
    QString programName;
    std::vector<HeldMessage> messages;
};
Held held;

// Asked for no platform, Qt tries the ones it guesses the desk has, in turn, and says of each
// one that is not installed that it could not find it, though the next one starts as well
// as ever: on a Wayland desk without Qt's Wayland platform, X through the compositor's X
// server. That is no news about this run.
bool aboutAPlatformNotUsed(const HeldMessage& m) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || m.category != "qt.qpa.plugin") {
        return false;
    }
    const QString notFound = QStringLiteral("Could not find the Qt platform plugin \"");
    return m.text.startsWith(notFound) &&
           !m.text.startsWith(notFound + QGuiApplication::platformName() + u'"');
}

void handOn(QtMessageHandler handler, const HeldMessage& m) {
    const QMessageLogContext context(m.file.isEmpty() ? nullptr : m.file.constData(), m.line,
                                     m.function.isEmpty() ? nullptr : m.function.constData(),
                                     m.category.constData());
    handler(m.type, context, m.text);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    QMutexLocker lock(&held.mutex);
    if (!held.active) {
        held.earlier(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        held.messages.push_back(
            {type, context.file, context.line, context.function, context.category, text});
        return;
    }
    // Fatal while the application is made: the GUI platform failed to start. Whether for
    // want of a display, the desk's own implementation tells from what Qt said.
    std::vector<StartMessage> said;
    for (const HeldMessage& m : held.messages) {
        said.push_back({m.category, m.text});
    }
    said.push_back({context.category, text});
    const QString line = missingDisplayLine(held.programName, said);
    if (!line.isEmpty()) {
        const std::string out = (line + u'\n').toLocal8Bit().toStdString();
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, out.data(), out.size());
        // Nothing of a half-made application is worth tearing down; no abort, no core.
        ::_exit(1);
    }
    for (const HeldMessage& m : held.messages) {
        handOn(held.earlier, m);
    }
    held.messages.clear();
    held.earlier(type, context, text);  // Qt aborts after this, as it would have
}

}  // namespace

DisplayStartGuard::DisplayStartGuard(const char* programName) {
    QMutexLocker lock(&held.mutex);
    Q_ASSERT(!held.active);
    held.active = true;
    held.programName = QString::fromLocal8Bit(programName);
    held.earlier = qInstallMessageHandler(holdMessage);
}

DisplayStartGuard::~DisplayStartGuard() {
    QMutexLocker lock(&held.mutex);
    qInstallMessageHandler(held.earlier);
    held.active = false;
    for (const HeldMessage& m : held.messages) {
        if (!aboutAPlatformNotUsed(m)) {
            handOn(held.earlier, m);
        }
    }
    held.messages.clear();
}

}  // namespace sansu::platform
