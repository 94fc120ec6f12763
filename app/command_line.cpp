// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/drill_setup.h"

namespace sansu::app {
namespace {

// Faster than a child can answer a step, or so slow that a step never seems to come.
constexpr double kFewestSeconds = 0.1;
constexpr double kMostSeconds = 60.0;

constexpr qsizetype kHelpWidth = 80;
constexpr const char* kProgramName = "sansu-drill";

// One of the program's own options, as the parser knows it and --help shows it.
struct ProgramOption {
    QStringList names;  // without dashes; one letter is a short name
    QString value;      // how a value is written after the name, empty for none
    QString description;
    bool inSynopsis = false;
};

QString withoutDashes(QString option) {
    while (option.startsWith(u'-')) {
        option.remove(0, 1);
    }
    return option;
}

QString seconds(std::chrono::milliseconds period) {
    return QString::number(static_cast<double>(period.count()) / 1000.0);
}

// Every option of the program. --scan's value is optional, which the parser cannot say:
// it knows --scan as a switch and readCommandLine reads the value itself.
std::array<ProgramOption, 4> programOptions() {
    return {{
        {{withoutDashes(QString::fromLatin1(kFitOption))},
         {},
         QStringLiteral("draw the whole window as large as the monitor holds"),
         true},
        {{withoutDashes(QString::fromLatin1(kScanOption))},
         QStringLiteral("[=SECONDS]"),
         QStringLiteral("for a child with one switch that sends Space or Enter: the focus "
                        "moves on by itself every SECONDS (%1 if not given); it never rests "
                        "on the exit button")
             .arg(seconds(kDefaultScanPeriod)),
         true},
        {{QStringLiteral("h"), QStringLiteral("help")},
         {},
         QStringLiteral("show this help and end")},
        {{QStringLiteral("version")}, {}, QStringLiteral("show the version and end")},
    }};
}

// The options QGuiApplication, QApplication and Qt's X11 platform take out of the
// arguments for themselves, with one dash or two, and whether they take a value.
struct ToolkitOption {
    const char* name;
    bool takesValue;
};
constexpr std::array kToolkitOptions{
    ToolkitOption{"platform", true},
    ToolkitOption{"platformpluginpath", true},
    ToolkitOption{"platformtheme", true},
    ToolkitOption{"plugin", true},
    ToolkitOption{"qwindowgeometry", true},
    ToolkitOption{"geometry", true},
    ToolkitOption{"qwindowtitle", true},
    ToolkitOption{"title", true},
    ToolkitOption{"qwindowicon", true},
    ToolkitOption{"icon", true},
    ToolkitOption{"session", true},
    ToolkitOption{"display", true},
    ToolkitOption{"name", true},
    ToolkitOption{"visual", true},
    ToolkitOption{"style", true},
    ToolkitOption{"stylesheet", true},
    ToolkitOption{"qmljsdebugger", true},
    ToolkitOption{"reverse", false},
    ToolkitOption{"widgetcount", false},
    ToolkitOption{"testability", false},
    ToolkitOption{"nograb", false},
    ToolkitOption{"dograb", false},
};

void addOptions(QCommandLineParser& parser) {
    // Qt's options are words after one dash: -platform offscreen, -style=Fusion.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const ProgramOption& option : programOptions()) {
        parser.addOption(QCommandLineOption(option.names, option.description));
    }
    for (const ToolkitOption& option : kToolkitOptions) {
        QCommandLineOption toolkit(QString::fromLatin1(option.name), QString(),
                                   option.takesValue ? QStringLiteral("value") : QString());
        toolkit.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(toolkit);
    }
}

QString scanError() {
    const QString scan = QLatin1String(kScanOption);
    return QStringLiteral("%1=SECONDS takes a number of seconds from %2 to %3, such as %1=1.5")
        .arg(scan)
        .arg(kFewestSeconds)
        .arg(kMostSeconds);
}

// The argument as it was typed for an option the parser reports by its bare name.
QString spellingOf(const QString& name, const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument.startsWith(u'-') && withoutDashes(argument.section(u'=', 0, 0)) == name) {
            return argument.section(u'=', 0, 0);
        }
    }
    return QStringLiteral("--") + name;
}

QString parseError(const QCommandLineParser& parser, const QStringList& arguments) {
    const QString hint = QStringLiteral("; %1 --help lists the options").arg(kProgramName);
    if (!parser.unknownOptionNames().isEmpty()) {
        return QStringLiteral("unknown option '%1'%2")
            .arg(spellingOf(parser.unknownOptionNames().constFirst(), arguments), hint);
    }
    QString error = parser.errorText();  // "Missing value after '-platform'."
    if (error.endsWith(u'.')) {
        error.chop(1);
    }
    return error.left(1).toLower() + error.mid(1) + hint;
}

// Lays `text` out in lines of at most kHelpWidth characters, each indented by `indent`
// but for the first, which goes on after `lead`.
QString wrapped(const QString& lead, qsizetype indent, const QString& text) {
    QString out = lead.leftJustified(indent);
    qsizetype column = out.size();
    bool lineEmpty = true;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!lineEmpty && column + 1 + word.size() > kHelpWidth) {
            out += u'\n' + QString(indent, u' ');
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += u' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineEmpty = false;
    }
    return out + u'\n';
}

QString spelling(const ProgramOption& option) {
    QStringList dashed;
    for (const QString& name : option.names) {
        dashed << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    }
    return dashed.join(QStringLiteral(", ")) + option.value;
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    CommandLine line;
    const QString scan = QLatin1String(kScanOption);
    // The parser meets --scan as a switch; the last one given sets the period. Like every
    // long option here it may be written with one dash too.
    const QRegularExpression scanOption(QStringLiteral("^--?%1(=(.*))?$").arg(withoutDashes(scan)));
    QStringList forParser = arguments.mid(0, 1);
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        optionsEnded = optionsEnded || argument == QLatin1String("--");
        const QRegularExpressionMatch match = scanOption.match(argument);
        if (optionsEnded || !match.hasMatch()) {
            forParser << argument;
            continue;
        }
        forParser << scan;
        if (!match.hasCaptured(1)) {
            line.scanPeriod = kDefaultScanPeriod;
            continue;
        }
        bool number = false;
        const double value = match.captured(2).toDouble(&number);
        if (!number || !std::isfinite(value) || value < kFewestSeconds || value > kMostSeconds) {
            line.error = scanError();
            continue;
        }
        line.scanPeriod = std::chrono::milliseconds(std::lround(value * 1000.0));
    }

    QCommandLineParser parser;
    addOptions(parser);
    const bool parsed = parser.parse(forParser.isEmpty() ? QStringList{kProgramName} : forParser);
    line.fit = parser.isSet(withoutDashes(QString::fromLatin1(kFitOption)));
    line.help = parser.isSet(QStringLiteral("help"));
    line.version = parser.isSet(QStringLiteral("version"));
    if (!parsed) {
        line.error = parseError(parser, arguments);
    } else if (!parser.positionalArguments().isEmpty() && line.error.isEmpty()) {
        line.error = QStringLiteral("unexpected argument '%1'; %2 takes options only")
                         .arg(parser.positionalArguments().constFirst(), kProgramName);
    }
    return line;
}

QString usage() {
    QStringList synopsis;
    qsizetype column = 0;
    for (const ProgramOption& option : programOptions()) {
        if (option.inSynopsis) {
            synopsis << QStringLiteral("[%1]").arg(spelling(option));
        }
        column = std::max(column, spelling(option).size());
    }
    const qsizetype indent = 2 + column + 3;
    QString text = QStringLiteral("Usage: %1 %2\n\n").arg(kProgramName, synopsis.join(u' '));
    text += wrapped({}, 0,
                    QStringLiteral("A full-screen arithmetic drill of 100 questions for young "
                                   "children. They answer with the mouse, or with the keyboard: "
                                   "Tab and the arrow keys move the focus, Space or Enter "
                                   "presses the focused button."));
    text += u'\n';
    for (const ProgramOption& option : programOptions()) {
        text += wrapped(QStringLiteral("  ") + spelling(option), indent, option.description);
    }
    text += u'\n';
    text += wrapped({}, 0,
                    QStringLiteral("Qt's own options, such as -platform NAME, -display DISPLAY "
                                   "or -style STYLE, are taken as every Qt program takes them. "
                                   "The exit button (X) or a close from the window manager ends "
                                   "the drill."));
    return text;
}

QString versionText() {
    return QStringLiteral("%1 %2\n").arg(kProgramName, QStringLiteral(SANSU_VERSION));
}

}  // namespace sansu::app
