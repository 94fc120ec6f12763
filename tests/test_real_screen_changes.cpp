// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's binary under openbox (or on the bare X server, SANSU_WM=none) while the
// screen changes under it: xrandr switches the
// screen's size, RandR monitors are deleted or hand the primary role on. After each change the
// drill covers the primary monitor, laid out for it as a start there would lay it out, and
// the run goes on as it was: the question, the board, the hint and its picture, a verdict's
// pause, the praise box. Each test runs on the Xvfb screen it needs and skips on others.
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <memory>

#include "app/drill_setup.h"
#include "app/monitor_follower.h"
#include "drill/run_controller.h"
#include "platform/qt_platform.h"
#include "platform/virtual_platform.h"
#include "support/controls.h"
#include "support/drill_process.h"
#include "support/real_window.h"
#include "support/starting_points.h"
#include "window/fonts.h"
#include "window/load_geometry.h"

using sansu::test::atTheFirstCentimetres;
using sansu::test::atTheLastQuestion;
using sansu::test::DrillProcess;
using sansu::test::runTool;
using sansu::test::withoutLeakScan;

namespace {

const QColor kExitFace(0xE0, 0xE0, 0xE0);
const QColor kAnswerFace(0xFF, 0xC0, 0xC0);
const QColor kUnanswered(0x80, 0x80, 0xFF);

// A helper that holds something on the X server while it runs (set_monitors, offer_modes):
// ready once it says so; closing its input lets go.
class Holder {
  public:
    Holder(const QString& program, const QStringList& arguments) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(program, arguments);
    }
    ~Holder() {
        if (process_.state() != QProcess::NotRunning) {
            process_.closeWriteChannel();
            if (!process_.waitForFinished(3000)) {
                process_.kill();
                process_.waitForFinished();
            }
        }
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    [[nodiscard]] bool waitUntilReady() {
        return QTest::qWaitFor(
                   [&] {
                       output_ += process_.readAllStandardOutput();
                       return output_.contains("ready\n") ||
                              process_.state() == QProcess::NotRunning;
                   },
                   5000) &&
               output_.contains("ready\n");
    }
    // What it printed before "ready".
    [[nodiscard]] QString firstLine() const {
        return QString::fromLocal8Bit(output_.left(output_.indexOf('\n')));
    }

  private:
    QProcess process_;
    QByteArray output_;
};

// Where the program puts its controls on `monitor`, by the rules of its start there: the
// window made and loaded for that monitor. Places are in the monitor's own pixels.
class Layout {
  public:
    explicit Layout(QRect monitor)
        : monitor_(monitor),
          form_(platform_, sansu::app::designScaleFor(monitor, {})),
          run_(form_, platform_) {
        run_.Load(monitor);
    }
    [[nodiscard]] QRect monitor() const { return monitor_; }
    [[nodiscard]] QRect place(const QString& name) const {
        return sansu::test::controls::areaIn(form_, name);
    }
    [[nodiscard]] QRect cell(int k) const { return place(sansu::window::designName("Label4", k)); }

  private:
    QRect monitor_;
    sansu::platform::VirtualPlatform platform_;
    sansu::window::Form1 form_;
    sansu::drill::RunController run_;
};

using Board = std::array<QColor, sansu::window::kProgressCells + 1>;

Board boardOf(const QImage& shot, const Layout& layout) {
    Board board;
    for (int k = 1; k <= sansu::window::kProgressCells; ++k) {
        board.at(k) = shot.pixelColor(layout.cell(k).center());
    }
    return board;
}

int marked(const Board& board) {
    return static_cast<int>(std::count_if(board.begin() + 1, board.end(),
                                          [](const QColor& c) { return c != kUnanswered; }));
}

// What the screen shows where the drill's window lies, praise box and all, in the window's
// pixels. Found from the window itself: the test's own idea of a monitor that was replaced
// may lag behind.
QImage shotOf(const DrillProcess& drill) {
    return QGuiApplication::primaryScreen()->grabWindow(drill.window()).toImage();
}

bool switchScreen(const QString& output, QSize size) {
    const QString mode = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    return runTool(QStringLiteral("xrandr"),
                   {QStringLiteral("--fb"), mode, QStringLiteral("--output"), output,
                    QStringLiteral("--mode"), mode})
        .has_value();
}

bool screenIs(QSize size) {
    return QGuiApplication::primaryScreen()->geometry() == QRect(QPoint(0, 0), size);
}

// A screenshot's name, told apart by the desk it was taken on.
QString shotName(const QString& name) {
    return qEnvironmentVariable("SANSU_WM") == QLatin1String("none")
               ? name + QStringLiteral("-bare")
               : name;
}

QString binary() {
    return QStringLiteral(SANSU_DRILL_STARTING_AT_BINARY);
}

}  // namespace

class TestRealScreenChanges : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        SANSU_PREPARE_REAL_DISPLAY();
        sansu::window::installFontSubstitutions();
        startSize_ = QGuiApplication::primaryScreen()->geometry().size();
        if (qEnvironmentVariable("SANSU_WM") == QLatin1String("none")) {
            return;  // the bare X server: the window places itself
        }
        openbox_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        openbox_.start(QStringLiteral("openbox"), {});
        QVERIFY(openbox_.waitForStarted());
        // Up once it names itself on the root window.
        QTRY_VERIFY_WITH_TIMEOUT(
            runTool(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .value_or(QByteArray())
                .contains("window id"),
            10000);
    }

    // A test that failed half way leaves the screen as it was then; the next starts as the
    // screen started.
    void cleanup() {
        if (!xrandrOutput_.isEmpty() && !screenIs(startSize_)) {
            QVERIFY(switchScreen(xrandrOutput_, startSize_));
            QTRY_VERIFY(screenIs(startSize_));
        }
    }

    void cleanupTestCase() {
        if (openbox_.state() != QProcess::NotRunning) {
            openbox_.terminate();
            openbox_.waitForFinished(2000);
        }
    }

    // Smaller and smaller, then back to as large as it was, during a centimetre question with
    // its hint and ruler shown and two cells marked.
    void followsTheScreenSize() {
        if (!screenIs({1920, 1080})) {
            QSKIP("needs a 1920x1080 screen");
        }
        Holder modes(QStringLiteral(SANSU_OFFER_MODES),
                     {QStringLiteral("1366x768"), QStringLiteral("1024x768")});
        QVERIFY(modes.waitUntilReady());
        xrandrOutput_ = modes.firstLine();
        DrillProcess drill(binary(), withoutLeakScan());
        drill.setArguments({atTheFirstCentimetres()});
        QVERIFY(drill.start());
        QVERIFY(drill.waitForWindow());
        QVERIFY(drill.click(QStringLiteral("Command1")));
        QTest::qWait(300);
        QVERIFY(drill.click(QStringLiteral("Label3")));
        // Each click elsewhere: a pointer moved to where it is already never reports it.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(drill.click(sansu::window::designName("Command3", i)));
            QTest::qWait(1600);  // the verdict's pause, then the next question
        }
        const Layout start(QRect(0, 0, 1920, 1080));
        const QImage first = settled(drill, start, std::nullopt, true);
        QVERIFY(!first.isNull());
        const Board board = boardOf(first, start);
        QCOMPARE(marked(board), 2);
        const QImage strip = first.copy(start.place(QStringLiteral("Picture1")));
        const QImage work = first.copy(start.place(QStringLiteral("Picture2")));

        for (const QSize size : {QSize(1366, 768), QSize(1024, 768), QSize(1920, 1080)}) {
            QVERIFY(switchScreen(xrandrOutput_, size));
            const Layout layout(QRect(QPoint(0, 0), size));
            const QImage shot = settled(drill, layout, board, true);
            QVERIFY2(!shot.isNull(),
                     qPrintable(QStringLiteral("at %1x%2").arg(size.width()).arg(size.height())));
            sansu::test::saveScreenshot(
                shot,
                shotName(QStringLiteral("screen-size-%1x%2").arg(size.width()).arg(size.height())));
            // The same scale: the question and the work panel, hint and ruler, pixel for pixel.
            QCOMPARE(shot.copy(layout.place(QStringLiteral("Picture1"))), strip);
            QCOMPARE(shot.copy(layout.place(QStringLiteral("Picture2"))), work);
        }

        // A change in the middle of a verdict's pause: the pause ends as it would, the cell
        // is marked and the next question comes.
        QVERIFY(drill.click(QStringLiteral("Command3(2)")));
        QVERIFY(switchScreen(xrandrOutput_, {1366, 768}));
        const Layout small(QRect(0, 0, 1366, 768));
        const QImage during = settled(drill, small, std::nullopt, true);
        QVERIFY(!during.isNull());
        QTRY_VERIFY_WITH_TIMEOUT(marked(boardOf(shotOf(drill), small)) == 3, 3000);
        Board after = boardOf(shotOf(drill), small);
        for (int k = 1; k <= sansu::window::kProgressCells; ++k) {
            if (k != 53) {
                QCOMPARE(after.at(k), board.at(k));
            }
        }
        QVERIFY(after.at(53) != kUnanswered);
        QTest::qWait(300);
        QVERIFY(!settled(drill, small, after, true).isNull());
        QCOMPARE(drill.process().state(), QProcess::Running);
        QVERIFY(switchScreen(xrandrOutput_, {1920, 1080}));
        QTRY_VERIFY(screenIs({1920, 1080}));
    }

    // The last answer's praise is open when the screen shrinks: the box stays open and comes
    // onto the smaller screen, the board keeps its marks, and OK ends the run as before.
    void keepsThePraiseBoxOpen() {
        if (!screenIs({1920, 1080})) {
            QSKIP("needs a 1920x1080 screen");
        }
        Holder modes(QStringLiteral(SANSU_OFFER_MODES), {QStringLiteral("1024x768")});
        QVERIFY(modes.waitUntilReady());
        xrandrOutput_ = modes.firstLine();
        DrillProcess drill(binary(), withoutLeakScan());
        drill.setArguments({atTheLastQuestion()});
        QVERIFY(drill.start());
        QVERIFY(drill.waitForWindow());
        QVERIFY(drill.click(QStringLiteral("Command1")));
        QTest::qWait(300);
        QVERIFY(drill.click(QStringLiteral("Command3(0)")));
        QTRY_VERIFY_WITH_TIMEOUT(!boxesOf(drill).isEmpty(), 6000);
        QTest::qWait(300);
        const Layout start(QRect(0, 0, 1920, 1080));
        const Board board = boardOf(shotOf(drill), start);
        QCOMPARE(marked(board), 1);
        QVERIFY(board.at(100) != kUnanswered);

        QVERIFY(switchScreen(xrandrOutput_, {1024, 768}));
        const Layout small(QRect(0, 0, 1024, 768));
        const QImage shot = settled(drill, small, board, false);
        QVERIFY(!shot.isNull());
        QTRY_VERIFY(small.monitor().contains(boxesOf(drill).value(0)));
        sansu::test::saveScreenshot(shotOf(drill),
                                    shotName(QStringLiteral("screen-size-praise-1024x768")));
        QCOMPARE(boxesOf(drill).size(), 1);

        QVERIFY(
            runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_VERIFY_WITH_TIMEOUT(boxesOf(drill).isEmpty(), 3000);
        QTest::qWait(2500);  // past the pause after the praise
        QCOMPARE(drill.process().state(), QProcess::Running);
        QVERIFY(!settled(drill, small, board, false).isNull());
        QVERIFY(switchScreen(xrandrOutput_, {1920, 1080}));
        QTRY_VERIFY(screenIs({1920, 1080}));
    }

    // Three sizes one after the other faster than the window can follow: one layout, for the
    // last, drawn with --fit at the scale it gives.
    void aBurstOfChangesSettlesIntoOneLayout() {
        if (!screenIs({1920, 1080})) {
            QSKIP("needs a 1920x1080 screen");
        }
        Holder modes(QStringLiteral(SANSU_OFFER_MODES),
                     {QStringLiteral("1366x768"), QStringLiteral("1024x768")});
        QVERIFY(modes.waitUntilReady());
        xrandrOutput_ = modes.firstLine();
        const QStringList arguments{QString(), QString::fromLatin1(sansu::app::kFitOption)};
        const QRect monitor = QGuiApplication::primaryScreen()->geometry();
        sansu::platform::QtPlatform platform(QStringLiteral("t"), sansu::window::messageFont());
        sansu::window::Form1 form(platform, sansu::app::designScaleFor(monitor, arguments));
        sansu::drill::RunController run(form, platform);
        run.Load(monitor);
        form.showFullScreenOnItsMonitor();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        sansu::app::MonitorFollower follower(form, platform, arguments);
        QSignalSpy followed(&follower, &sansu::app::MonitorFollower::followed);

        // Without a turn of the event loop in between: the window hears of all three at once.
        for (const QSize size : {QSize(1024, 768), QSize(1920, 1080), QSize(1366, 768)}) {
            QVERIFY(switchScreen(xrandrOutput_, size));
        }
        QTRY_COMPARE(followed.count(), 1);
        QTest::qWait(3 * sansu::app::MonitorFollower::kSettleMs);
        QCOMPARE(followed.count(), 1);
        const QRect last(0, 0, 1366, 768);
        QCOMPARE(followed.at(0).at(0).toRect(), last);
        QCOMPARE(form.designScale().factor(), sansu::window::designScale(last.size(), true));
        QVERIFY(form.designScale().factor() > 1);
        QTRY_COMPARE(form.geometry(), last);
        QVERIFY(switchScreen(xrandrOutput_, {1920, 1080}));
        QTRY_VERIFY(screenIs({1920, 1080}));
    }

    // Two monitors side by side, named as a laptop's panel and a monitor plugged into it are;
    // the primary role moves to the other one, then the primary monitor is taken away.
    void followsTheMonitors() {
        if (!screenIs({3200, 1080})) {
            QSKIP("needs a 3200x1080 screen");
        }
        const QString setMonitors = QStringLiteral(SANSU_SET_MONITORS);
        Holder laptopLeft(setMonitors, {QStringLiteral("eDP-1=1280x1024+0+0"),
                                        QStringLiteral("HDMI-1=1920x1080+1280+0*")});
        QVERIFY(laptopLeft.waitUntilReady());
        const QRect right(1280, 0, 1920, 1080);
        QTRY_COMPARE(QGuiApplication::primaryScreen()->geometry(), right);
        DrillProcess drill(binary(), withoutLeakScan());
        drill.setArguments({atTheFirstCentimetres()});
        QVERIFY(drill.start());
        QVERIFY(drill.waitForWindow());
        QCOMPARE(drill.windowArea(), right);
        QVERIFY(drill.click(QStringLiteral("Command1")));
        QTest::qWait(300);
        QVERIFY(drill.click(QStringLiteral("Label3")));
        QVERIFY(drill.click(QStringLiteral("Command3(0)")));
        QTest::qWait(1600);
        const Layout start(right);
        const QImage first = settled(drill, start, std::nullopt, true);
        QVERIFY(!first.isNull());
        const Board board = boardOf(first, start);
        QCOMPARE(marked(board), 1);
        const QImage work = first.copy(start.place(QStringLiteral("Picture2")));

        Holder primaryMoved(setMonitors, {QStringLiteral("eDP-1=1280x1024+0+0*"),
                                          QStringLiteral("HDMI-1=1920x1080+1280+0")});
        QVERIFY(primaryMoved.waitUntilReady());
        const Layout left(QRect(0, 0, 1280, 1024));
        const QImage moved = settled(drill, left, board, true);
        QVERIFY(!moved.isNull());
        sansu::test::saveScreenshot(moved,
                                    shotName(QStringLiteral("screen-monitors-primary-moved")));
        QCOMPARE(moved.copy(left.place(QStringLiteral("Picture2"))), work);

        Holder primaryDeleted(setMonitors, {QStringLiteral("HDMI-1=1920x1080+1280+0")});
        QVERIFY(primaryDeleted.waitUntilReady());
        const QImage back = settled(drill, start, board, true);
        QVERIFY(!back.isNull());
        sansu::test::saveScreenshot(back,
                                    shotName(QStringLiteral("screen-monitors-primary-deleted")));
        QCOMPARE(back.copy(start.place(QStringLiteral("Picture2"))), work);
    }

  private:
    // Waits until the drill covers the layout's monitor and shows what it should there, and
    // the picture holds still; then checks it and returns it, or a null image. The exit
    // button, the answer buttons when `answersShown`, and all 100 cells lie on the monitor
    // where the layout puts them; the cells in the colours of `board` when given.
    QImage settled(const DrillProcess& drill, const Layout& layout,
                   const std::optional<Board>& board, bool answersShown) {
        const QRect monitor = layout.monitor();
        const QRect exit = layout.place(QStringLiteral("Command2"));
        const QPoint exitFace(exit.left() + 6, exit.bottom() - 8);
        QImage shot;
        const bool there = QTest::qWaitFor(
            [&] {
                if (drill.windowAreaNow() != monitor) {
                    return false;
                }
                shot = shotOf(drill);
                return shot.size() == monitor.size() && shot.pixelColor(exitFace) == kExitFace &&
                       shot.pixelColor(layout.cell(1).center()) ==
                           (board ? board->at(1) : kUnanswered);
            },
            5000);
        if (!there) {
            const QRect area = drill.windowAreaNow();
            qWarning("the drill never covered %d,%d %dx%d as laid out; its window: %d,%d %dx%d",
                     monitor.x(), monitor.y(), monitor.width(), monitor.height(), area.x(),
                     area.y(), area.width(), area.height());
            sansu::test::saveScreenshot(shotOf(drill),
                                        shotName(QStringLiteral("screen-not-settled")));
            return {};
        }
        // Past the settling of any change still coming.
        QTest::qWait(2 * sansu::app::MonitorFollower::kSettleMs);
        shot = shotOf(drill);
        const QRect screen(QPoint(0, 0), monitor.size());
        bool ok = screen.contains(exit) && shot.pixelColor(exitFace) == kExitFace;
        for (int i = 0; ok && answersShown && i < sansu::window::kChoices; ++i) {
            const QRect answer = layout.place(sansu::window::designName("Command3", i));
            ok = screen.contains(answer) &&
                 shot.pixelColor(answer.left() + 6, answer.center().y()) == kAnswerFace;
            if (!ok) {
                qWarning("answer button %d is not where it belongs", i);
            }
        }
        for (int k = 1; ok && k <= sansu::window::kProgressCells; ++k) {
            const QRect cell = layout.cell(k);
            ok =
                screen.contains(cell) && (!board || shot.pixelColor(cell.center()) == board->at(k));
            if (!ok) {
                qWarning("cell %d is not where it belongs or lost its mark", k);
            }
        }
        return ok ? shot : QImage();
    }

    // Where the drill's other windows, its praise box, lie on the screen.
    static QList<QRect> boxesOf(DrillProcess& drill) {
        QList<QRect> boxes;
        const auto found =
            runTool(QStringLiteral("xdotool"),
                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--pid"), QString::number(drill.process().processId())},
                    1000);
        for (const QByteArray& id : found.value_or(QByteArray()).trimmed().split('\n')) {
            if (!id.isEmpty() && id.toUInt() != drill.window()) {
                const auto geometry = runTool(QStringLiteral("xdotool"),
                                              {QStringLiteral("getwindowgeometry"),
                                               QStringLiteral("--shell"), QString::fromLatin1(id)});
                QHash<QByteArray, int> v;
                for (const QByteArray& line : geometry.value_or(QByteArray()).split('\n')) {
                    if (const qsizetype eq = line.indexOf('='); eq > 0) {
                        v.insert(line.left(eq), line.mid(eq + 1).toInt());
                    }
                }
                boxes << QRect(v.value("X"), v.value("Y"), v.value("WIDTH"), v.value("HEIGHT"));
            }
        }
        return boxes;
    }

    QProcess openbox_;
    QSize startSize_;
    QString xrandrOutput_;  // the output xrandr switches, once a test has offered it modes
};

QTEST_MAIN(TestRealScreenChanges)
#include "test_real_screen_changes.moc"
