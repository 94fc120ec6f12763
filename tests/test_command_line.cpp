// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own options, read before it makes its application: --help, --version, --scan
// with or without its seconds, inside and outside the range a child with one switch can use;
// Qt's own options passed over; anything else one mistake.
#include <QRegularExpression>
#include <QTest>

#include "app/command_line.h"

using sansu::app::readCommandLine;

// Tests readCommandLine through two tables, one for help, version, scan and errors and one for
// --fit, then holds the help text against the reader. Nothing is started: each case is a list of
// strings going in and a plain result coming out.
class TestCommandLine : public QObject {
    Q_OBJECT
  private slots:
    void optionsAreRead_data() {
        QTest::addColumn<QStringList>("arguments");  // after the program's name
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        // An int column cannot say "not set", so -1 stands for an empty scanPeriod; the test makes
        // the same translation before it compares.
        QTest::addColumn<int>("scanMs");     // -1: no scan
        QTest::addColumn<QString>("error");  // what the error says, in part; empty: none
        const auto row = [](const char* name, const QStringList& arguments, bool help, bool version,
                            int scanMs, const char* error) {
            QTest::newRow(name) << arguments << help << version << scanMs
                                << QString::fromUtf8(error);
        };
        // Shared by the rows whose seconds are unreadable or out of range. Such a row also expects
        // -1, so a refused value must not leave a period behind.
        const char* scanError = "--scan=SECONDS takes a number of seconds from 0.1 to 60";
        row("none", {}, false, false, -1, "");
        row("--fit alone", {"--fit"}, false, false, -1, "");
        row("--scan: every one and a half seconds", {"--scan"}, false, false, 1500, "");
        row("--scan=2", {"--scan=2"}, false, false, 2000, "");
        // Seconds become milliseconds: 0.25 times 1000 is 250, so fractions must survive the
        // conversion.
        row("--scan=0.25", {"--scan=0.25"}, false, false, 250, "");
        row("--scan with --fit", {"--fit", "--scan=1.5"}, false, false, 1500, "");
        // This row and the next hold the two ends of the range, 100 ms and 60000 ms, which are
        // themselves allowed.
        row("--scan=0.1, the fastest", {"--scan=0.1"}, false, false, 100, "");
        row("--scan=60, the slowest", {"--scan=60"}, false, false, 60000, "");
        // A bare --scan sets the period back to 1500 ms; the 3000 ms of the earlier one must not
        // remain.
        row("the last --scan counts", {"--scan=3", "--scan"}, false, false, 1500, "");
        row("--scan=0.05 is too fast", {"--scan=0.05"}, false, false, -1, scanError);
        row("--scan=61 is too slow", {"--scan=61"}, false, false, -1, scanError);
        row("--scan=0", {"--scan=0"}, false, false, -1, scanError);
        row("--scan=-1", {"--scan=-1"}, false, false, -1, scanError);
        row("--scan= with nothing", {"--scan="}, false, false, -1, scanError);
        row("--scan=abc", {"--scan=abc"}, false, false, -1, scanError);
        row("--scan=1,5 with a comma", {"--scan=1,5"}, false, false, -1, scanError);
        // Comparisons with NaN are false, so a check that only asks whether a value is below 0.1
        // or above 60 would let it through.
        row("--scan=nan", {"--scan=nan"}, false, false, -1, scanError);
        row("--scan=inf", {"--scan=inf"}, false, false, -1, scanError);
        row("one dash is enough", {"-fit", "-scan=2"}, false, false, 2000, "");
        row("-scan alone", {"-scan"}, false, false, 1500, "");
        row("--help", {"--help"}, true, false, -1, "");
        row("-h", {"-h"}, true, false, -1, "");
        // Help and an error can be set together: the mistake must not hide the request for help,
        // nor the request hide the mistake.
        row("--help beside a wrong --scan", {"--scan=x", "--help"}, true, false, -1, scanError);
        row("--version", {"--version"}, false, true, -1, "");
        row("--version with --fit", {"--fit", "--version"}, false, true, -1, "");
        // Guards against matching by prefix, which would take this word for --scan.
        row("--scanning is another word", {"--scanning"}, false, false, -1,
            "unknown option '--scanning'; sansu-drill --help lists the options");
        row("--bogus", {"--bogus"}, false, false, -1, "unknown option '--bogus'");
        // The message quotes the option with the dashes as typed, one here and two in the row
        // above.
        row("-x as typed", {"-x"}, false, false, -1, "unknown option '-x'");
        row("--fit=1 takes no value", {"--fit=1"}, false, false, -1, "--fit");
        // --help and --version answer whatever else is wrong.
        row("--version=2 takes no value", {"--version=2"}, false, true, -1, "--version");
        row("--version beside --bogus", {"--bogus", "--version"}, false, true, -1, "--bogus");
        row("a word", {"ten"}, false, false, -1, "unexpected argument 'ten'");
        // After a bare -- even a known option is a plain argument, so no scan starts and the word
        // is reported.
        row("--scan after --", {"--", "--scan"}, false, false, -1, "unexpected argument '--scan'");
        // What QGuiApplication, QApplication and the X11 platform take for themselves.
        row("-platform NAME", {"-platform", "offscreen"}, false, false, -1, "");
        row("--platform NAME", {"--platform", "xcb", "--fit"}, false, false, -1, "");
        row("-platform NAME:OPTIONS", {"-platform", "xcb:nomitshm"}, false, false, -1, "");
        // Shows that just one word is taken as the value: ":1" goes to -display, and the --scan
        // after it is still read as 1500 ms.
        row("-display", {"-display", ":1", "--scan"}, false, false, 1500, "");
        // The value may be the next word or follow an equals sign. In the second form no further
        // word may be swallowed.
        row("-style and -style=", {"-style", "Fusion", "-style=Windows"}, false, false, -1, "");
        row("-stylesheet=", {"-stylesheet=/dev/null"}, false, false, -1, "");
        row("-qwindowgeometry", {"-qwindowgeometry", "640x480+0+0"}, false, false, -1, "");
        row("-geometry, -title, -icon", {"-geometry", "1x1", "-title", "t", "-icon", "i"}, false,
            false, -1, "");
        row("-session from a session manager", {"-session", "10abc_1"}, false, false, -1, "");
        row("switches", {"-reverse", "-widgetcount", "-nograb", "-dograb", "-testability"}, false,
            false, -1, "");
        row("-name, -visual", {"-name", "drill", "-visual", "33"}, false, false, -1, "");
        row("-platformtheme, -platformpluginpath, -plugin",
            {"-platformtheme", "gtk3", "-platformpluginpath", "/tmp", "-plugin", "tuiotouch"},
            false, false, -1, "");
        row("-qmljsdebugger=", {"-qmljsdebugger=port:1234"}, false, false, -1, "");
        // An option that needs a value is a mistake when it stands last, even though it belongs to
        // Qt.
        row("-platform without its name", {"-platform"}, false, false, -1,
            "missing value after '-platform'");
        // On its own --bogus is an error, as a row above shows. Here it is the window title, so it
        // must be skipped unread.
        row("a Qt option's value is no option", {"-qwindowtitle", "--bogus"}, false, false, -1, "");
    }
    void optionsAreRead() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, help);
        QFETCH(bool, version);
        QFETCH(int, scanMs);
        QFETCH(QString, error);
        // readCommandLine expects the program's name first, as in argv; the tables leave it out.
        arguments.prepend(QStringLiteral("sansu-drill"));
        const sansu::app::CommandLine line = readCommandLine(arguments);
        QCOMPARE(line.help, help);
        QCOMPARE(line.version, version);
        QCOMPARE(line.scanPeriod.has_value() ? static_cast<int>(line.scanPeriod->count()) : -1,
                 scanMs);
        // An empty expectation demands no error at all. Otherwise the row's text only has to occur
        // in the message, which must also fit on one line.
        if (error.isEmpty()) {
            QCOMPARE(line.error, QString());
        } else {
            QVERIFY2(line.error.contains(error), qPrintable(line.error));
            QVERIFY2(!line.error.contains(u'\n'), qPrintable(line.error));
        }
    }

    // --fit as the window's scale reads it.
    void fitIsRead_data() {
        QTest::addColumn<QStringList>("arguments");  // after the program's name
        QTest::addColumn<bool>("fit");
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("--fit") << QStringList{"--fit"} << true;
        QTest::newRow("-fit") << QStringList{"-fit"} << true;
        QTest::newRow("beside --scan") << QStringList{"--scan=2", "--fit"} << true;
        // The --fit counterparts of the scan cases: a longer word, a word after -- and a Qt
        // option's value must all leave it off. Only the flag is compared here, not the error.
        QTest::newRow("--fitting is another word") << QStringList{"--fitting"} << false;
        QTest::newRow("after --") << QStringList{"--", "--fit"} << false;
        QTest::newRow("the value of a Qt option") << QStringList{"-qwindowtitle", "--fit"} << false;
    }
    void fitIsRead() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, fit);
        arguments.prepend(QStringLiteral("sansu-drill"));
        QCOMPARE(readCommandLine(arguments).fit, fit);
    }

    // Every option --help shows is one the program reads, so the two cannot drift apart.
    void everyOptionInTheHelpIsRead() {
        const QString usage = sansu::app::usage();
        // Matches help lines that start with two spaces and a dash. From "  -h, --help" group 1
        // takes "-h, --help"; from "  --scan[=SECONDS]" it takes "--scan" and group 2 the bracket.
        // Without the multiline option, ^ would match only at the start of the whole text.
        const QRegularExpression listed(QStringLiteral("^  ((?:-[-a-z]+(?:, )?)+)(\\[=\\w+\\])?"),
                                        QRegularExpression::MultilineOption);
        QStringList seen;
        for (const auto& match : listed.globalMatch(usage)) {
            for (const QString& spelling : match.captured(1).split(QStringLiteral(", "))) {
                seen << spelling;
                // Each spelling is read alone, so an error can come only from that spelling.
                const auto line = readCommandLine({QStringLiteral("sansu-drill"), spelling});
                QVERIFY2(line.error.isEmpty(), qPrintable(spelling + ": " + line.error));
                // A bracket in the help means the value is optional, so the option must work with
                // and without one. The 2 lies inside the range that --scan accepts.
                if (!match.captured(2).isEmpty()) {
                    const auto valued = readCommandLine(
                        {QStringLiteral("sansu-drill"), spelling + QStringLiteral("=2")});
                    QVERIFY2(valued.error.isEmpty(), qPrintable(spelling + ": " + valued.error));
                }
            }
        }
        // The loop would pass without checking anything if the pattern matched nothing. The fixed
        // list prevents that, and it must be extended, in the order of the help, when an option is
        // added there.
        QCOMPARE(seen, (QStringList{"--fit", "--scan", "-h", "--help", "--version"}));
    }
};

QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
