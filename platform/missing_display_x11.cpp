/*
 * Tells a missing X display from other start failures, first by the environment and then by Qt's
 * own messages, and returns an empty line for the rest.
 */
#include <QtGlobal>

#include "platform/missing_display.h"

namespace sansu::platform {

QString missingDisplayLine(const QString& programName, const std::vector<StartMessage>& messages) {
    // Another platform asked for by name fails in its own way; its messages say more.
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    if (!asked.isEmpty() && !asked.startsWith("xcb")) {
        return {};
    }
    const QString suffix = QStringLiteral("; start the drill from a desktop session");
    const QByteArray display = qgetenv("DISPLAY");
    // Unset and empty count alike here, and settle the matter without a look at the messages.
    if (display.isEmpty()) {
        return programName + QStringLiteral(": no graphical display found (DISPLAY is not set)") +
               suffix;
    }
    // A set DISPLAY proves nothing by itself; Qt must also have reported the failed connection.
    for (const StartMessage& m : messages) {
        if (m.category.startsWith("qt.qpa.xcb") &&
            m.text.contains(QLatin1String("could not connect to display"))) {
            return programName +
                   QStringLiteral(": no graphical display found (DISPLAY=%1 cannot be opened)")
                       .arg(QString::fromLocal8Bit(display)) +
                   suffix;
        }
    }
    return {};
}

}  // namespace sansu::platform
