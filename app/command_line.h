// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace sansu::app {

// The option that lets one switch play: the focus moves on by itself.
inline constexpr const char* kScanOption = "--scan";
inline constexpr std::chrono::milliseconds kDefaultScanPeriod{1500};

// What the program's arguments ask for. Qt's own options (-platform, -display, -style...)
// are known and left to the application, which takes them out of the arguments itself.
struct CommandLine {
    bool fit = false;  // see kFitOption
    bool help = false;
    bool version = false;
    std::optional<std::chrono::milliseconds> scanPeriod;
    QString error;  // what is wrong with them, in one line; empty when nothing is
};

// Reads `arguments` as the program was given them, the program's own name first. Needs no
// application object, so it can answer before a display is looked for.
[[nodiscard]] CommandLine readCommandLine(const QStringList& arguments);

// What --help prints.
[[nodiscard]] QString usage();

// What --version prints: the program's name and the version it was built as.
[[nodiscard]] QString versionText();

}  // namespace sansu::app
