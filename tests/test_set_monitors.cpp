// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The monitors helper: while set_monitors runs, a Qt process on the display sees exactly the
// monitors it was given, with the primary one as its primary screen; once it ends, they go.
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

// "NAME WxH+X+Y", with '*' after the primary screen.
QString describe(const QScreen* screen) {
    const QRect g = screen->geometry();
    return QStringLiteral("%1 %2x%3+%4+%5%6")
        .arg(screen->name())
        .arg(g.width())
        .arg(g.height())
        .arg(g.x())
        .arg(g.y())
        .arg(screen == QGuiApplication::primaryScreen() ? QStringLiteral("*") : QString());
}

QStringList screensHere() {
    QStringList all;
    for (const QScreen* screen : QGuiApplication::screens()) {
        all << describe(screen);
    }
    // Sorting makes the lists comparable whatever order Qt reports the screens in. It goes by
    // character code, capitals first, so HDMI-1 comes before eDP-1.
    all.sort();
    return all;
}

// What a Qt process started now sees: this program, run with --print-screens.
QStringList screensOfAFreshProcess() {
    QProcess fresh;
    // The child is this same executable, so both sides of a comparison are written by describe()
    // and can differ in the screens alone.
    fresh.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-screens")});
    // A child that does not start, hangs for 10 seconds or fails gives a text that matches none of
    // the screens lists in the rows.
    if (!fresh.waitForFinished(10000) || fresh.exitCode() != 0) {
        return {QStringLiteral("(no answer)")};
    }
    // Each screen line ends in a newline, so the split leaves an empty last part, which is
    // dropped.
    QStringList all =
        QString::fromUtf8(fresh.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    all.sort();
    return all;
}

}  // namespace

class TestSetMonitors : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            QSKIP("needs a real X display (run under xvfb-run)");
        }
        // Taken before any helper runs: this is the state each test must find again after its
        // helper has ended.
        screenAlone_ = screensOfAFreshProcess();
        QCOMPARE(screenAlone_.size(), 1);
    }

    void qtSeesTheMonitors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("screens");
        QTest::addColumn<bool>("endBySignal");
        QTest::newRow("right one primary")
            << QStringList{"1280x1024+0+0", "1920x1080+1280+0*"}
            << QStringList{"MONITOR-1 1280x1024+0+0", "MONITOR-2 1920x1080+1280+0*"} << false;
        QTest::newRow("left one primary, ended by SIGTERM")
            << QStringList{"1280x1024+0+0*", "1920x1080+1280+0"}
            << QStringList{"MONITOR-1 1280x1024+0+0*", "MONITOR-2 1920x1080+1280+0"} << true;
        // The widths add up to 3200 and 216 + 864 is 1080, so the layout touches the right and
        // bottom edges without crossing them.
        QTest::newRow("three, the middle one primary")
            << QStringList{"1024x768+0+0", "1024x768+1024+0*", "1152x864+2048+216"}
            << QStringList{"MONITOR-1 1024x768+0+0", "MONITOR-2 1024x768+1024+0*",
                           "MONITOR-3 1152x864+2048+216"}
            << false;
        QTest::newRow("named as outputs are")
            << QStringList{"eDP-1=1280x1024+0+0", "HDMI-1=1920x1080+1280+0*"}
            << QStringList{"HDMI-1 1920x1080+1280+0*", "eDP-1 1280x1024+0+0"} << false;
    }
    void qtSeesTheMonitors() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, screens);
        QFETCH(bool, endBySignal);
        QProcess helper;
        helper.start(QStringLiteral(SANSU_SET_MONITORS), arguments);
        QVERIFY(helper.waitForStarted());
        // A helper that fails early ends the wait at once; the ready line is then missing and the
        // next comparison fails.
        QTRY_VERIFY_WITH_TIMEOUT(helper.canReadLine() || helper.state() == QProcess::NotRunning,
                                 5000);
        QCOMPARE(helper.readLine(), QByteArray("ready\n"));

        // After "ready" a new process must be right at the first look, while this one learns of
        // the change through its event loop and gets retries.
        QCOMPARE(screensOfAFreshProcess(), screens);
        // A Qt process that was already running follows the change too.
        QTRY_COMPARE(screensHere(), screens);

        // SIGTERM and the end of standard input are both orderly ends: either way the helper must
        // exit by itself with code 0, not be killed by the signal.
        if (endBySignal) {
            helper.terminate();
        } else {
            helper.closeWriteChannel();
        }
        QVERIFY(helper.waitForFinished(5000));
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.exitCode(), 0);
        QCOMPARE(screensOfAFreshProcess(), screenAlone_);
        QTRY_COMPARE(screensHere(), screenAlone_);
    }

    void refusesMonitorsOffTheScreen_data() {
        QTest::addColumn<QStringList>("arguments");
        // One pixel too far: 1281 + 1920 is 3201 of 3200, and in the next row 57 + 1024 is 1081 of
        // 1080.
        QTest::newRow("past the right edge") << QStringList{"1280x1024+0+0", "1920x1080+1281+0*"};
        QTest::newRow("past the bottom") << QStringList{"1280x1024+0+57*"};
    }
    void refusesMonitorsOffTheScreen() {
        QFETCH(QStringList, arguments);
        QProcess helper;
        helper.start(QStringLiteral(SANSU_SET_MONITORS), arguments);
        QVERIFY(helper.waitForFinished(5000));
        QCOMPARE(helper.exitCode(), 1);
        // No ready line may appear, or a caller would take refused monitors for set ones.
        QCOMPARE(helper.readAllStandardOutput(), QByteArray());
        QVERIFY(helper.readAllStandardError().contains("does not fit the 3200x1080 screen"));
        QCOMPARE(screensOfAFreshProcess(), screenAlone_);
    }

  private:
    QStringList screenAlone_;
};

int main(int argc, char* argv[]) {
    // The application object has to exist before screens() is asked, and the option is handled
    // before QTest sees it, which would reject it as unknown.
    QGuiApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--print-screens") == 0) {
        for (const QScreen* screen : QGuiApplication::screens()) {
            std::printf("%s\n", qPrintable(describe(screen)));
        }
        return 0;
    }
    TestSetMonitors test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_set_monitors.moc"
