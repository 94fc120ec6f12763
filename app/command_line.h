#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace sansu::app {

// The option that lets one switch play: the focus moves on by itself.
inline constexpr const char* kScanOption = "--scan";
inline constexpr std::chrono::milliseconds kDefaultScanPeriod{1500};

// What the program's arguments ask for, beyond what the toolkit takes for itself.
struct CommandLine {
    bool help = false;
    std::optional<std::chrono::milliseconds> scanPeriod;
    QString error;  // what is wrong with them; empty when nothing is
};

// Reads `arguments` as the program was given them, the program's own name first.
[[nodiscard]] CommandLine readCommandLine(const QStringList& arguments);

// What --help prints.
[[nodiscard]] QString usage();

}  // namespace sansu::app
