// The program's own options, read before it makes its application: --help, and --scan with
// or without its seconds, inside and outside the range a child with one switch can use.
#include <QTest>

#include "app/command_line.h"

using sansu::app::readCommandLine;

class TestCommandLine : public QObject {
    Q_OBJECT
  private slots:
    void optionsAreRead_data() {
        QTest::addColumn<QStringList>("arguments");  // after the program's name
        QTest::addColumn<bool>("help");
        QTest::addColumn<int>("scanMs");  // -1: no scan
        QTest::addColumn<bool>("error");
        const auto row = [](const char* name, const QStringList& arguments, bool help, int scanMs,
                            bool error) {
            QTest::newRow(name) << arguments << help << scanMs << error;
        };
        row("none", {}, false, -1, false);
        row("--fit alone", {"--fit"}, false, -1, false);
        row("--scan: every one and a half seconds", {"--scan"}, false, 1500, false);
        row("--scan=2", {"--scan=2"}, false, 2000, false);
        row("--scan=0.25", {"--scan=0.25"}, false, 250, false);
        row("--scan with --fit", {"--fit", "--scan=1.5"}, false, 1500, false);
        row("--scan=0.1, the fastest", {"--scan=0.1"}, false, 100, false);
        row("--scan=60, the slowest", {"--scan=60"}, false, 60000, false);
        row("the last --scan counts", {"--scan=3", "--scan"}, false, 1500, false);
        row("--scan=0.05 is too fast", {"--scan=0.05"}, false, -1, true);
        row("--scan=61 is too slow", {"--scan=61"}, false, -1, true);
        row("--scan=0", {"--scan=0"}, false, -1, true);
        row("--scan=-1", {"--scan=-1"}, false, -1, true);
        row("--scan= with nothing", {"--scan="}, false, -1, true);
        row("--scan=abc", {"--scan=abc"}, false, -1, true);
        row("--scan=1,5 with a comma", {"--scan=1,5"}, false, -1, true);
        row("--scan=nan", {"--scan=nan"}, false, -1, true);
        row("--scan=inf", {"--scan=inf"}, false, -1, true);
        row("--scanning is another word", {"--scanning"}, false, -1, false);
        row("--help", {"--help"}, true, -1, false);
        row("-h", {"-h"}, true, -1, false);
        row("--help beside a wrong --scan", {"--scan=x", "--help"}, true, -1, true);
    }
    void optionsAreRead() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, help);
        QFETCH(int, scanMs);
        QFETCH(bool, error);
        arguments.prepend(QStringLiteral("sansu-drill"));
        const sansu::app::CommandLine line = readCommandLine(arguments);
        QCOMPARE(line.help, help);
        QCOMPARE(line.scanPeriod.has_value() ? static_cast<int>(line.scanPeriod->count()) : -1,
                 scanMs);
        QCOMPARE(!line.error.isEmpty(), error);
        if (error) {
            QVERIFY2(line.error.contains(QLatin1String("--scan=SECONDS")), qPrintable(line.error));
        }
    }
};

QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
