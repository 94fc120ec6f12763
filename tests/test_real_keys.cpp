// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own binary played from outside by keys alone, through the X server as a
// keyboard or a switch sends them: a whole run of 100 questions, a run on one switch with
// the focus moving by itself, and the praise at the end closed by Enter. What the test
// knows of the run it reads off the screen: where the focus ring is, and the board.
#include <QHash>
#include <QSet>
#include <QTest>
#include <csignal>
#include <random>

#include "support/drill_process.h"
#include "support/real_window.h"
#include "support/starting_points.h"

using sansu::test::DrillProcess;
using sansu::test::grabScreen;
using sansu::test::runTool;
using sansu::test::withoutLeakScan;

namespace {

const QColor kRing(0, 0, 0);
constexpr int kRingPixels = 3;  // at the design's own size
const QColor kUnanswered(0x80, 0x80, 0xFF);
const QColor kRight(0xFF, 0, 0);
const QColor kNotCounted(0x80, 0x80, 0x80);

bool key(const QString& name) {
    return runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), name}).has_value();
}

// The windows the process has mapped: the drill's, and the praise while it is open.
int mappedWindows(DrillProcess& drill) {
    const auto found =
        runTool(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                 QString::number(drill.process().processId())},
                1000);
    return found ? static_cast<int>(found->trimmed().split('\n').size()) : 0;
}

// Where the drill's controls and cells lie on the screen, looked up once.
class Screen {
  public:
    explicit Screen(const DrillProcess& drill) {
        QStringList names{QStringLiteral("Command1"), QStringLiteral("Command2"),
                          QStringLiteral("Label8"), QStringLiteral("Picture3")};
        for (int i = 0; i < 3; ++i) {
            names << QStringLiteral("Command3(%1)").arg(i) << QStringLiteral("Command4(%1)").arg(i);
        }
        for (const QString& name : names) {
            boxes_.insert(name, drill.onScreen(name));
        }
        const QPoint board = boxes_.value(QStringLiteral("Picture3")).topLeft();
        for (int k = 1; k <= 100; ++k) {
            cells_.at(k) = drill.onScreen(QStringLiteral("Label4(%1)").arg(k)).center() - board;
        }
    }

    [[nodiscard]] QRect box(const QString& name) const { return boxes_.value(name); }
    [[nodiscard]] QStringList stops() const {
        QStringList names = boxes_.keys();
        names.removeAll(QStringLiteral("Picture3"));
        return names;
    }

    // Whether the focus ring lies along the edges of the box: every pixel of the band black.
    [[nodiscard]] bool ringOn(const QString& name) const {
        const QRect box = boxes_.value(name);
        const QImage shot = grabScreen(box);
        const QRect inner =
            shot.rect().adjusted(kRingPixels, kRingPixels, -kRingPixels, -kRingPixels);
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (!inner.contains(x, y) && shot.pixelColor(x, y) != kRing) {
                    return false;
                }
            }
        }
        return true;
    }

    // The control the ring is on, or nothing.
    [[nodiscard]] QString ringedStop() const {
        for (const QString& name : stops()) {
            if (ringOn(name)) {
                return name;
            }
        }
        return {};
    }

    // Waits until the ring is on `name` and stays there `holdMs`: the run has settled.
    [[nodiscard]] bool waitForRing(const QString& name, int timeoutMs, int holdMs = 0) const {
        QElapsedTimer since;
        since.start();
        qint64 onSince = -1;
        while (since.elapsed() < timeoutMs) {
            if (!ringOn(name)) {
                onSince = -1;
            } else {
                onSince = onSince < 0 ? since.elapsed() : onSince;
                if (since.elapsed() - onSince >= holdMs) {
                    return true;
                }
            }
            QTest::qWait(20);
        }
        return false;
    }

    // Cells answered, right or not; -1 when a cell shows a colour no cell may have.
    [[nodiscard]] int markedCells() const {
        const QImage board = grabScreen(boxes_.value(QStringLiteral("Picture3")));
        int marked = 0;
        for (int k = 1; k <= 100; ++k) {
            const QColor c = board.pixelColor(cells_.at(k));
            if (c == kRight || c == kNotCounted) {
                ++marked;
            } else if (c != kUnanswered) {
                return -1;
            }
        }
        return marked;
    }

  private:
    QHash<QString, QRect> boxes_;
    std::array<QPoint, 101> cells_{};
};

QString answer(int i) {
    return QStringLiteral("Command3(%1)").arg(i);
}
QString formula(int i) {
    return QStringLiteral("Command4(%1)").arg(i);
}

}  // namespace

class TestRealKeys : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        SANSU_PREPARE_REAL_DISPLAY();
        QVERIFY2(runTool(QStringLiteral("xdotool"), {QStringLiteral("version")}), "needs xdotool");
    }

    // Keys alone from the start button to the praise: the ring on the first button of every
    // question, the story problems' formulas tried in turn until the right one brings the
    // answers, each answer marking exactly its own cell; Enter closes the praise and the
    // board stays.
    void aWholeRunByKeysAlone() {
        DrillProcess drill(QStringLiteral(SANSU_DRILL_BINARY), withoutLeakScan());
        QVERIFY(drill.start());
        QVERIFY(drill.waitForWindow());
        const Screen screen(drill);
        QElapsedTimer run;
        run.start();
        QVERIFY(key(QStringLiteral("space")));
        std::mt19937 random(20261222);
        std::uniform_int_distribution<int> anyAnswer(0, 2);
        int wrongFormulas = 0;
        for (int q = 1; q <= 100; ++q) {
            const QString at = QStringLiteral("question %1: ").arg(q);
            const bool story = q > 30 && q <= 50;
            const QString first = story ? formula(0) : answer(0);
            // Held a while: the buttons the verdict gave back are hidden again at once.
            QVERIFY2(screen.waitForRing(first, 10000, 100), qPrintable(at + "no ring on " + first));
            QCOMPARE(screen.markedCells(), q - 1);
            for (int pick = 0; story; ++pick) {
                QVERIFY2(pick < 3, qPrintable(at + "no formula brought the answers"));
                QVERIFY(key(QStringLiteral("space")));
                // A wrong pick gives the focus back after a short recheck; the right one
                // holds it through the reveal, then hands it to the first answer.
                QTest::qWait(500);
                QElapsedTimer since;
                since.start();
                bool right = false;
                bool wrong = false;
                while (!right && !wrong && since.elapsed() < 5000) {
                    right = screen.ringOn(answer(0));
                    wrong = !right && screen.ringOn(formula(pick));
                    QTest::qWait(20);
                }
                QVERIFY2(right || wrong, qPrintable(at + "the ring never came back"));
                if (right) {
                    break;
                }
                ++wrongFormulas;
                QVERIFY(key(QStringLiteral("Down")));
                QVERIFY2(screen.waitForRing(formula(pick + 1), 3000),
                         qPrintable(at + "Down did not reach the next formula"));
            }
            const int choice = anyAnswer(random);
            for (int i = 1; i <= choice; ++i) {
                QVERIFY(key(QStringLiteral("Down")));
                QVERIFY2(screen.waitForRing(answer(i), 3000),
                         qPrintable(at + "Down did not reach " + answer(i)));
            }
            QCOMPARE(screen.markedCells(), q - 1);  // moving the focus answers nothing
            QVERIFY(key(q % 2 == 0 ? QStringLiteral("Return") : QStringLiteral("space")));
            QVERIFY2(QTest::qWaitFor([&] { return screen.markedCells() == q; }, 5000),
                     qPrintable(at + "the cell was never marked"));
        }

        QVERIFY2(QTest::qWaitFor([&] { return mappedWindows(drill) == 2; }, 8000),
                 "no praise after the hundredth answer");
        QTest::qWait(300);
        sansu::test::saveScreenshot(grabScreen(), QStringLiteral("keys-praise"));
        QVERIFY(key(QStringLiteral("Return")));
        QVERIFY2(QTest::qWaitFor([&] { return mappedWindows(drill) == 1; }, 3000),
                 "Enter did not close the praise");
        QTest::qWait(2500);  // past the pause after the praise
        QCOMPARE(screen.markedCells(), 100);
        QCOMPARE(drill.process().state(), QProcess::Running);
        QCOMPARE(mappedWindows(drill), 1);
        sansu::test::saveScreenshot(grabScreen(), QStringLiteral("keys-after-the-run"));
        QVERIFY2(wrongFormulas > 0, "no story problem met a wrong formula");
        qInfo("100 questions by keys in %lld s, %d wrong formulas picked", run.elapsed() / 1000,
              wrongFormulas);

        drill.sendSignal(SIGTERM);
        QVERIFY(drill.process().waitForFinished(5000));
        QCOMPARE(drill.process().exitCode(), 0);
    }

    // One switch that sends Space, pressed at random moments while the focus moves on by
    // itself: the run goes on question after question and never ends by the switch.
    void aRunOnOneSwitch() {
        DrillProcess drill(QStringLiteral(SANSU_DRILL_BINARY), withoutLeakScan());
        drill.setArguments({QStringLiteral("--scan=0.2")});
        QVERIFY(drill.start());
        QVERIFY(drill.waitForWindow());
        const Screen screen(drill);
        // Before the first question the ring rests on the start button, with no key pressed.
        QVERIFY(screen.waitForRing(QStringLiteral("Command1"), 3000, 1000));
        QElapsedTimer run;
        run.start();
        QVERIFY(key(QStringLiteral("space")));

        // Left alone, the ring walks the answers and the hint line and round again, past the
        // exit button.
        QStringList walk;
        QElapsedTimer watching;
        watching.start();
        while (walk.size() < 6 && watching.elapsed() < 5000) {
            const QString at = screen.ringedStop();
            if (!at.isEmpty() && (walk.isEmpty() || walk.constLast() != at)) {
                walk << at;
            }
            QTest::qWait(20);
        }
        QCOMPARE(walk, (QStringList{answer(0), answer(1), answer(2), QStringLiteral("Label8"),
                                    answer(0), answer(1)}));

        // Then the switch at random moments.
        std::mt19937 random(20261223);
        std::uniform_int_distribution<int> pause(30, 600);
        QSet<QString> ringed;  // where the ring was seen between the presses
        int presses = 0;
        int marked = 0;
        while ((marked = screen.markedCells()) >= 0 && marked < 50 && run.elapsed() < 300000) {
            QVERIFY(key(QStringLiteral("space")));
            ++presses;
            QElapsedTimer paused;
            paused.start();
            for (const int ms = pause(random); paused.elapsed() < ms;) {
                ringed << screen.ringedStop();
                QTest::qWait(20);
            }
        }
        QVERIFY2(marked >= 50,
                 qPrintable(
                     QStringLiteral("%1 questions in %2 s").arg(marked).arg(run.elapsed() / 1000)));
        QCOMPARE(drill.process().state(), QProcess::Running);
        QCOMPARE(mappedWindows(drill), 1);
        QVERIFY2(!ringed.contains(QStringLiteral("Command2")), "the scan reached the exit button");
        QVERIFY2(!ringed.contains(QStringLiteral("Command1")), "the scan went back to the start");
        // Only Space was pressed: the ring on a later formula means the scan took it there.
        QVERIFY(ringed.contains(formula(1)) || ringed.contains(formula(2)));
        qInfo("%d questions on one switch in %lld s, %d presses", marked, run.elapsed() / 1000,
              presses);

        drill.sendSignal(SIGTERM);
        QVERIFY(drill.process().waitForFinished(5000));
        QCOMPARE(drill.process().exitCode(), 0);
    }

    // The praise at the end of a run: Escape leaves it open, Enter closes it like OK, and
    // the drill stays with its board.
    void enterClosesThePraiseAndEscapeDoesNot() {
        DrillProcess drill(QStringLiteral(SANSU_DRILL_STARTING_AT_BINARY), withoutLeakScan());
        drill.setArguments({sansu::test::atTheLastQuestion()});
        QVERIFY(drill.start());
        QVERIFY(drill.waitForWindow());
        const Screen screen(drill);
        QVERIFY(key(QStringLiteral("space")));
        QVERIFY(screen.waitForRing(answer(0), 5000));
        QVERIFY(key(QStringLiteral("space")));
        QVERIFY2(QTest::qWaitFor([&] { return mappedWindows(drill) == 2; }, 6000), "no praise");
        QTest::qWait(300);
        QVERIFY(key(QStringLiteral("Escape")));
        QTest::qWait(500);
        QCOMPARE(mappedWindows(drill), 2);
        QVERIFY(key(QStringLiteral("Return")));
        QVERIFY2(QTest::qWaitFor([&] { return mappedWindows(drill) == 1; }, 3000),
                 "Enter did not close the praise");
        QTest::qWait(2500);
        QCOMPARE(drill.process().state(), QProcess::Running);
        QCOMPARE(screen.markedCells(), 1);
        // Nothing is left to answer: the focus waits on the hidden answer, and Tab finds the
        // hint line, not the exit button.
        QVERIFY(!screen.ringOn(answer(0)) && !screen.ringOn(QStringLiteral("Command2")));
        QVERIFY(key(QStringLiteral("Tab")));
        QVERIFY(screen.waitForRing(QStringLiteral("Label8"), 3000));
        QVERIFY(key(QStringLiteral("space")));
        QVERIFY(key(QStringLiteral("Escape")));
        QTest::qWait(300);
        QCOMPARE(drill.process().state(), QProcess::Running);

        drill.sendSignal(SIGTERM);
        QVERIFY(drill.process().waitForFinished(5000));
        QCOMPARE(drill.process().exitCode(), 0);
    }
};

QTEST_MAIN(TestRealKeys)
#include "test_real_keys.moc"
