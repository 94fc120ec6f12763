// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The waits and draws every routine relies on, on virtual time and on the real event loop.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <limits>
#include <vector>

#include "platform/qt_platform.h"
#include "platform/random_generator.h"
#include "platform/virtual_platform.h"
#include "platform/waits.h"
#include "support/cpu_time.h"

using sansu::platform::Draw;
using sansu::platform::Pause;
using sansu::platform::QtPlatform;
using sansu::platform::RandomGenerator;
using sansu::platform::VirtualPlatform;

namespace {

// A window that counts its paints and keeps the region each covered.
class PaintCounter final : public QWidget {
  public:
    // Large enough to hold all the rectangles the tests ask to repaint; Qt clips an update to the
    // widget, and an area outside would never show up in a paint.
    PaintCounter() { resize(200, 100); }
    // Shows it and lets its first frame pass.
    [[nodiscard]] bool shownAndSettled() {
        // Late paints of the first showing would be mistaken for the ones under test, so they get
        // 20 ms to arrive and are then forgotten. Returns false if the window was not exposed in
        // time, and the caller must check it.
        show();
        const bool exposed = QTest::qWaitForWindowExposed(this);
        QTest::qWait(20);
        paints.clear();
        return exposed;
    }
    // One entry per paint event, so the size is the number of frames and not of update calls.
    std::vector<QRegion> paints;

  protected:
    // Qt merges updates made before a paint into one event, whose region then covers them all.
    void paintEvent(QPaintEvent* event) override { paints.push_back(event->region()); }
};

}  // namespace

// The slots whose names begin with real use QtPlatform, with true time and Qt's event loop. The
// others use VirtualPlatform, where time and events are set by the test and results are exact, or
// the generator alone.
class TestPlatform : public QObject {
    Q_OBJECT
  private slots:
    void pauseEndsJustAfterItsTime_data() {
        QTest::addColumn<quint32>("startClock");
        QTest::addColumn<int>("ms");
        // Even a pause of zero must handle events once and end on a later tick, 1 ms on.
        QTest::newRow("zero") << 0U << 0;
        QTest::newRow("one") << 0U << 1;
        QTest::newRow("verdict") << 0U << 1000;
        QTest::newRow("final") << 0U << 2000;
        // The clock starts 501 ms before it wraps to 0, so a pause of 1200 ends with the clock
        // reading 700, below its start. A wait comparing plain clock values would go wrong here.
        QTest::newRow("wrap inside") << std::numeric_limits<quint32>::max() - 500U << 1200;
        QTest::newRow("wrap at start") << std::numeric_limits<quint32>::max() << 400;
        // 0x7FFFFF00 is 256 ms short of 0x80000000, where the clock turns negative if read as
        // signed, well inside the 900 ms.
        QTest::newRow("signed overflow of the clock") << 0x7FFFFF00U << 900;
    }
    void pauseEndsJustAfterItsTime() {
        QFETCH(quint32, startClock);
        QFETCH(int, ms);
        VirtualPlatform platform(startClock);
        const std::uint32_t before = platform.millisecondClock();
        QVERIFY(Pause(platform, ms));
        // The subtraction is unsigned and so works modulo 2^32: from 4294966795 to 700 it gives
        // 1201. Casting comes after it, to compare with ms.
        const auto elapsed = static_cast<std::int32_t>(platform.millisecondClock() - before);
        QVERIFY2(elapsed > ms, qPrintable(QString::number(elapsed)));
        QCOMPARE(elapsed, ms + 1);  // virtual time wastes nothing past the first later tick
        QVERIFY(platform.eventProcessings() >= 1);
    }

    void pauseHandlesEventsWhileItWaits() {
        VirtualPlatform platform;
        std::vector<std::int64_t> seen;
        // Each callback records the virtual time at which it really ran. 999 is the last
        // millisecond before the pause is due, so events must be handled right up to the end.
        platform.at(300, [&] { seen.push_back(platform.now()); });
        platform.at(999, [&] { seen.push_back(platform.now()); });
        QVERIFY(Pause(platform, 1000));
        QCOMPARE(seen, (std::vector<std::int64_t>{300, 999}));
    }

    void pauseReturnsAtOnceOnExit() {
        VirtualPlatform platform;
        platform.at(250, [&] { platform.requestExit(); });
        // False tells the caller to stop. The virtual clock must stand at 250, the moment of the
        // request, and not at the end of the 2000 ms.
        QVERIFY(!Pause(platform, 2000));
        QCOMPARE(platform.now(), std::int64_t{250});
        QCOMPARE(platform.exitRequests(), 1);
    }

    void reseedFromClockProcessesEventsAroundTheReseed() {
        VirtualPlatform platform;
        platform.setLocalSeconds(42);
        int insideReseed = 0;
        platform.setEventHook([&] { insideReseed += platform.insideReseed() ? 1 : 0; });
        // Starts at a value the clock is not set to, so that reading 42 afterwards proves the seed
        // was written.
        std::int32_t seed = -1;
        QVERIFY(sansu::platform::ReseedFromClock(platform, seed));
        QCOMPARE(seed, 42);
        QCOMPARE(platform.reseeds(), std::vector<std::int32_t>{42});
        QCOMPARE(platform.eventProcessings(), 2L);
        // Both processings, one before and one after the reseed, must report insideReseed; other
        // tests rely on this to place a click at either moment.
        QCOMPARE(insideReseed, 2);
        QVERIFY(sansu::platform::ProcessEvents(platform));
        QCOMPARE(insideReseed, 2);  // an ordinary processing afterwards is not part of it
    }

    void drawStaysInOneToK_data() {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("expected");
        // The largest float under 1, the top end of what the generator may return. It must give k
        // and not k + 1, even after the multiplication is rounded.
        const float justBelowOne = std::nextafter(1.0F, 0.0F);
        for (const int k : {1, 2, 3, 5, 8, 10}) {
            QTest::addRow("r=0 k=%d", k) << 0.0F << k << 1;
            QTest::addRow("r<1 k=%d", k) << justBelowOne << k << k;
        }
        // 0.5 × 3 is 1.5 and gives 2, while 0.33 × 3 is 0.99 and gives 1: the whole part plus one.
        QTest::newRow("half of three") << 0.5F << 3 << 2;
        QTest::newRow("just under a third of three") << 0.33F << 3 << 1;
        // Ties drawValue to Draw: a value made for 7 of 10 must come back as 7, or the scripted
        // tests would ask other questions than they claim.
        QTest::newRow("scripted value") << VirtualPlatform::drawValue(7, 10) << 10 << 7;
    }
    void drawStaysInOneToK() {
        QFETCH(float, r);
        QFETCH(int, k);
        QFETCH(int, expected);
        VirtualPlatform platform;
        platform.script(r);
        QCOMPARE(Draw(platform, k), expected);
    }

    void generatorValuesLieInUnitInterval() {
        RandomGenerator generator;
        for (int i = 0; i < 100000; ++i) {
            const float r = generator.next();
            // The upper bound is strict, because a value of exactly 1 would carry a draw past k.
            QVERIFY(r >= 0.0F && r < 1.0F);
        }
    }

    void reseedWithAUsedSeedDoesNotRepeat() {
        RandomGenerator generator;
        // Holds the generator by reference, so each call moves it on. Five values are compared,
        // since a single one could be equal by chance.
        const auto fiveValues = [&generator] {
            std::vector<float> v;
            v.reserve(5);
            for (int i = 0; i < 5; ++i) {
                v.push_back(generator.next());
            }
            return v;
        };
        generator.reseed(17);
        const std::vector<float> first = fiveValues();
        generator.next();  // a later moment
        generator.reseed(17);
        // Reseeding must mix the seed with the state already there. Seeds taken from the clock's
        // seconds come round again, and a plain restart would then repeat the same questions.
        QVERIFY(fiveValues() != first);

        // Same history, same values: runs can be replayed from their start state.
        RandomGenerator a(5);
        RandomGenerator b(5);
        a.reseed(3);
        b.reseed(3);
        QCOMPARE(a.next(), b.next());
    }

    // The real wait sleeps in the event loop, keeps handling events, and ends on time.
    void realPauseSleepsAndStaysResponsive_data() {
        QTest::addColumn<quint32>("clockOffset");
        QTest::newRow("ordinary") << 0U;
        // The offset lies 151 ms short of the 32-bit wrap, so the 400 ms pause carries the clock
        // past zero.
        QTest::newRow("clock wraps inside") << std::numeric_limits<quint32>::max() - 150U;
    }
    void realPauseSleepsAndStaysResponsive() {
        QFETCH(quint32, clockOffset);
        QtPlatform platform(QStringLiteral("t"), QFont(), clockOffset);
        bool timerFired = false;
        // Nothing but the pause runs an event loop before the check, so the timer can fire only if
        // the pause handles events.
        QTimer::singleShot(50, [&] { timerFired = true; });
        QElapsedTimer wall;
        wall.start();
        const double cpuBefore = sansu::test::processCpuSeconds();
        QVERIFY(Pause(platform, 400));
        const double cpu = sansu::test::processCpuSeconds() - cpuBefore;
        const qint64 elapsed = wall.elapsed();
        QVERIFY(timerFired);
        // The lower bound is the rule; the upper one leaves room for a busy machine.
        QVERIFY2(elapsed >= 400 && elapsed < 1000, qPrintable(QString::number(elapsed)));
        // Allows 5 % of the 0.4 s, that is 0.02 s of processor time. A loop polling the clock
        // without sleeping would use nearly all of the 0.4 s.
        QVERIFY2(cpu < 0.05 * 0.4, qPrintable(QString::number(cpu)));
    }

    // Handling pending events draws nothing; the next wait draws all they and the steps
    // between them changed, in one frame, whether it is a pause, a nested loop or the
    // program's own loop.
    void realRepaintsWaitForTheNextWait_data() {
        QTest::addColumn<QString>("wait");
        QTest::newRow("pause") << QStringLiteral("pause");
        QTest::newRow("event loop") << QStringLiteral("event loop");
    }
    void realRepaintsWaitForTheNextWait() {
        QFETCH(QString, wait);
        QtPlatform platform(QStringLiteral("t"), QFont());
        PaintCounter window;
        QVERIFY(window.shownAndSettled());
        window.update(0, 0, 10, 10);
        platform.processEvents();
        // Asked for from inside the handling too, as a click handler does.
        QTimer::singleShot(0, &window, [&window] { window.update(50, 50, 10, 10); });
        platform.processEvents();
        window.update(100, 0, 10, 10);
        platform.processEvents();
        // Three areas have been asked for and events handled three times, yet no frame may have
        // been drawn so far.
        QVERIFY(window.paints.empty());
        if (wait == QLatin1String("pause")) {
            QVERIFY(Pause(platform, 5));
        } else {
            // Here Qt's own loop does the waiting, without Pause, and must release the held paints
            // just the same.
            QTest::qWait(5);
        }
        // A single frame for all three updates; separate frames would let the steps between them
        // be seen. The checks below use contains, because the region may be larger than what was
        // asked for.
        QCOMPARE(window.paints.size(), std::size_t{1});
        const QRegion painted = window.paints.front();
        QVERIFY(painted.contains(QRect(0, 0, 10, 10)));
        QVERIFY(painted.contains(QRect(50, 50, 10, 10)));
        QVERIFY(painted.contains(QRect(100, 0, 10, 10)));
    }

    // A loop that sleeps inside the handling, as a message box does, paints what is asked for
    // meanwhile.
    void realNestedLoopInsideTheHandlingPaints() {
        QtPlatform platform(QStringLiteral("t"), QFont());
        PaintCounter window;
        QVERIFY(window.shownAndSettled());
        std::vector<QRegion> paintsInsideTheLoop;
        std::size_t paintsAfterALaterStep = 0;
        // Runs from within platform.processEvents below, so the loop started here is nested in the
        // handling that otherwise holds paints back.
        QTimer::singleShot(0, &window, [&] {
            QEventLoop loop;
            QTimer::singleShot(5, &window, [&window] { window.update(50, 50, 10, 10); });
            // Leaves about 25 ms after the update at 5 ms for its paint to arrive before the loop
            // ends.
            QTimer::singleShot(30, &loop, &QEventLoop::quit);
            loop.exec();
            // A copy taken at once, so that paints after the loop cannot pass for ones made inside
            // it.
            paintsInsideTheLoop = window.paints;
            // A step after the loop, inside the same handling, is held again.
            window.update(100, 0, 10, 10);
            platform.processEvents();
            paintsAfterALaterStep = window.paints.size();
        });
        platform.processEvents();
        QCOMPARE(paintsInsideTheLoop.size(), std::size_t{1});
        QVERIFY(paintsInsideTheLoop.front().contains(QRect(50, 50, 10, 10)));
        // Still one: the update made after the loop was held although events were handled again.
        QCOMPARE(paintsAfterALaterStep, std::size_t{1});
        QVERIFY(Pause(platform, 5));
        QCOMPARE(window.paints.size(), std::size_t{2});
        QVERIFY(window.paints.back().contains(QRect(100, 0, 10, 10)));
    }

    void realExitEndsTheWaitAtOnce() {
        QtPlatform platform(QStringLiteral("t"), QFont());
        QTimer::singleShot(30, [&] { platform.requestExit(); });
        QElapsedTimer wall;
        wall.start();
        // The request must wake a wait that is already sleeping; a pause that looked for it only
        // when its time was up would take the full 5 s.
        QVERIFY(!Pause(platform, 5000));
        QVERIFY(wall.elapsed() < 1000);
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
