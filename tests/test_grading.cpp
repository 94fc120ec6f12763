// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// Grading on virtual time: what the question strip and the question's cell show, for how
// long, and when the next question comes; which number counts as right; the board against
// score and questionCount over a played run; clicks that come before a question is set up.
#include <QStringList>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "support/controls.h"
#include "support/drill_fixture.h"
#include "support/posed_question.h"

using namespace sansu::test::controls;

using sansu::test::DrillFixture;
using sansu::test::PosedQuestion;
using sansu::test::poseQuestion;

namespace {

// The expected strip texts, matched exactly. kStoryWrong names the answer 8, so it fits just the
// question that poseQuestion sets up, whose three buttons show 7, 8 and 9.
const QString kRight = QStringLiteral("せいかい！");
const QString kWrong = QStringLiteral("あれれ！ちがうよ");
const QString kRightAfterMiss = QStringLiteral("せいかい！ つぎも がんばろう。");
const QString kStoryWrong = QStringLiteral("あれれ！ざんねん　こたえは 8 だよ");
// Red is a right answer, grey one that was answered but not counted, and blue a cell not yet
// graded.
const QColor& kRed = sansu::test::kRightCell;
const QColor& kGrey = sansu::test::kNotCountedCell;
const QColor& kBlue = sansu::test::kUnansweredCell;

// Counts 0 to 9 are questions 1 to 10, the Counting category, where the answer is held in operandA
// and not in expectedAnswer.
bool comparesOperandA(int count) {
    return count >= 0 && count <= 9;
}

// Pause(ms) ends at the first tick strictly after ms; on virtual time that is ms + 1.
qint64 span(std::initializer_list<int> pauses) {
    // Each pause adds its own extra millisecond, so {900, 1000} gives 901 + 1001 = 1902, not 1901.
    // An empty list gives 0.
    qint64 total = 0;
    for (const int ms : pauses) {
        total += ms + 1;
    }
    return total;
}

// "text|colour|ms": the strip shows `text` and the cell `colour` through these pauses;
// no pauses: a state that lasts no time, such as the one the next question starts from.
QString segment(const QString& text, const QColor& colour, std::initializer_list<int> pauses) {
    // Must build the same format as StripAndCell::segments(), since the tests compare the two as
    // strings. The empty list gives a segment ending in "|0".
    return QStringLiteral("%1|%2|%3").arg(text, colour.name()).arg(span(pauses));
}

// What the question strip and one cell show, sampled at every event processing and
// folded into "text|colour|ms" segments. Segments no one could see (no time passes) are
// left out, except the last: the state in which the next question is asked.
class StripAndCell {
  public:
    // `alsoEachTime` runs at every sample, for checks of the moment.
    StripAndCell(DrillFixture& f, int cell, std::function<void()> alsoEachTime = {})
        : f_(f), cell_(cell), alsoEachTime_(std::move(alsoEachTime)) {
        // Takes over the platform's event hook, so a test that uses this class must not set
        // another one while it lives; further checks go in through alsoEachTime.
        f_.platform.setEventHook([this] {
            sample();
            if (alsoEachTime_) {
                alsoEachTime_();
            }
        });
    }
    // The hook captures `this`, so it must be gone before the object is.
    ~StripAndCell() { f_.platform.setEventHook({}); }
    // A copy would leave the hook pointing at the first object, and the destructor of either one
    // would remove it.
    StripAndCell(const StripAndCell&) = delete;
    StripAndCell& operator=(const StripAndCell&) = delete;

    // A state lasts until the next sample begins, and the last one until `end`. Samples at 0 and
    // 1001 with an end of 1001 give one segment of 1001 ms and a final one of 0 ms.
    [[nodiscard]] QStringList segments(qint64 end) const {
        QStringList out;
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            const qint64 until = i + 1 < samples_.size() ? samples_[i + 1].at : end;
            const bool last = i + 1 == samples_.size();
            // The last segment is kept even at zero length because expected timelines finish with
            // the state the next question starts from.
            if (until > samples_[i].at || last) {
                out << QStringLiteral("%1|%2|%3")
                           .arg(samples_[i].text, samples_[i].colour)
                           .arg(until - samples_[i].at);
            }
        }
        return out;
    }

  private:
    struct Sample {
        qint64 at;
        QString text;
        QString colour;
    };
    // Stores an entry just when the text or the colour differs from the previous one, so a long
    // pause with many events stays a single sample, dated at the event that first saw the state.
    void sample() {
        const QString text = questionStrip(*f_.form)->caption();
        const QString colour = f_.cellColour(cell_).name();
        if (samples_.empty() || samples_.back().text != text || samples_.back().colour != colour) {
            samples_.push_back({f_.platform.now(), text, colour});
        }
    }

    DrillFixture& f_;
    int cell_;
    std::function<void()> alsoEachTime_;
    std::vector<Sample> samples_;
};

// Adds up the third field. This relies on the texts themselves containing no '|'.
qint64 totalOf(const QStringList& timeline) {
    qint64 total = 0;
    for (const QString& s : timeline) {
        total += s.section(QLatin1Char('|'), 2, 2).toLongLong();
    }
    return total;
}

// While a verdict is shown the three choices must stay visible, disabled and still labelled 7, 8
// and 9. For the fourth button just the disabled state is checked, not its visibility.
bool answerButtonsHeld(const DrillFixture& f) {
    for (int i = 0; i < 3; ++i) {
        const auto* button = answerButton(*f.form, i);
        if (!button->isVisible() || button->isEnabled() ||
            button->text() != QString::number(7 + i)) {
            return false;
        }
    }
    return !answerButton(*f.form, 3)->isEnabled();
}

// Boxes and marks are both checked, so a diagram that is half hidden counts as not hidden.
bool bondDiagramHidden(const DrillFixture& f) {
    for (int i = 0; i < 3; ++i) {
        if (bondBox(*f.form, i)->isVisible() || bondMark(*f.form, i)->isVisible()) {
            return false;
        }
    }
    return true;
}

}  // namespace

class TestGrading : public QObject {
    Q_OBJECT
  private slots:
    // One row per variant, verdict and place in the category.
    void verdictTimeline_data() {
        QTest::addColumn<int>("count");   // questionCount before the answer
        QTest::addColumn<int>("missed");  // formulaMissed before the answer
        QTest::addColumn<bool>("right");
        QTest::addColumn<QStringList>("timeline");
        QTest::addColumn<int>("scoreGain");
        QTest::addColumn<int>("missedAfter");

        // Fixes the order and types of the seven values in one place; it must match the columns
        // declared above.
        const auto row = [](const char* name, int count, int missed, bool right,
                            const QStringList& timeline, int gain, int missedAfter) {
            QTest::newRow(name) << count << missed << right << timeline << gain << missedAfter;
        };
        const QString none;
        // Plain categories ignore formulaMissed and leave it as it is.
        row("plain right, question 1", 0, 0, true,
            {segment(kRight, kRed, {1000}), segment(none, kRed, {})}, 1, 0);
        // A question's place in its category is count % 10 + 1. Count 87 gives place 8, the last
        // one without an extra wait.
        row("plain right, question 88, eighth of its category", 87, 1, true,
            {segment(kRight, kRed, {1000}), segment(none, kRed, {})}, 1, 1);
        // The ninth question waits 900 and then 1000. Nothing visible changes between the two
        // pauses, so they fold into one segment of 1902 ms.
        row("plain right, question 9", 8, 1, true,
            {segment(kRight, kRed, {900, 1000}), segment(none, kRed, {})}, 1, 1);
        row("plain right, question 30", 29, 0, true,
            {segment(kRight, kRed, {900, 1000}), segment(none, kRed, {})}, 1, 0);
        row("plain wrong, question 11", 10, 0, false,
            {segment(kWrong, kBlue, {1200}), segment(none, kGrey, {})}, 0, 0);
        row("plain wrong, question 58, eighth of its category", 57, 1, false,
            {segment(kWrong, kBlue, {1200}), segment(none, kGrey, {})}, 0, 1);
        // The cell stays blue for the first 1201 ms and turns grey for the extra 1001 ms while the
        // verdict remains, hence two segments with the same text.
        row("plain wrong, question 79", 78, 1, false,
            {segment(kWrong, kBlue, {1200}), segment(kWrong, kGrey, {1000}),
             segment(none, kGrey, {})},
            0, 1);
        row("plain wrong, question 70", 69, 0, false,
            {segment(kWrong, kBlue, {1200}), segment(kWrong, kGrey, {1000}),
             segment(none, kGrey, {})},
            0, 0);

        row("story right, question 31", 30, 0, true,
            {segment(kRight, kRed, {1000}), segment(none, kRed, {})}, 1, 0);
        row("story right, question 49", 48, 0, true,
            {segment(kRight, kRed, {900, 1000}), segment(none, kRed, {})}, 1, 0);
        // In the story categories a missed formula costs the point: the right answer gets a
        // different text, a grey cell and no gain, and formulaMissed goes back to 0.
        row("story right after a missed formula, question 48", 47, 1, true,
            {segment(kRightAfterMiss, kBlue, {1200}), segment(none, kGrey, {})}, 0, 0);
        row("story right after a missed formula, question 40", 39, 1, true,
            {segment(kRightAfterMiss, kBlue, {1200}), segment(kRightAfterMiss, kGrey, {1200}),
             segment(none, kGrey, {})},
            0, 0);
        row("story wrong, question 38", 37, 0, false,
            {segment(kStoryWrong, kBlue, {1200}), segment(none, kGrey, {})}, 0, 0);
        // The extra wait after a wrong story answer is 1200, not 1000, so the verdict shows for
        // 2402 ms in total.
        row("story wrong after a missed formula, question 50", 49, 1, false,
            {segment(kStoryWrong, kBlue, {1200}), segment(kStoryWrong, kGrey, {1200}),
             segment(none, kGrey, {})},
            0, 0);

        row("last category right, question 91", 90, 0, true,
            {segment(kRight, kRed, {1000}), segment(none, kRed, {})}, 1, 0);
        row("last category right, question 98", 97, 1, true,
            {segment(kRight, kRed, {1000}), segment(none, kRed, {})}, 1, 1);
        // The last category clears the strip before its extra pause, so the 901 ms belong to the
        // segment with empty text. In the other categories the verdict stays up through both
        // pauses.
        row("last category right, question 99", 98, 0, true,
            {segment(kRight, kRed, {1000}), segment(none, kRed, {900})}, 1, 0);
        row("last category wrong, question 96", 95, 0, false,
            {segment(kWrong, kBlue, {1200}), segment(none, kGrey, {})}, 0, 0);
        row("last category wrong, question 99", 98, 1, false,
            {segment(kWrong, kBlue, {1200}), segment(none, kGrey, {1000})}, 0, 1);
    }
    void verdictTimeline() {
        QFETCH(int, count);
        QFETCH(int, missed);
        QFETCH(bool, right);
        QFETCH(QStringList, timeline);
        QFETCH(int, scoreGain);
        QFETCH(int, missedAfter);

        DrillFixture f;
        poseQuestion(f, count, comparesOperandA(count), missed);
        // Switched on for all variants, so that the final check can tell the story categories,
        // which hide the diagram, from the others, which leave it alone.
        f.form->showBondDiagram(true);
        const int scoreBefore = f.state().score;
        // The first field of the first expected segment is the verdict text. The hook below checks
        // the buttons just while the strip shows it, as they change once the next question is
        // prepared.
        const QString verdict = timeline.first().section(QLatin1Char('|'), 0, 0);
        // A failed check inside the hook could not end the test function, so the result is
        // gathered here and verified after the click.
        bool buttonsHeld = true;
        StripAndCell strip(f, count + 1, [&] {
            if (questionStrip(*f.form)->caption() == verdict) {
                buttonsHeld = buttonsHeld && answerButtonsHeld(f);
            }
        });

        const qint64 start = f.platform.now();
        f.click(answerButton(*f.form,
                             right ? PosedQuestion::kRightButton : PosedQuestion::kWrongButton));
        const qint64 end = f.platform.now();

        QCOMPARE(strip.segments(end), timeline);
        // The segment lengths add up to the time from the first sample to the end. Equality with
        // the click's duration therefore also shows that sampling began at the moment of the
        // click.
        QCOMPARE(end - start, totalOf(timeline));
        QVERIFY2(buttonsHeld, "answer buttons changed while the verdict was shown");

        QCOMPARE(f.state().questionCount, count + 1);
        QCOMPARE(f.state().score, scoreBefore + scoreGain);
        // Grading may colour the answered question's cell and no other.
        QCOMPARE(f.colouredCells(), 1);
        QCOMPARE(f.state().formulaMissed, missedAfter);
        QVERIFY(f.run->questionReady());  // the next question was asked
        // Counts 30 to 49 are questions 31 to 50, the two story categories.
        const bool story = count >= 30 && count <= 49;
        QCOMPARE(bondDiagramHidden(f), story);
    }

    // Only the ninth and tenth question of each category wait longer; the wrong answer's
    // extra wait is longer in the story categories.
    void extraPauseFallsOnTheLastTwoOfEachCategory_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("right");
        QTest::addColumn<qint64>("total");
        // `first` is the question count at the start of a category. Places 8, 9 and 10 of the
        // category starting at 30 are counts 37, 38 and 39, that is questions 38 to 40.
        for (int first = 0; first < 100; first += 10) {
            const bool story = first == 30 || first == 40;
            const bool last = first == 90;
            for (int place = 8; place <= 10; ++place) {
                const int count = first + place - 1;
                if (count == 99) {
                    continue;  // the hundredth answer ends the run
                }
                // Place 8 is included as the neighbour that must not wait longer: 1001 ms against
                // 1902 ms for a right answer at places 9 and 10.
                const bool extra = place > 8;
                QTest::addRow("question %d right", count + 1)
                    << count << true << (extra ? span({900, 1000}) : span({1000}));
                // At places 9 and 10 a wrong answer takes 1201 + 1201 = 2402 ms in a story
                // category and 1201 + 1001 = 2202 ms elsewhere.
                const int wrongExtra = story ? 1200 : 1000;
                QTest::addRow("question %d wrong%s", count + 1, last ? ", last category" : "")
                    << count << false << (extra ? span({1200, wrongExtra}) : span({1200}));
            }
        }
    }
    void extraPauseFallsOnTheLastTwoOfEachCategory() {
        QFETCH(int, count);
        QFETCH(bool, right);
        QFETCH(qint64, total);
        DrillFixture f;
        poseQuestion(f, count, comparesOperandA(count));
        const qint64 start = f.platform.now();
        f.click(answerButton(*f.form,
                             right ? PosedQuestion::kRightButton : PosedQuestion::kWrongButton));
        QCOMPARE(f.platform.now() - start, total);
        QCOMPARE(f.state().questionCount, count + 1);
    }

    // Grading reads the number on the clicked button and compares it with the answer
    // value: operandA in Counting, expectedAnswer elsewhere.
    void judgesTheNumberOnTheClickedButton_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("operandA");
        QTest::addColumn<int>("expectedAnswer");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<bool>("right");
        // The captions hold both operandA (6, at index 0) and expectedAnswer (16, at index 1).
        // Clicking 16 must count as wrong, which shows which of the two fields is used.
        const QStringList counting{QStringLiteral("6"), QStringLiteral("16"), QStringLiteral("7")};
        QTest::newRow("counting: operandA") << 0 << counting << 6 << 16 << 0 << true;
        QTest::newRow("counting: expectedAnswer is not consulted")
            << 0 << counting << 6 << 16 << 1 << false;
        // Count 9 is the last one that still compares operandA; from count 10 on expectedAnswer
        // decides, as the addition rows show.
        QTest::newRow("counting, question 10: operandA") << 9 << counting << 7 << 6 << 2 << true;
        const QStringList addition{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("10")};
        QTest::newRow("addition: expectedAnswer") << 10 << addition << 1 << 2 << 0 << true;
        QTest::newRow("addition: operandA is not consulted")
            << 10 << addition << 1 << 2 << 1 << false;
        // Two buttons carry the right number 5. Both must count as right, so the verdict cannot
        // depend on the position of the button.
        const QStringList twice{QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("6")};
        QTest::newRow("same number twice, first") << 20 << twice << 0 << 5 << 0 << true;
        QTest::newRow("same number twice, second") << 20 << twice << 0 << 5 << 1 << true;
        QTest::newRow("same number twice, the other") << 20 << twice << 0 << 5 << 2 << false;
        const QStringList grams{QStringLiteral("100"), QStringLiteral("1000"),
                                QStringLiteral("10")};
        QTest::newRow("grams") << 80 << grams << 0 << 1000 << 1 << true;
        // 100 is the beginning of 1000 as text, so this row fails if the caption is matched by
        // prefix and not by its whole value.
        QTest::newRow("grams, a tenth of it") << 80 << grams << 0 << 1000 << 0 << false;
        QTest::newRow("story") << 44 << addition << 1 << 2 << 0 << true;
        QTest::newRow("last category") << 93 << twice << 0 << 6 << 2 << true;
    }
    void judgesTheNumberOnTheClickedButton() {
        QFETCH(int, count);
        QFETCH(QStringList, captions);
        QFETCH(int, operandA);
        QFETCH(int, expectedAnswer);
        QFETCH(int, clicked);
        QFETCH(bool, right);
        DrillFixture f;
        poseQuestion(f, count, comparesOperandA(count));
        // Operands and captions are replaced after the question is posed, since they have to
        // override the values it sets up.
        f.state().operandA = operandA;
        f.state().expectedAnswer = expectedAnswer;
        for (int i = 0; i < 3; ++i) {
            answerButton(*f.form, i)->setText(captions.at(i));
        }
        f.click(answerButton(*f.form, clicked));
        // clickedAnswer keeps the index of the button, not its number: clicking 1000 in the grams
        // row stores 1.
        QCOMPARE(f.state().clickedAnswer, std::int16_t(clicked));
        QCOMPARE(f.cellColour(count + 1), right ? kRed : kGrey);
        QCOMPARE(f.state().score, right ? 1 : 0);
    }

    // A click in the moment the buttons are live again but the next question is not yet
    // set up counts for nothing: not for the question just graded, nor for the next.
    void clickBeforeTheNextQuestionIsDropped_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("button");  // the one clicked in that moment
        // The late click is tried on the old right button and on an old wrong one, since accepting
        // it would show up differently: as an extra point in one case, as a changed clickedAnswer
        // in the other.
        QTest::newRow("counting, the old right number") << 0 << PosedQuestion::kRightButton;
        QTest::newRow("counting, an old wrong number") << 0 << PosedQuestion::kWrongButton;
        QTest::newRow("subtraction, last of its category") << 29 << PosedQuestion::kRightButton;
        QTest::newRow("story") << 30 << PosedQuestion::kRightButton;
        QTest::newRow("last category, after its extra pause") << 98 << PosedQuestion::kRightButton;
    }
    void clickBeforeTheNextQuestionIsDropped() {
        QFETCH(int, count);
        QFETCH(int, button);
        DrillFixture f;
        poseQuestion(f, count, comparesOperandA(count));
        bool clicked = false;
        f.platform.setEventHook([&] {
            auto* target = answerButton(*f.form, button);
            // Recognises the short gap between two questions: the answer is already counted, the
            // button is visible and enabled again, the strip is empty, and the platform is not
            // inside a reseed.
            const bool commonEnd = f.state().questionCount == count + 1 && target->isVisible() &&
                                   target->isEnabled() &&
                                   questionStrip(*f.form)->caption().isEmpty() &&
                                   !f.platform.insideReseed();
            if (commonEnd && !clicked) {
                // Set before the click, because a click can process events and so enter this hook
                // again; otherwise it could click repeatedly.
                clicked = true;
                f.click(target);
            }
        });
        f.click(answerButton(*f.form, PosedQuestion::kRightButton));
        f.platform.setEventHook({});

        // Without this check the test would also pass if the gap never occurred and no late click
        // was made.
        QVERIFY2(clicked, "the buttons were never live before the next question");
        QCOMPARE(f.state().questionCount, count + 1);
        QCOMPARE(f.state().score, 1);
        QCOMPARE(f.colouredCells(), 1);
        // Still the index from the first click. In the row that clicks the wrong button late, this
        // shows that the dropped click was not even recorded.
        QCOMPARE(f.state().clickedAnswer, std::int16_t(PosedQuestion::kRightButton));
        QVERIFY(f.run->questionReady());
    }

    // Played by clicks: after every grading the board agrees with score and questionCount.
    void boardAgreesWithTheCountsThroughoutARun() {
        DrillFixture f;
        // Starts a real run, so the questions here come from the program itself and not from
        // poseQuestion.
        f.click(QStringLiteral("Command1"));
        int rightSoFar = 0;
        for (int n = 1; n <= 30; ++n) {
            // Read before the click, while questionCount is still n - 1. Question 10 thus has
            // count 9 and uses operandA, and question 11 uses expectedAnswer.
            const std::int32_t answer = comparesOperandA(f.state().questionCount)
                                            ? f.state().operandA
                                            : f.state().expectedAnswer;
            const int right = f.answerButtonShowing(answer);
            // A negative index would mean that no button shows the answer, and the click below
            // needs a valid one.
            QVERIFY(right >= 0);
            // Questions 2, 5, 8 and so on up to 29 are answered wrong, and 30 as well: 11 wrong
            // and 19 right, mixed so that the red cells and the coloured cells drift apart.
            const bool answerRight = n % 3 != 2 && n != 30;
            // The modulo keeps the wrong choice among buttons 0 to 2: if the answer is on button
            // 2, button 0 is clicked.
            f.click(answerButton(*f.form, answerRight ? right : (right + 1) % 3));
            rightSoFar += answerRight ? 1 : 0;

            QCOMPARE(f.state().questionCount, n);
            QCOMPARE(f.state().score, rightSoFar);
            // Red cells stand for the score, and coloured cells, red or grey, for the questions
            // answered. Checking both after each answer finds the first question at which the
            // board and the counts disagree.
            QCOMPARE(f.redCells(), f.state().score);
            QCOMPARE(f.colouredCells(), f.state().questionCount);
            QCOMPARE(f.cellColour(n), answerRight ? kRed : kGrey);
        }
    }
};

QTEST_MAIN(TestGrading)
#include "test_grading.moc"
