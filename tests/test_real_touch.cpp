// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own binary on a real X display, touched through Qt's own touch input: TUIO
// frames over UDP, which the tuiotouch plugin in the program turns into touch events. What
// counted is read off the screen: the board's cells and the answer buttons' captions.
#include <QElapsedTimer>
#include <QTest>
#include <csignal>
#include <map>
#include <memory>
#include <optional>

#include "support/controls.h"
#include "support/drill_process.h"
#include "support/real_window.h"
#include "support/tuio_fingers.h"

using sansu::test::DrillProcess;
using sansu::test::RealWindow;
using sansu::test::TuioFingers;

namespace {

// A finger's frames follow each other about this far apart, as a quick finger's do.
constexpr int kFrameMs = 30;
// Longer than a counted answer takes to turn its cell.
constexpr int kNothingCountedMs = 800;

const QPoint kBackground(40, 1000);  // the window itself, below the main panel

// An answer button's own number, drawn here on a copy of the window the program makes, to
// be told on the screen.
class AnswerCaptions {
  public:
    explicit AnswerCaptions(RealWindow& window) : window_(window) {
        window_.form.setAnswerButtonsEnabled(true);
        window_.form.showAnswerButtons(true);
    }

    // The numbers the three answer buttons show, enabled and unpressed; nothing while any
    // of them shows something else (a pressed face, a disabled one, none).
    std::optional<std::array<int, 3>> read(const QPoint& windowOnScreen) {
        std::array<int, 3> numbers{};
        for (int i = 0; i < 3; ++i) {
            const QWidget* button = sansu::test::controls::answerButton(window_.form, i);
            const QRect area(window_.placeOf(button) + windowOnScreen, button->size());
            const QImage shown =
                sansu::test::grabScreen(area).convertToFormat(QImage::Format_RGB32);
            const std::optional<int> number = match(i, shown);
            if (!number) {
                return std::nullopt;
            }
            numbers.at(i) = *number;
        }
        return numbers;
    }

  private:
    // Counting questions show numbers from 6 to 20.
    static constexpr int kLargest = 30;

    // Pixel by pixel inside the bevel, which the next button covers in part: the screen's
    // picture and a drawn one carry different colour spaces.
    static bool samePixels(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (int y = 2; y < a.height() - 2; ++y) {
            for (int x = 2; x < a.width() - 2; ++x) {
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }

    std::optional<int> match(int index, const QImage& shown) {
        for (int n = 0; n <= kLargest; ++n) {
            if (samePixels(drawn(index, n), shown)) {
                return n;
            }
        }
        return std::nullopt;
    }

    const QImage& drawn(int index, int number) {
        auto& image = drawn_[{index, number}];
        if (image.isNull()) {
            window_.form.setAnswerCaption(index, QString::number(number));
            // Into an opaque image, as into the window's backing store: text is blended
            // differently onto a transparent one.
            QWidget* button = sansu::test::controls::answerButton(window_.form, index);
            image = QImage(button->size(), QImage::Format_RGB32);
            button->render(&image);
        }
        return image;
    }

    RealWindow& window_;
    std::map<std::pair<int, int>, QImage> drawn_;
};

// A counting question on screen: its board cell, and the answer button that is right. Of
// the captions a, a + 1 and a + 10 the right one is a, the smallest.
struct Question {
    int cell = 0;
    int right = 0;
    // A wrong answer next to the right one, and which way it lies.
    [[nodiscard]] int neighbour() const { return right < 2 ? right + 1 : right - 1; }
};

}  // namespace

class TestRealTouch : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        SANSU_PREPARE_REAL_DISPLAY();
        QVERIFY2(sansu::test::runTool(QStringLiteral("xdotool"), {QStringLiteral("version")}),
                 "needs xdotool");
        const std::uint16_t port = sansu::test::freeUdpPort();
        QVERIFY(port != 0);
        fingers_ = std::make_unique<TuioFingers>(port);
        QVERIFY(fingers_->isOpen());
        QProcessEnvironment env = sansu::test::withoutLeakScan();
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                   QStringLiteral("tuiotouch:udp=%1").arg(port));
        drill_ = std::make_unique<DrillProcess>(QStringLiteral(SANSU_DRILL_BINARY), env);
        QVERIFY(drill_->start());
        QVERIFY(drill_->waitForWindow());
        // The plugin touches the focused window only.
        QTRY_COMPARE(
            sansu::test::runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")})
                .value_or("")
                .trimmed(),
            QByteArray::number(drill_->window()));
        layout_ = std::make_unique<RealWindow>();
        captions_ = std::make_unique<AnswerCaptions>(*layout_);
        since_.start();

        tap(QStringLiteral("Command1"));
        QVERIFY2(waitForQuestion(), "no question after a tap on the start button");
    }

    void cleanupTestCase() {
        if (drill_ != nullptr) {
            qInfo("touched for %lld ms", since_.elapsed());
            drill_->sendSignal(SIGTERM);
            QVERIFY(drill_->process().waitForFinished(5000));
            QCOMPARE(drill_->process().exitCode(), 0);
        }
    }

    // A case that failed half way leaves no finger down for the next.
    void cleanup() {
        if (fingers_ == nullptr) {
            return;
        }
        fingers_->liftAll();
        QVERIFY(fingers_->frame());
    }

    // Qt makes mouse events of the first finger only; a palm down first must not take them.
    void aTapCountsWhileAPalmRests_data() {
        QTest::addColumn<QString>("palm");  // a control, or "" for the window's background
        QTest::newRow("on the background") << QString();
        QTest::newRow("on the board") << QStringLiteral("Label4(100)");
    }
    void aTapCountsWhileAPalmRests() {
        QFETCH(QString, palm);
        const std::optional<Question> q = waitForQuestion();
        QVERIFY(q);
        const QPoint palmAt = palm.isEmpty() ? kBackground : centreOf(palm);
        fingers_->land(9, fraction(palmAt));
        QVERIFY(fingers_->frame());
        QTest::qWait(kFrameMs);

        tap(answer(q->right));
        QTRY_COMPARE(cellColour(q->cell), sansu::test::kRightCell);
        QVERIFY(waitForQuestion());
        fingers_->lift(9);
        QVERIFY(fingers_->frame());
        QTest::qWait(kNothingCountedMs);
        QCOMPARE(cellColour(q->cell + 1), sansu::test::kUnansweredCell);
    }

    // A finger that lands near an answer's edge and lifts 10 pixels on, over its neighbour,
    // answers where it landed.
    void aSlideWithinTheSlopCountsWhereItLanded_data() {
        QTest::addColumn<bool>("fromTheRightAnswer");
        QTest::newRow("from the right answer onto a wrong one") << true;
        QTest::newRow("from a wrong answer onto the right one") << false;
    }
    void aSlideWithinTheSlopCountsWhereItLanded() {
        QFETCH(bool, fromTheRightAnswer);
        const std::optional<Question> q = waitForQuestion();
        QVERIFY(q);
        const int from = fromTheRightAnswer ? q->right : q->neighbour();
        const int onto = fromTheRightAnswer ? q->neighbour() : q->right;
        const int down = onto > from ? 1 : -1;
        // 17 pixels from the middle of a button 41 high lies near its edge.
        const QPoint landed = centreOf(answer(from)) + QPoint(0, 17 * down);
        const QPoint lifted = landed + QPoint(0, 10 * down);
        QVERIFY(area(answer(onto)).contains(lifted));

        fingers_->land(1, fraction(landed));
        QVERIFY(fingers_->frame());
        for (const int step : {5, 10}) {
            QTest::qWait(kFrameMs);
            fingers_->moveTo(1, fraction(landed + QPoint(0, step * down)));
            QVERIFY(fingers_->frame());
        }
        QTest::qWait(kFrameMs);
        fingers_->lift(1);
        QVERIFY(fingers_->frame());
        QTRY_COMPARE(cellColour(q->cell),
                     fromTheRightAnswer ? sansu::test::kRightCell : sansu::test::kNotCountedCell);
        QVERIFY(waitForQuestion());
        QCOMPARE(cellColour(q->cell + 1), sansu::test::kUnansweredCell);
    }

    // A finger dragged 30 pixels is no tap: the question stays, and a tap then answers it.
    void aDragBeyondTheSlopCountsNothing() {
        const std::optional<Question> q = waitForQuestion();
        QVERIFY(q);
        const QPoint landed = centreOf(answer(q->right));
        fingers_->land(1, fraction(landed));
        QVERIFY(fingers_->frame());
        for (const int step : {10, 20, 30}) {
            QTest::qWait(kFrameMs);
            fingers_->moveTo(1, fraction(landed + QPoint(step, 0)));
            QVERIFY(fingers_->frame());
        }
        QTest::qWait(kFrameMs);
        fingers_->lift(1);
        QVERIFY(fingers_->frame());
        QTest::qWait(kNothingCountedMs);
        QCOMPARE(cellColour(q->cell), sansu::test::kUnansweredCell);

        tap(answer(q->right));
        QTRY_COMPARE(cellColour(q->cell), sansu::test::kRightCell);
        QVERIFY(waitForQuestion());
    }

    // Two fingers on two answers at once answer the question once, and not the next one.
    void twoFingersOnTwoAnswersAnswerOnce_data() {
        QTest::addColumn<bool>("together");
        QTest::newRow("lifted together") << true;
        QTest::newRow("the second lifted on the next question") << false;
    }
    void twoFingersOnTwoAnswersAnswerOnce() {
        QFETCH(bool, together);
        const std::optional<Question> q = waitForQuestion();
        QVERIFY(q);
        fingers_->land(1, fraction(centreOf(answer(q->right))))
            .land(2, fraction(centreOf(answer(q->neighbour()))));
        QVERIFY(fingers_->frame());
        QTest::qWait(kFrameMs);
        fingers_->lift(1);
        if (!together) {
            QVERIFY(fingers_->frame());
            QTRY_COMPARE(cellColour(q->cell), sansu::test::kRightCell);
            QVERIFY(waitForQuestion());  // the second finger still down, on its button
        }
        fingers_->lift(2);
        QVERIFY(fingers_->frame());

        QTRY_VERIFY(cellColour(q->cell) != sansu::test::kUnansweredCell);
        QVERIFY(waitForQuestion());
        QTest::qWait(kNothingCountedMs);
        QCOMPARE(cellColour(q->cell + 1), sansu::test::kUnansweredCell);
    }

    // Two taps closer than the double-click interval reveal the hint; one more hides it.
    void aDoubleTapOnTheHintLineTogglesOnce() {
        QVERIFY(waitForQuestion());
        QCOMPARE(hintPixels(), 0);
        tap(QStringLiteral("Label3"));
        tap(QStringLiteral("Label3"));
        QTest::qWait(kNothingCountedMs);  // beyond the double-click interval
        QVERIFY2(hintPixels() > 20, "the hint is not shown");
        tap(QStringLiteral("Label3"));
        QTRY_COMPARE(hintPixels(), 0);
    }

    // A finger held on an answer answers nothing while it rests and once when it lifts;
    // nothing pops up.
    void aLongPressIsOneTap() {
        const std::optional<Question> q = waitForQuestion();
        QVERIFY(q);
        fingers_->land(1, fraction(centreOf(answer(q->right))));
        QVERIFY(fingers_->frame());
        QTest::qWait(1200);  // longer than a press and hold
        QCOMPARE(cellColour(q->cell), sansu::test::kUnansweredCell);
        QCOMPARE(windowsOfTheDrill(), 1);
        fingers_->lift(1);
        QVERIFY(fingers_->frame());
        QTRY_COMPARE(cellColour(q->cell), sansu::test::kRightCell);
        QVERIFY(waitForQuestion());
        QCOMPARE(cellColour(q->cell + 1), sansu::test::kUnansweredCell);
        QCOMPARE(windowsOfTheDrill(), 1);
    }

  private:
    static QString answer(int index) { return sansu::window::designName("Command3", index); }

    // Where a control lies in the drill's window, as the program lays it out.
    [[nodiscard]] QRect area(const QString& control) const {
        return sansu::test::controls::areaIn(layout_->form, control);
    }
    [[nodiscard]] QPoint centreOf(const QString& control) const { return area(control).center(); }

    [[nodiscard]] QPointF fraction(QPoint inWindow) const {
        const QSize size = drill_->windowArea().size();
        return {static_cast<double>(inWindow.x()) / size.width(),
                static_cast<double>(inWindow.y()) / size.height()};
    }

    void tap(const QString& control) {
        fingers_->land(1, fraction(centreOf(control)));
        QVERIFY(fingers_->frame());
        QTest::qWait(kFrameMs);
        fingers_->lift(1);
        QVERIFY(fingers_->frame());
        QTest::qWait(kFrameMs);
    }

    // The question on screen once its answer buttons show numbers, enabled; the right one
    // is the smallest while the run is in its counting questions.
    std::optional<Question> waitForQuestion() {
        std::optional<std::array<int, 3>> numbers;
        if (!QTest::qWaitFor([&] { return (numbers = captions_->read(origin())).has_value(); },
                             5000)) {
            return std::nullopt;
        }
        Question q;
        q.cell = firstUnansweredCell();
        if (q.cell < 1 || q.cell > 10) {
            qWarning("question %d is no counting question", q.cell);
            return std::nullopt;
        }
        for (int i = 1; i < 3; ++i) {
            if (numbers->at(i) < numbers->at(q.right)) {
                q.right = i;
            }
        }
        return q;
    }

    [[nodiscard]] QPoint origin() const { return drill_->windowArea().topLeft(); }

    // Inside cell k, clear of its border.
    [[nodiscard]] QPoint insideCell(int k) const {
        return origin() + area(sansu::window::designName("Label4", k)).topLeft() + QPoint(8, 6);
    }

    [[nodiscard]] QColor cellColour(int k) const {
        return sansu::test::grabScreen(QRect(insideCell(k), QSize(1, 1))).pixelColor(0, 0);
    }

    [[nodiscard]] int firstUnansweredCell() const {
        const QImage screen = sansu::test::grabScreen();
        for (int k = 1; k <= sansu::window::kProgressCells; ++k) {
            if (screen.pixelColor(insideCell(k)) == sansu::test::kUnansweredCell) {
                return k;
            }
        }
        return 0;
    }

    [[nodiscard]] int hintPixels() const {
        const QImage line =
            sansu::test::grabScreen(area(QStringLiteral("Label3")).translated(origin()));
        return sansu::test::pixelsOf(line, line.rect(), sansu::test::kHintShown);
    }

    [[nodiscard]] int windowsOfTheDrill() const {
        const auto found = sansu::test::runTool(
            QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
             QString::number(drill_->process().processId())});
        return found ? static_cast<int>(found->trimmed().split('\n').size()) : 0;
    }

    std::unique_ptr<TuioFingers> fingers_;
    std::unique_ptr<DrillProcess> drill_;
    std::unique_ptr<RealWindow> layout_;
    std::unique_ptr<AnswerCaptions> captions_;
    QElapsedTimer since_;
};

QTEST_MAIN(TestRealTouch)
#include "test_real_touch.moc"
