#include "app/command_line.h"

#include <cmath>

#include "app/drill_setup.h"

namespace sansu::app {
namespace {

// Faster than a child can answer a step, or so slow that a step never seems to come.
constexpr double kFewestSeconds = 0.1;
constexpr double kMostSeconds = 60.0;

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    CommandLine line;
    const QString scan = QLatin1String(kScanOption);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.help = true;
        } else if (argument == scan) {
            line.scanPeriod = kDefaultScanPeriod;
        } else if (argument.startsWith(scan + u'=')) {
            bool number = false;
            const double seconds = argument.mid(scan.size() + 1).toDouble(&number);
            if (!number || !std::isfinite(seconds) || seconds < kFewestSeconds ||
                seconds > kMostSeconds) {
                line.error = QStringLiteral(
                                 "%1=SECONDS takes a number of seconds from %2 to %3, "
                                 "such as %1=1.5")
                                 .arg(scan)
                                 .arg(kFewestSeconds)
                                 .arg(kMostSeconds);
                continue;
            }
            line.scanPeriod = std::chrono::milliseconds(std::lround(seconds * 1000.0));
        }
    }
    return line;
}

QString usage() {
    return QStringLiteral(
               "Usage: sansu-drill [%1] [%2[=SECONDS]]\n"
               "\n"
               "A full-screen arithmetic drill of 100 questions for young children. They answer\n"
               "with the mouse, or with the keyboard: Tab and the arrow keys move the focus,\n"
               "Space or Enter presses the focused button.\n"
               "\n"
               "  %1              draw the whole window as large as the monitor holds\n"
               "  %2[=SECONDS]   for a child with one switch that sends Space or Enter: the\n"
               "                     focus moves on by itself every SECONDS (%3 if not given);\n"
               "                     it never rests on the exit button\n"
               "  --help, -h         show this help and end\n"
               "\n"
               "The exit button (X) or a close from the window manager ends the drill.\n")
        .arg(QLatin1String(kFitOption), QLatin1String(kScanOption))
        .arg(static_cast<double>(kDefaultScanPeriod.count()) / 1000.0);
}

}  // namespace sansu::app
