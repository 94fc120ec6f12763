// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program under a real window manager with its panel, started by the test: openbox
// with tint2, or icewm with its own task bar (SANSU_WM). The drill covers the panel, stays
// off the task list, and a close of its window from the window manager ends it at once, from
// anywhere; a close of the praise box answers the box, and the board stays.
#include <QElapsedTimer>
#include <QHash>
#include <QTest>
#include <memory>
#include <vector>

#include "support/controls.h"
#include "support/drill_process.h"
#include "support/real_window.h"
#include "support/starting_points.h"

using sansu::test::atTheLastQuestion;
using sansu::test::DrillProcess;
using sansu::test::runTool;
using sansu::test::withoutLeakScan;

namespace {

const QColor kFormBack(0xC0, 0xC0, 0xFF);

struct Desk {
    QStringList programs;  // the window manager first, then its panel if apart
    QString panelClass;    // the X class of the panel's window
};

Desk deskOf(const QString& wm) {
    if (wm == QLatin1String("icewm")) {
        return {{QStringLiteral("icewm")}, QStringLiteral("TaskBar")};
    }
    return {{QStringLiteral("openbox"), QStringLiteral("tint2")}, QStringLiteral("Tint2")};
}

std::optional<QRect> geometryOf(const QString& window) {
    const auto out = runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"),
                                                         QStringLiteral("--shell"), window});
    if (!out) {
        return std::nullopt;
    }
    QHash<QByteArray, int> v;
    for (const QByteArray& line : out->split('\n')) {
        if (const qsizetype eq = line.indexOf('='); eq > 0) {
            v.insert(line.left(eq), line.mid(eq + 1).toInt());
        }
    }
    return QRect(v.value("X"), v.value("Y"), v.value("WIDTH"), v.value("HEIGHT"));
}

bool pressKeys(const QString& keys) {
    return runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}).has_value();
}

// The windows the process has mapped.
QList<quint32> visibleWindows(DrillProcess& drill) {
    const auto found =
        runTool(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                 QString::number(drill.process().processId())},
                1000);
    QList<quint32> windows;
    if (found) {
        for (const QByteArray& line : found->trimmed().split('\n')) {
            windows.append(line.toUInt());
        }
    }
    return windows;
}

int mappedWindows(DrillProcess& drill) {
    return static_cast<int>(visibleWindows(drill).size());
}

// A key goes to the window the window manager has focused; a person presses Alt+F4 on the
// window in front of them, once it has the focus.
bool hasFocus(quint32 window) {
    const auto active = runTool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    return active && active->trimmed().toUInt() == window;
}

}  // namespace

class TestRealWindowManagers : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        SANSU_PREPARE_REAL_DISPLAY();
        const Desk desk = deskOf(qEnvironmentVariable("SANSU_WM"));
        for (const QString& program : desk.programs) {
            auto& process = *desk_.emplace_back(std::make_unique<QProcess>());
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process.start(program, {});
            QVERIFY2(process.waitForStarted(), qPrintable(program));
        }
        // The panel is up once its window is mapped.
        const auto panel =
            runTool(QStringLiteral("xdotool"),
                    {QStringLiteral("search"), QStringLiteral("--sync"),
                     QStringLiteral("--onlyvisible"), QStringLiteral("--class"), desk.panelClass},
                    10000);
        QVERIFY2(panel, "the panel never showed");
        const auto area = geometryOf(QString::fromLatin1(panel->trimmed().split('\n').first()));
        QVERIFY(area && !area->isEmpty());
        panel_ = *area;
    }

    void cleanupTestCase() {
        for (auto& process : desk_) {
            process->terminate();
            process->waitForFinished(2000);
        }
    }

    void coversThePanelAndStaysOffTheTaskList() {
        DrillProcess drill(QStringLiteral(SANSU_DRILL_BINARY), withoutLeakScan());
        QVERIFY(drill.start());
        QVERIFY(drill.waitForWindow());
        const QRect screen(QPoint(0, 0), QGuiApplication::primaryScreen()->size());
        QCOMPARE(drill.windowArea(), screen);
        // Where the panel was, the drill's own colour: it lies in front.
        QTRY_COMPARE(sansu::test::pixelsOf(sansu::test::grabScreen(panel_),
                                           QRect(QPoint(), panel_.size()), kFormBack),
                     panel_.width() * panel_.height());
        // The window manager's own record of the window's state, which its task list and
        // pager read.
        const auto state = runTool(QStringLiteral("xprop"),
                                   {QStringLiteral("-id"), QString::number(drill.window()),
                                    QStringLiteral("_NET_WM_STATE"), QStringLiteral("WM_NAME")});
        QVERIFY(state);
        QVERIFY2(state->contains("_NET_WM_STATE_SKIP_TASKBAR"), state->constData());
        QVERIFY2(state->contains("_NET_WM_STATE_SKIP_PAGER"), state->constData());
        QVERIFY2(state->contains("_NET_WM_STATE_FULLSCREEN"), state->constData());
        QVERIFY2(!state->contains("Form1"), state->constData());
        // The window manager may still be taking its key bindings this early on a busy
        // machine; the timed closes below come after it has.
        QTRY_VERIFY(hasFocus(drill.window()));
        for (int attempt = 0; attempt < 5 && drill.process().state() != QProcess::NotRunning;
             ++attempt) {
            QVERIFY(pressKeys(QStringLiteral("alt+F4")));
            drill.process().waitForFinished(1000);
        }
        QCOMPARE(drill.process().state(), QProcess::NotRunning);
        QCOMPARE(drill.process().exitCode(), 0);
    }

    void closingIsExiting_data() {
        QTest::addColumn<bool>("nearTheEnd");
        QTest::addColumn<int>("answers");           // answer clicks before the close
        QTest::addColumn<QString>("praiseAnswer");  // how the praise box is answered
        QTest::addColumn<QString>("close");
        QTest::newRow("alt+F4 at the start screen")
            << false << 0 << QString() << QStringLiteral("alt+F4");
        QTest::newRow("alt+F4 during a verdict")
            << false << 1 << QString() << QStringLiteral("alt+F4");
        QTest::newRow("exit button after the final message")
            << true << 1 << QStringLiteral("Return") << QStringLiteral("Command2");
        // The window manager's close of the box (Alt+F4, its title bar's close) is its OK.
        QTest::newRow("exit button after alt+F4 on the final message")
            << true << 1 << QStringLiteral("alt+F4") << QStringLiteral("Command2");
        QTest::newRow("exit button after the window manager closed the final message")
            << true << 1 << QStringLiteral("wmctrl") << QStringLiteral("Command2");
    }
    void closingIsExiting() {
        QFETCH(bool, nearTheEnd);
        QFETCH(int, answers);
        QFETCH(QString, praiseAnswer);
        QFETCH(QString, close);
        DrillProcess drill(nearTheEnd ? QStringLiteral(SANSU_DRILL_STARTING_AT_BINARY)
                                      : QStringLiteral(SANSU_DRILL_BINARY),
                           withoutLeakScan());
        if (nearTheEnd) {
            drill.setArguments({atTheLastQuestion()});
        }
        QVERIFY(drill.start());
        QVERIFY(drill.waitForWindow());
        if (answers > 0) {
            QVERIFY(drill.click(QStringLiteral("Command1")));
            QTest::qWait(300);
            QVERIFY(drill.click(QStringLiteral("Command3(0)")));
        }
        if (nearTheEnd) {
            // The hundredth verdict, then the praise.
            QTRY_VERIFY_WITH_TIMEOUT(mappedWindows(drill) == 2, 6000);
            const QList<quint32> windows = visibleWindows(drill);
            const quint32 box =
                windows.constFirst() == drill.window() ? windows.constLast() : windows.constFirst();
            QVERIFY(box != drill.window());
            // A key goes to the box only once the window manager has focused it.
            QTRY_VERIFY(hasFocus(box));
            if (praiseAnswer == QLatin1String("wmctrl")) {
                // What the title bar's close does: the window manager asks the box to close.
                QVERIFY(
                    runTool(QStringLiteral("wmctrl"),
                            {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(box)}));
            } else {
                QVERIFY(pressKeys(praiseAnswer));
            }
            QTRY_VERIFY_WITH_TIMEOUT(mappedWindows(drill) == 1, 3000);
            QTest::qWait(2500);  // past the pause after the praise
            // The run's end state stays on the screen: the window, with its board.
            QCOMPARE(visibleWindows(drill), QList<quint32>{drill.window()});
            const QImage shot = sansu::test::grabScreen(drill.windowArea());
            for (int k = 1; k <= 100; ++k) {
                const QRect cell = drill.onScreen(QStringLiteral("Label4(%1)").arg(k))
                                       .translated(-drill.windowArea().topLeft());
                const QColor seen = shot.pixelColor(cell.center());
                const bool marked =
                    seen == sansu::test::kRightCell || seen == sansu::test::kNotCountedCell;
                QVERIFY2(k == 100 ? marked : seen == sansu::test::kUnansweredCell,
                         qPrintable(QStringLiteral("cell %1 is %2").arg(k).arg(seen.name())));
            }
        } else if (answers > 0) {
            QTest::qWait(300);  // inside the verdict's pause
        }
        QCOMPARE(drill.process().state(), QProcess::Running);
        if (close != QLatin1String("Command2")) {
            QTRY_VERIFY(hasFocus(drill.window()));
        }

        // Counted from before the click or key goes out, so the tool's own time counts too.
        QElapsedTimer sinceClose;
        sinceClose.start();
        if (close == QLatin1String("Command2")) {
            QVERIFY(drill.click(close));
        } else {
            QVERIFY(pressKeys(close));
        }
        QVERIFY(drill.process().waitForFinished(3000));
        const qint64 ms = sinceClose.elapsed();
        QCOMPARE(drill.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(drill.process().exitCode(), 0);
        qInfo("gone %lld ms after the close", ms);
        QVERIFY2(ms <= 300, qPrintable(QStringLiteral("gone after %1 ms").arg(ms)));
    }

  private:
    std::vector<std::unique_ptr<QProcess>> desk_;
    QRect panel_;
};

QTEST_MAIN(TestRealWindowManagers)
#include "test_real_window_managers.moc"
