// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// Started without a usable display, the program says so in one line and ends with status 1:
// no abort, no core file, none of Qt's own complaints. A start that works keeps Qt's
// warnings. Its help, its version and a mistyped option need no display.
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "support/without_wayland_platform.h"

namespace {

// A display number no X server holds: Xvfb and Xorg keep a lock file while they run.
QString deadDisplay() {
    // Tries 97 down to 11 and takes the first number with neither a lock file nor a socket, since
    // either one may belong to a running server.
    for (int n = 97; n > 10; --n) {
        if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
            return QStringLiteral(":%1").arg(n);
        }
    }
    // With all numbers taken the result is empty, and the caller has to check for that.
    return {};
}

// Copies the test's own environment and removes what could lead the program to a display or choose
// a platform for it. The rest stays, so the program starts as it otherwise would, and each row
// adds back only the variables it is about.
QProcessEnvironment desklessEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
        env.remove(QString::fromLatin1(name));
    }
    return env;
}

}  // namespace

// The tests run the built program as a child process and judge it from outside, by its exit
// status, its two output streams and what it leaves on disk.
class TestNoDisplay : public QObject {
    Q_OBJECT
  private slots:
    // An empty display, waylandDisplay or platform leaves that variable unset. The message has to
    // begin with the text in begins and to contain each part listed in says, in whatever order.
    void oneLineAndStatusOne_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<bool>("waylandPlatform");  // Qt's Wayland platform installed
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("begins");
        QTest::addColumn<QStringList>("says");
        const QString dead = deadDisplay();
        // An empty number would turn the "no server" rows into "DISPLAY unset" rows, so the test
        // stops here instead.
        QVERIFY(!dead.isEmpty());
        const QString noDisplay = QStringLiteral("no graphical display found (");
        const QString fromADesktop = QStringLiteral("start the drill from a desktop session");
        QTest::newRow("DISPLAY unset")
            << ""
            << "" << true << "" << noDisplay << QStringList{"DISPLAY is not set", fromADesktop};
        QTest::newRow("DISPLAY unset, xcb asked for")
            << ""
            << "" << true << "xcb" << noDisplay << QStringList{"DISPLAY is not set", fromADesktop};
        QTest::newRow("no server at DISPLAY") << dead << "" << true << "" << noDisplay
                                              << QStringList{"DISPLAY=" + dead, fromADesktop};
        QTest::newRow("no server at DISPLAY, xcb asked for")
            << dead << "" << true << "xcb" << noDisplay
            << QStringList{"DISPLAY=" + dead, fromADesktop};
        // A Wayland desk. The folder names no compositor: whether there is one matters only
        // where Qt's Wayland platform is there to try it.
        const QString wayland = QStringLiteral("wayland-sansu-none");
        // No platform is asked for, so both ways to a display are tried and the line has to give a
        // reason for each. The next row asks for wayland and expects only the Wayland reason.
        QTest::newRow("no compositor at WAYLAND_DISPLAY, no X server")
            << "" << wayland << true << "" << noDisplay
            << QStringList{"WAYLAND_DISPLAY=" + wayland + " cannot be opened", "DISPLAY is not set",
                           fromADesktop};
        QTest::newRow("no compositor at WAYLAND_DISPLAY, wayland asked for")
            << "" << wayland << true << "wayland" << noDisplay
            << QStringList{"WAYLAND_DISPLAY=" + wayland + " cannot be opened", fromADesktop};
        const QString notInstalled = QStringLiteral("Qt's Wayland platform is not installed");
        const QString install = QStringLiteral("install the Debian package qt6-wayland");
        QTest::newRow("Wayland without Qt's Wayland platform, no X server")
            << "" << wayland << false << "" << notInstalled
            << QStringList{"no X display to fall back on (DISPLAY is not set)", install};
        QTest::newRow("Wayland without Qt's Wayland platform, no server at DISPLAY")
            << dead << wayland << false << "" << notInstalled
            << QStringList{"(DISPLAY=" + dead + " cannot be opened)", install};
        // With wayland asked for there is no falling back on X, so the row expects only the advice
        // to install the package.
        QTest::newRow("Wayland without Qt's Wayland platform, wayland asked for")
            << "" << wayland << false << "wayland" << notInstalled << QStringList{install};
    }
    void oneLineAndStatusOne() {
        QFETCH(QString, display);
        QFETCH(QString, waylandDisplay);
        QFETCH(bool, waylandPlatform);
        QFETCH(QString, platform);
        QFETCH(QString, begins);
        QFETCH(QStringList, says);
        QProcessEnvironment env = desklessEnvironment();
        if (!display.isEmpty()) {
            env.insert(QStringLiteral("DISPLAY"), display);
        }
        // A new, empty folder serves as XDG_RUNTIME_DIR, where a Wayland socket name is looked up,
        // so the name in WAYLAND_DISPLAY cannot match a compositor of the desktop running the
        // tests.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        if (!waylandDisplay.isEmpty()) {
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
            env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        }
        if (!platform.isEmpty()) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        }
        // Set up and checked in every row, though its binary is run only where waylandPlatform is
        // false. It is declared before the process, so it outlives it.
        const sansu::test::WithoutWaylandPlatform withoutWayland(
            QStringLiteral(SANSU_DRILL_BINARY));
        QVERIFY(withoutWayland.isValid());
        const QString binary =
            waylandPlatform ? QStringLiteral(SANSU_DRILL_BINARY) : withoutWayland.binary();
        // An abort would leave a core file here (or reach the system's core handler, which
        // the exit status shows).
        QTemporaryDir workDir;
        QVERIFY(workDir.isValid());
        QProcess drill;
        drill.setProcessEnvironment(env);
        drill.setWorkingDirectory(workDir.path());
        // Runs in the child just before the program starts. The soft limit on core files is often
        // 0, which would keep an abort from leaving one and let the empty folder check below pass
        // for the wrong reason. Raising it as far as the hard limit needs no privileges.
        drill.setChildProcessModifier([] {
            rlimit core{};
            ::getrlimit(RLIMIT_CORE, &core);
            core.rlim_cur = core.rlim_max;
            ::setrlimit(RLIMIT_CORE, &core);
        });
        drill.start(binary, {});
        // A program that hangs, or that opens its window after all, does not end by itself and
        // fails here after ten seconds.
        QVERIFY(drill.waitForFinished(10000));

        // An abort ends the process by a signal, which QProcess reports as CrashExit. The exit
        // code means something only after a normal exit, so this check comes first.
        QCOMPARE(drill.exitStatus(), QProcess::NormalExit);
        QCOMPARE(drill.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(drill.readAllStandardError());
        // One newline, and that at the end, means exactly one line. The whole output is printed on
        // failure, so an extra complaint from Qt can be read there.
        QVERIFY2(err.endsWith(u'\n') && err.count(u'\n') == 1, qPrintable(err));
        QVERIFY2(err.startsWith(QLatin1String("sansu-drill: ") + begins), qPrintable(err));
        for (const QString& part : says) {
            QVERIFY2(err.contains(part), qPrintable(err));
        }
        QCOMPARE(drill.readAllStandardOutput(), QByteArray());
        // The program ran in this folder, so a core file written to the working directory would be
        // listed.
        QCOMPARE(QDir(workDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // --help, --version and a mistyped option answer on the terminal, with no display to be
    // had.
    void optionsAnswerWithoutADisplay_data() {
        // Status 0 goes with an answer on standard output and status 2 with a complaint on
        // standard error. An empty out or err means that the stream has to stay empty.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("out");  // the lines standard output begins with, then parts
        QTest::addColumn<QString>("err");      // the one line on standard error, in part
        const QString usage = QStringLiteral("Usage: sansu-drill [--fit] [--scan[=SECONDS]]");
        // Every option the program has, as the help lists it.
        const QStringList everyOption{usage,
                                      "\n  --fit  ",
                                      "\n  --scan[=SECONDS]   for a child with one switch",
                                      "\n  -h, --help  ",
                                      "\n  --version  ",
                                      "-platform"};
        QTest::newRow("--help") << QStringList{"--help"} << 0 << everyOption << "";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << everyOption << "";
        QTest::newRow("--help beside Qt's options")
            << QStringList{"-platform", "xcb", "-style=Fusion", "--help"} << 0 << everyOption << "";
        // The newline belongs to the expected text, so nothing may follow the version on its line.
        QTest::newRow("--version")
            << QStringList{"--version"} << 0
            << QStringList{QStringLiteral("sansu-drill " SANSU_EXPECTED_VERSION "\n")} << "";
        // Zero is a number but is refused like a word: both rows expect status 2.
        QTest::newRow("--scan=0") << QStringList{"--scan=0"} << 2 << QStringList{}
                                  << "sansu-drill: --scan=SECONDS takes a number of seconds";
        QTest::newRow("--scan=soon")
            << QStringList{"--fit", "--scan=soon"} << 2 << QStringList{} << "such as --scan=1.5";
        QTest::newRow("--bogus")
            << QStringList{"--bogus"} << 2 << QStringList{}
            << "sansu-drill: unknown option '--bogus'; sansu-drill --help lists the options";
        // Good options, one of them Qt's own, stand on both sides of the bad one; the message has
        // to name just that one.
        QTest::newRow("--bogus among good ones")
            << QStringList{"--fit", "-reverse", "--bogus", "--scan"} << 2 << QStringList{}
            << "unknown option '--bogus'";
        QTest::newRow("a word") << QStringList{"drill"} << 2 << QStringList{}
                                << "sansu-drill: unexpected argument 'drill'";
    }
    void optionsAnswerWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, out);
        QFETCH(QString, err);
        QProcess drill;
        drill.setProcessEnvironment(desklessEnvironment());
        drill.start(QStringLiteral(SANSU_DRILL_BINARY), arguments);
        QVERIFY(drill.waitForFinished(10000));
        QCOMPARE(drill.exitStatus(), QProcess::NormalExit);
        QCOMPARE(drill.exitCode(), status);
        const QString stdOut = QString::fromLocal8Bit(drill.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(drill.readAllStandardError());
        // The empty list is handled apart because constFirst() needs at least one entry.
        if (out.isEmpty()) {
            QCOMPARE(stdOut, QString());
        } else {
            QVERIFY2(stdOut.startsWith(out.constFirst()), qPrintable(stdOut));
            for (const QString& part : out) {
                QVERIFY2(stdOut.contains(part), qPrintable(part + " not in:\n" + stdOut));
            }
        }
        if (err.isEmpty()) {
            QCOMPARE(stdErr, QString());
        } else {
            // One line in all, with err somewhere in it, so a row may give only the part that
            // matters.
            QVERIFY2(stdErr.endsWith(u'\n') && stdErr.count(u'\n') == 1 && stdErr.contains(err),
                     qPrintable(stdErr));
        }
    }

    void warningsOfAStartThatWorksStillShow() {
        // Starts from the full environment, since this start is meant to succeed; the offscreen
        // platform lets it do so without a display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Qt warns about this while the application is made, where the guard holds it.
        env.insert(QStringLiteral("QT_SCALE_FACTOR_ROUNDING_POLICY"), QStringLiteral("Bogus"));
        QProcess drill;
        drill.setProcessEnvironment(env);
        drill.start(QStringLiteral(SANSU_DRILL_BINARY), {});
        QVERIFY(drill.waitForStarted());
        QByteArray err;
        const QByteArray warning = "Unknown scale factor rounding policy: Bogus";
        // The macro evaluates its expression again until it holds. Each read empties the channel,
        // so the pieces are added up in err; a warning that arrives in two parts is still found.
        QTRY_VERIFY_WITH_TIMEOUT((err += drill.readAllStandardError()).contains(warning), 10000);
        // Still running after the warning, so the text came from a start that worked and not from
        // one that gave up.
        QCOMPARE(drill.state(), QProcess::Running);
        drill.kill();
        drill.waitForFinished();
        // Collects what was written between the last poll and the end, so that a second copy of
        // the warning would be counted too. Exactly one is allowed: held back during the start, it
        // must be neither lost nor shown twice.
        err += drill.readAllStandardError();
        QCOMPARE(err.count(warning), 1);
    }
};

QTEST_MAIN(TestNoDisplay)
#include "test_no_display.moc"
