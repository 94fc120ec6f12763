// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace sansu::platform {

// A message Qt gave while the GUI platform started.
struct StartMessage {
    QByteArray category;
    QString text;
};

// When `messages`, given by a GUI platform that failed to start, show that the display is
// missing: one line (without its newline) naming what is missing and how to start the
// program. Empty for any other failure, which Qt's own messages then explain. Each kind of
// system has its own implementation; on Linux one knows both X11 and Wayland desks.
QString missingDisplayLine(const QString& programName, const std::vector<StartMessage>& messages);

}  // namespace sansu::platform
