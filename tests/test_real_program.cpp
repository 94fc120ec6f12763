// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own binary on a real X display, met from outside the way a desk meets it:
// the system asks it to end, the Japanese fonts are missing, it is started twice. Clicks
// come through the X server.
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <csignal>

#include "support/drill_process.h"
#include "support/real_window.h"

using sansu::test::DrillProcess;
using sansu::test::withoutLeakScan;

namespace {

// Starts the built drill as a separate process and judges it by what the system shows: exit codes,
// standard error, screen pixels, window focus and the kernel's lists of open files and sockets.
// Each test starts its own processes, drives them by clicks and signals, and ends those still
// running with SIGTERM, checking for exit code 0. The helpers serve the test of a second start:
// one lists files left behind, and the other two are joined on socket inodes, one giving those a
// process holds and the other what the kernel knows of them.
QString drillBinary() {
    return QStringLiteral(SANSU_DRILL_BINARY);
}

// Every file and folder under `dirs`, hidden ones too.
QStringList everythingUnder(const QStringList& dirs) {
    QStringList found;
    for (const QString& dir : dirs) {
        // Links are listed but not followed, so the search stays inside `dirs`.
        QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            found << it.next();
        }
    }
    return found;
}

// The inodes of the sockets process `pid` holds.
QSet<QByteArray> socketsOf(qint64 pid) {
    QSet<QByteArray> inodes;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    // The entries are links whose targets, such as "socket:[12345]", exist nowhere as files. QDir
    // counts such dangling links as system entries, so without QDir::System they would be left
    // out.
    for (const QString& fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        // symLinkTarget makes the target absolute, as in "/proc/77/fd/socket:[12345]", so the mark
        // is looked for inside the text, not at its start. The part after "[" is "12345]", and
        // dropping the last character leaves the inode.
        if (target.contains(QLatin1String("socket:["))) {
            inodes.insert(target.section(u'[', 1).chopped(1).toLatin1());
        }
    }
    return inodes;
}

// One of /proc/net's socket tables: inode to last column, which for local sockets is the
// bound name.
QMultiHash<QByteArray, QByteArray> socketTable(const char* table, int inodeColumn) {
    QMultiHash<QByteArray, QByteArray> rows;
    QFile file(QStringLiteral("/proc/net/%1").arg(QLatin1String(table)));
    // A table the kernel does not offer, such as tcp6 without IPv6, yields no rows.
    if (!file.open(QIODevice::ReadOnly)) {
        return rows;
    }
    file.readLine();  // the header
    while (!file.atEnd()) {
        // The columns are padded with runs of spaces; simplified() makes each run one space, so
        // that a column keeps its index after the split.
        const QList<QByteArray> fields = file.readLine().simplified().split(' ');
        if (fields.size() > inodeColumn) {
            // In the unix table the name is the eighth field and is absent for an unbound socket,
            // which then has seven fields and gets an empty value. Callers use only the keys of
            // the other tables.
            rows.insert(fields.at(inodeColumn), fields.size() > 7 ? fields.last() : QByteArray());
        }
    }
    return rows;
}

}  // namespace

class TestRealProgram : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        SANSU_PREPARE_REAL_DISPLAY();
        // Checked once up front: a failure here skips the tests and names the missing tool.
        QVERIFY2(sansu::test::runTool(QStringLiteral("xdotool"), {QStringLiteral("version")}),
                 "needs xdotool");
    }

    void terminationEndsLikeTheExitButton_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("duringVerdict");
        QTest::newRow("SIGTERM at the start screen") << SIGTERM << false;
        QTest::newRow("SIGINT at the start screen") << SIGINT << false;
        QTest::newRow("SIGTERM in the pause after an answer") << SIGTERM << true;
        QTest::newRow("SIGINT in the pause after an answer") << SIGINT << true;
    }
    void terminationEndsLikeTheExitButton() {
        QFETCH(int, signal);
        QFETCH(bool, duringVerdict);
        DrillProcess drill(drillBinary(), withoutLeakScan());
        QVERIFY(drill.start());
        QVERIFY(drill.waitForWindow());
        if (duringVerdict) {
            // The question strip shows the question, then the verdict, which stays a second
            // or more while the drill pauses.
            const QRect strip = drill.onScreen(QStringLiteral("Label2"));
            // Each reference picture is taken before the click that changes the strip; taken after
            // it, the change could already be in the picture and the wait would see none.
            const QImage empty = sansu::test::grabScreen(strip);
            QVERIFY(drill.click(QStringLiteral("Command1")));
            const QImage question = sansu::test::waitForScreenChange(strip, empty);
            QVERIFY2(!question.isNull(), "no question after the start click");
            QVERIFY(drill.click(QStringLiteral("Command3(0)")));
            QVERIFY2(!sansu::test::waitForScreenChange(strip, question).isNull(),
                     "no verdict after the answer click");
        }

        QElapsedTimer sinceSignal;
        sinceSignal.start();
        drill.sendSignal(signal);
        // Waits far longer than the limit checked below, so that a slow end is reported with its
        // time.
        QVERIFY(drill.process().waitForFinished(5000));
        const qint64 ms = sinceSignal.elapsed();
        // A process killed by the signal's default action would count as CrashExit, so NormalExit
        // shows that the drill handled the signal and ended by itself.
        QCOMPARE(drill.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(drill.process().exitCode(), 0);
        // 300 ms is well below the verdict's pause of a second or more, so a drill that first sat
        // out the pause would fail.
        QVERIFY2(ms <= 300, qPrintable(QStringLiteral("ended %1 ms after the signal").arg(ms)));
    }

    void missingJapaneseFontsAreNamed_data() {
        QTest::addColumn<bool>("latinOnly");
        QTest::newRow("Latin fonts only") << true;
        QTest::newRow("the Japanese fonts installed") << false;
    }
    void missingJapaneseFontsAreNamed() {
        QFETCH(bool, latinOnly);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (latinOnly) {
            // Points fontconfig at a configuration of the test's own, for this process alone. The
            // other row keeps the system's fonts and so needs the Japanese ones installed.
            env.insert(QStringLiteral("FONTCONFIG_FILE"), QStringLiteral(SANSU_LATIN_FONTS_CONF));
        }
        DrillProcess drill(drillBinary(), env);
        QVERIFY(drill.start());
        QVERIFY2(drill.waitForWindow(), "the drill must start all the same");
        drill.sendSignal(SIGTERM);
        QVERIFY(drill.process().waitForFinished(5000));
        QCOMPARE(drill.process().exitCode(), 0);

        QList<QByteArray> naming;
        // Read after the process has ended, so the output is complete. Other lines on standard
        // error are let through; only those naming the font packages count.
        for (const QByteArray& line : drill.process().readAllStandardError().split('\n')) {
            if (line.contains("fonts-ipafont")) {
                naming.append(line);
            }
        }
        // Exactly one line, not one for each missing font. On a mismatch QCOMPARE leaves the test,
        // so naming[0] exists below.
        QCOMPARE(naming.size(), latinOnly ? 1 : 0);
        if (latinOnly) {
            QVERIFY2(naming[0].startsWith("sansu-drill: no Japanese font is installed") &&
                         naming[0].contains("fonts-ipafont-gothic") &&
                         naming[0].contains("fonts-ipafont-mincho"),
                     naming[0].constData());
        }
    }

    void aSecondStartBringsTheFirstToTheFront() {
        // Fresh, empty places where a program could leave a lock or socket file.
        QTemporaryDir home;
        QTemporaryDir runtime;
        QTemporaryDir tmp;
        QVERIFY(home.isValid() && runtime.isValid() && tmp.isValid());
        const QStringList places{home.path(), runtime.path(), tmp.path()};
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("TMPDIR"), tmp.path());
        // With these unset, programs that follow the XDG rules fall back to folders under HOME,
        // such as ~/.cache, which lie in the watched places.
        for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            env.remove(QString::fromLatin1(name));
        }

        DrillProcess first(drillBinary(), env);
        // A file written under a relative path would land in a watched place too.
        first.process().setWorkingDirectory(home.path());
        QVERIFY(first.start());
        QVERIFY(first.waitForWindow());
        const QRect strip = first.onScreen(QStringLiteral("Label2"));
        const QImage empty = sansu::test::grabScreen(strip);
        QVERIFY(first.click(QStringLiteral("Command1")));
        QVERIFY2(!sansu::test::waitForScreenChange(strip, empty).isNull(), "no question");
        // A question is up by now, so this picture differs from the start screen: a restarted
        // drill could not match it later.
        const QImage board = sansu::test::grabScreen(first.windowArea());

        // Another window covers the drill and takes the focus.
        QWidget cover(nullptr, Qt::FramelessWindowHint);
        cover.setPalette(QPalette(Qt::black));
        cover.setAutoFillBackground(true);
        cover.setGeometry(first.windowArea());
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        cover.activateWindow();
        // Waits until the black cover is really seen. Otherwise the later match with `board` would
        // prove nothing about the window being raised.
        QTRY_VERIFY(sansu::test::grabScreen(first.windowArea()) != board);
        const QByteArray windowId = QByteArray::number(first.window());
        QTRY_VERIFY(
            sansu::test::runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")})
                .value_or("")
                .trimmed() != windowId);

        DrillProcess second(drillBinary(), env);
        second.process().setWorkingDirectory(home.path());
        QElapsedTimer sinceStart;
        sinceStart.start();
        QVERIFY(second.start());
        QVERIFY(second.process().waitForFinished(5000));
        const qint64 ms = sinceStart.elapsed();
        QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process().exitCode(), 0);
        // The second run must end by itself, without a signal; the wait above allows 5 seconds so
        // that a slow one is reported with its time.
        QVERIFY2(ms < 2000, qPrintable(QStringLiteral("the second start took %1 ms").arg(ms)));

        // The first run is still there, in front, with the focus and the board as it was.
        QCOMPARE(first.process().state(), QProcess::Running);
        const auto mapped = sansu::test::runTool(
            QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
             QString::number(first.process().processId())});
        // The same window id as before, so the first window itself is still mapped and was not
        // replaced by a new one.
        QVERIFY(mapped && mapped->split('\n').contains(windowId));
        QTRY_VERIFY(sansu::test::grabScreen(first.windowArea()) == board);
        QCOMPARE(sansu::test::runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")})
                     .value_or("")
                     .trimmed(),
                 windowId);

        // No file anywhere, and every socket of the first run a local one, among them the
        // abstract name of this user and display.
        QCOMPARE(everythingUnder(places), QStringList());
        const QSet<QByteArray> sockets = socketsOf(first.process().processId());
        QVERIFY(!sockets.isEmpty());
        for (const char* table : {"tcp", "tcp6", "udp", "udp6", "raw", "raw6"}) {
            // In these tables the inode is the tenth column, index 9. A match would mean the drill
            // holds a network socket.
            for (const QByteArray& inode : socketTable(table, 9).keys()) {
                QVERIFY2(!sockets.contains(inode), table);
            }
        }
        const QMultiHash<QByteArray, QByteArray> local = socketTable("unix", 6);
        // The kernel prints the leading null byte of an abstract socket name as "@". For user 1000
        // on display ":0" the name is "@sansu-drill-1000-:0". Such a name has no file, which
        // agrees with the empty folders above.
        const QByteArray name =
            "@sansu-drill-" + QByteArray::number(::getuid()) + '-' + qgetenv("DISPLAY");
        bool named = false;
        for (const QByteArray& inode : sockets) {
            // Each socket must be in the unix table, but just one needs to bear the name; the
            // rest, such as the connection to the X server, may have other names or none.
            QVERIFY2(local.contains(inode), inode.constData());
            named = named || local.values(inode).contains(name);
        }
        QVERIFY2(named, name.constData());

        first.sendSignal(SIGTERM);
        QVERIFY(first.process().waitForFinished(5000));
        QCOMPARE(first.process().exitCode(), 0);
    }

    void aStartOnAnotherDisplayRuns() {
        // A second X server of its own, which names its display once it is ready.
        QProcess otherServer;
        // With -displayfd the server picks a free display and writes its number to the given
        // descriptor, here standard output, once it accepts clients. The object is declared before
        // the two drills, so on an early return it is destroyed after them.
        otherServer.start(
            QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
             QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
             QStringLiteral("tcp")});
        QVERIFY(otherServer.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(otherServer.canReadLine(), 10000);
        // The server writes the bare number: "99" becomes ":99".
        const QString otherDisplay = u':' + QString::fromLatin1(otherServer.readLine().trimmed());

        DrillProcess here(drillBinary());
        QVERIFY(here.start());
        // The first run must be fully up before the other starts, or the other would have no run
        // to find and the test would show nothing.
        QVERIFY(here.waitForWindow());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), otherDisplay);
        DrillProcess there(drillBinary(), env);
        // Both runs belong to the same user and differ only in DISPLAY, so the display part of the
        // socket name is what keeps them apart.
        QVERIFY(there.start());
        // A start that found a run ends within some 50 ms; this one keeps running.
        QVERIFY2(!there.process().waitForFinished(1000),
                 there.process().readAllStandardError().constData());
        QCOMPARE(here.process().state(), QProcess::Running);

        there.sendSignal(SIGTERM);
        here.sendSignal(SIGTERM);
        QVERIFY(there.process().waitForFinished(5000));
        QVERIFY(here.process().waitForFinished(5000));
        QCOMPARE(there.process().exitCode(), 0);
        QCOMPARE(here.process().exitCode(), 0);
        // Stopped only after both drills have ended, since an X client that loses its server ends
        // with an error and would spoil the exit code.
        otherServer.terminate();
        QVERIFY(otherServer.waitForFinished(5000));
    }
};

QTEST_MAIN(TestRealProgram)
#include "test_real_program.moc"
