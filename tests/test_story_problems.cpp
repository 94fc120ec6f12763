// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The candy story problems: the story and its formula buttons, the formula step with its
// recheck wait and bond diagram reveal, the answers it offers, and how grading treats a
// question whose formula was missed.
#include <QSet>
#include <QTest>
#include <map>

#include "support/controls.h"
#include "support/drill_fixture.h"

using namespace sansu::test::controls;

using sansu::platform::VirtualPlatform;
using sansu::test::DrillFixture;

namespace {

constexpr int kAdditionCount = 30;     // questionCount of the first received-candy story
constexpr int kSubtractionCount = 40;  // ... and of the first eaten-candy story

const QString kRecheck = QStringLiteral(" よーく　問題を　見てみよう。大きい数だよ。");
const QString kAskForAnswer = QStringLiteral(" こたえ は いくつかな。");

// The draws of one story question, in the order they are made.
struct StoryDraws {
    // The defaults give the eaten story 5 - 2 with answer 3; with kAdditionCount the same numbers
    // give 5 + 2 with answer 7. Some callers fill the fields by position, so their order matters.
    int count = kSubtractionCount;
    int n = 5;
    int m = 2;
    int formulaArrangement = 1;
    int answerArrangement = 1;
};

// Scripts the draws and asks the question with the start button.
void ask(DrillFixture& f, const StoryDraws& d) {
    // The story adds 2 to its first draw when candies are received and 3 when they are eaten, so N
    // runs from 3 to 5 or from 4 to 6. This undoes that: N = 6 eaten needs a draw of 3. An n
    // outside the range would ask for a draw outside 1 to 3.
    const int nOffset = d.count < kSubtractionCount ? 2 : 3;
    // The order must match the order in which the program draws. A question that stops at its
    // formula buttons uses the first three; the answer arrangement is drawn once the right formula
    // has been picked.
    f.platform.script({VirtualPlatform::drawValue(d.n - nOffset, 3),
                       VirtualPlatform::drawValue(d.m, 3),
                       VirtualPlatform::drawValue(d.formulaArrangement, 3),
                       VirtualPlatform::drawValue(d.answerArrangement, 3)});
    f.state().questionCount = d.count;
    f.click(QStringLiteral("Command1"));
}

QStringList captions(const auto& controls) {
    QStringList texts;
    for (int i = 0; i < 3; ++i) {
        // Controls with a caption() are read through it, the others through text(). Because the
        // parameter is auto, the branch that does not fit the type is discarded and need not
        // compile.
        if constexpr (requires { controls.at(i)->caption(); }) {
            texts << controls.at(i)->caption();
        } else {
            texts << controls.at(i)->text();
        }
    }
    return texts;
}

// isVisible() is also false for a child of a hidden window, so this says nothing about the
// controls once the form has been hidden.
bool anyVisible(const auto& controls) {
    for (int i = 0; i < 3; ++i) {
        if (controls.at(i)->isVisible()) {
            return true;
        }
    }
    return false;
}

bool anyEnabled(const auto& controls) {
    for (int i = 0; i < 3; ++i) {
        if (controls.at(i)->isEnabled()) {
            return true;
        }
    }
    return false;
}

// Steps one or two places on from the right button, modulo 3, so it cannot land on it: with the
// right one at 2, nth 0 gives 0 and nth 1 gives 1. nth must not be negative, as -1 % 2 is -1 and
// would give the right button.
int wrongFormula(const DrillFixture& f, int nth) {
    return (f.run->state().correctFormula + 1 + nth % 2) % 3;
}

void clickFormula(DrillFixture& f, int index) {
    f.click(formulaButton(*f.form, index));
}

}  // namespace

class TestStoryProblems : public QObject {
    Q_OBJECT
  private slots:
    // From the story to the answer buttons, for every formula arrangement of both stories.
    void storyQuestionFromStoryToAnswers_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("formulaArrangement");
        QTest::addColumn<int>("answerArrangement");
        QTest::addColumn<QString>("story");
        QTest::addColumn<QStringList>("formulas");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("explanation");
        // The bond lists the whole, then its two parts. When candies are received the whole is the
        // unknown; when they are eaten the whole is N and the last part, what is left, is the
        // unknown.
        QTest::addColumn<QStringList>("bond");
        // With E the right answer, arrangement 1 shows E, E+1, E-1, arrangement 2 shows E+1, E,
        // E-1 and arrangement 3 shows E+1, E-1, E. The right one is at index arrangement - 1: 5 +
        // 3 with arrangement 2 gives 9, 8, 7.
        QTest::addColumn<QStringList>("answers");

        const QString addHint = QStringLiteral(
            "さいしょ あった アメ に もらった アメ を あわせる ときは たしざんだね。");
        const QString subHint =
            QStringLiteral("さいしょ あった アメ から たべてしまう ときは ひきざんだね。");
        QTest::newRow("received, arrangement 1")
            << kAdditionCount << 3 << 1 << 1 << 1
            << QStringLiteral(
                   "アメ が 3 コ あります。\rまた 1 コ　もらう　なんこ に なるかな。"
                   "\r\rしき は どれかな。")
            << QStringList{"3 - 1 = ", "1 - 3 = ", "3 + 1 = "} << 2 << addHint
            << QStringLiteral("そうだね。さいしょの 3 に 1 もらったから3 + 1 = だね。")
            << QStringList{"?", "3", "1"} << QStringList{"4", "5", "3"};
        QTest::newRow("received, arrangement 2")
            << kAdditionCount << 5 << 3 << 2 << 2
            << QStringLiteral(
                   "アメ が 5 コ あります。\rまた 3 コ　もらう　なんこ に なるかな。"
                   "\r\rしき は どれかな。")
            << QStringList{"3 - 5 = ", "5 - 3 = ", "5 + 3 = "} << 2 << addHint
            << QStringLiteral("そうだね。さいしょの 5 に 3 もらったから5 + 3 = だね。")
            << QStringList{"?", "5", "3"} << QStringList{"9", "8", "7"};
        // N = M: the two minus buttons read alike, and neither is the right one.
        QTest::newRow("received, arrangement 3, equal numbers")
            << kAdditionCount << 3 << 3 << 3 << 3
            << QStringLiteral(
                   "アメ が 3 コ あります。\rまた 3 コ　もらう　なんこ に なるかな。"
                   "\r\rしき は どれかな。")
            << QStringList{"3 - 3 = ", "3 + 3 = ", "3 - 3 = "} << 1 << addHint
            << QStringLiteral("そうだね。さいしょの 3 に 3 もらったから3 + 3 = だね。")
            << QStringList{"?", "3", "3"} << QStringList{"7", "5", "6"};
        // In the eaten rows the right formula sits at index 0, 1 and 2 for arrangements 1, 2 and
        // 3; in the received rows it is at 2, 2 and 1.
        QTest::newRow("eaten, arrangement 1")
            << kSubtractionCount << 6 << 1 << 1 << 1
            << QStringLiteral(
                   "アメ が 6 コ あります。\r1 コ　たべると　なんこ に なるかな。"
                   "\r\rしき は どれかな。")
            << QStringList{"6 - 1 = ", "1 - 6 = ", "6 + 1 = "} << 0 << subHint
            << QStringLiteral("そうだね。さいしょの 6 からたべたから6 - 1 = だね。")
            << QStringList{"6", "1", "?"} << QStringList{"5", "6", "4"};
        // 4 - 3 = 1 is the lowest answer the draws allow, so its lower neighbour is 0 and not
        // below.
        QTest::newRow("eaten, arrangement 2, smallest answer")
            << kSubtractionCount << 4 << 3 << 2 << 3
            << QStringLiteral(
                   "アメ が 4 コ あります。\r3 コ　たべると　なんこ に なるかな。"
                   "\r\rしき は どれかな。")
            << QStringList{"3 - 4 = ", "4 - 3 = ", "4 + 3 = "} << 1 << subHint
            << QStringLiteral("そうだね。さいしょの 4 からたべたから4 - 3 = だね。")
            << QStringList{"4", "3", "?"} << QStringList{"2", "0", "1"};
        QTest::newRow("eaten, arrangement 3")
            << kSubtractionCount << 5 << 2 << 3 << 2
            << QStringLiteral(
                   "アメ が 5 コ あります。\r2 コ　たべると　なんこ に なるかな。"
                   "\r\rしき は どれかな。")
            << QStringList{"2 - 5 = ", "5 + 2 = ", "5 - 2 = "} << 2 << subHint
            << QStringLiteral("そうだね。さいしょの 5 からたべたから5 - 2 = だね。")
            << QStringList{"5", "2", "?"} << QStringList{"4", "3", "2"};
    }
    void storyQuestionFromStoryToAnswers() {
        QFETCH(int, count);
        QFETCH(int, n);
        QFETCH(int, m);
        QFETCH(int, formulaArrangement);
        QFETCH(int, answerArrangement);
        QFETCH(QString, story);
        QFETCH(QStringList, formulas);
        QFETCH(int, right);
        QFETCH(QString, hint);
        QFETCH(QString, explanation);
        QFETCH(QStringList, bond);
        QFETCH(QStringList, answers);
        DrillFixture f;
        auto& form = *f.form;
        for (int i = 0; i < 3; ++i) {
            // Leftovers from an earlier question are faked here; without them, the empty captions
            // checked below could just be the initial ones.
            bondBox(form, i)->setCaption(QStringLiteral("old"));
            unitCaption(form, i)->setCaption(QStringLiteral("old"));
        }
        ask(f, {count, n, m, formulaArrangement, answerArrangement});

        QCOMPARE(questionStrip(form)->caption(), story);
        QCOMPARE(captions(formulaButtons(form)), formulas);
        QCOMPARE(f.state().correctFormula, right);
        QCOMPARE(hintLine(form)->caption(), hint);
        QCOMPARE(captions(unitCaptionLabels(form)), QStringList({"", "", ""}));
        QCOMPARE(captions(bondBoxes(form)), QStringList({"", "", ""}));
        for (auto* button : formulaButtons(form)) {
            QVERIFY(button->isVisible() && button->isEnabled());
        }
        QVERIFY(!anyVisible(answerButtons(form)));
        QVERIFY(!anyVisible(bondBoxes(form)));

        // The click returns after the whole reveal has played on virtual time, so the checks below
        // see its final state.
        clickFormula(f, right);
        QCOMPARE(hintLine(form)->caption(), explanation + "\r\r" + kAskForAnswer);
        QCOMPARE(captions(bondBoxes(form)), bond);
        QCOMPARE(captions(answerButtons(form)), answers);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(answerButton(form, i)->isVisible() && answerButton(form, i)->isEnabled());
            QVERIFY(bondBox(form, i)->isVisible() && bondMark(form, i)->isVisible());
            QVERIFY(formulaButton(form, i)->isVisible() && !formulaButton(form, i)->isEnabled());
        }
        QCOMPARE(f.state().formulaMissed, 0);
        QVERIFY(f.platform.scriptEmpty());
    }

    // The reveal on virtual time: each box fills after its pause, and nothing of the
    // formula step can be clicked meanwhile.
    void revealFillsTheDiagramOnItsTimeline_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("received") << kAdditionCount;
        QTest::newRow("eaten") << kSubtractionCount;
    }
    void revealFillsTheDiagramOnItsTimeline() {
        QFETCH(int, count);
        DrillFixture f;
        auto& form = *f.form;
        ask(f, {.count = count});
        std::array<std::int64_t, 3> filledAt{-1, -1, -1};
        bool formulaButtonLive = false;
        bool answersEarly = false;
        const std::int64_t start = f.platform.now();
        // The click blocks until the reveal is over, so the form is sampled from the platform's
        // events during it. The hook holds references to locals and is removed as soon as the
        // click returns.
        f.platform.setEventHook([&] {
            for (int i = 0; i < 3; ++i) {
                if (filledAt.at(i) < 0 && !bondBox(form, i)->caption().isEmpty()) {
                    filledAt.at(i) = f.platform.now() - start;
                }
            }
            formulaButtonLive = formulaButtonLive || anyEnabled(formulaButtons(form));
            answersEarly = answersEarly || anyVisible(answerButtons(form));
        });
        clickFormula(f, f.state().correctFormula);
        const std::int64_t answersAt = f.platform.now() - start;
        f.platform.setEventHook({});

        // The pauses are 400, 600, 600 and 400 ms, added up from the click. Each must have fully
        // passed, and the overruns of the pauses so far may come to 10 ms together: for the first
        // box 401 to 410 pass, 400 and 411 do not.
        const auto about = [](std::int64_t at, std::int64_t ms) {
            return at > ms && at <= ms + 10;
        };
        QVERIFY2(about(filledAt[0], 400), qPrintable(QString::number(filledAt[0])));
        QVERIFY2(about(filledAt[1], 1000), qPrintable(QString::number(filledAt[1])));
        QVERIFY2(about(filledAt[2], 1600), qPrintable(QString::number(filledAt[2])));
        QVERIFY2(about(answersAt, 2000), qPrintable(QString::number(answersAt)));
        QVERIFY(!formulaButtonLive);
        QVERIFY(!answersEarly);
        QVERIFY(anyVisible(answerButtons(form)));
        QVERIFY(!anyEnabled(formulaButtons(form)));
    }

    // Wrong picks before the right one, then a right or a wrong number.
    void missedFormulaCountsAsNotCorrect_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("wrongPicks");
        QTest::addColumn<bool>("rightNumber");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QColor>("cell");
        QTest::addColumn<int>("score");
        const QString again = QStringLiteral("せいかい！ つぎも がんばろう。");
        // Default draws: N = 5, M = 2.
        const QString wrongSub = QStringLiteral("あれれ！ざんねん　こたえは 3 だよ");
        const QString wrongAdd = QStringLiteral("あれれ！ざんねん　こたえは 7 だよ");
        // The point and the right-answer colour need both a formula found at the first pick and
        // the right number. Missed formulas do not add up: three misses end as one does.
        QTest::newRow("eaten, no miss, right")
            << kSubtractionCount << 0 << true << QStringLiteral("せいかい！")
            << sansu::test::kRightCell << 1;
        QTest::newRow("eaten, one miss, right")
            << kSubtractionCount << 1 << true << again << sansu::test::kNotCountedCell << 0;
        QTest::newRow("eaten, three misses, right")
            << kSubtractionCount << 3 << true << again << sansu::test::kNotCountedCell << 0;
        QTest::newRow("eaten, no miss, wrong")
            << kSubtractionCount << 0 << false << wrongSub << sansu::test::kNotCountedCell << 0;
        QTest::newRow("eaten, one miss, wrong")
            << kSubtractionCount << 1 << false << wrongSub << sansu::test::kNotCountedCell << 0;
        QTest::newRow("received, two misses, right")
            << kAdditionCount << 2 << true << again << sansu::test::kNotCountedCell << 0;
        QTest::newRow("received, no miss, wrong")
            << kAdditionCount << 0 << false << wrongAdd << sansu::test::kNotCountedCell << 0;
    }
    void missedFormulaCountsAsNotCorrect() {
        QFETCH(int, count);
        QFETCH(int, wrongPicks);
        QFETCH(bool, rightNumber);
        QFETCH(QString, verdict);
        QFETCH(QColor, cell);
        QFETCH(int, score);
        DrillFixture f;
        auto& form = *f.form;
        ask(f, {.count = count});
        const int right = f.state().correctFormula;

        for (int pick = 0; pick < wrongPicks; ++pick) {
            // A click on the right formula during the recheck wait must not start the reveal.
            bool liveDuringWait = true;
            // Set before the click, because the click does not return until the recheck wait is
            // over; 200 ms lands inside that wait of more than 400. liveDuringWait begins as true,
            // so a callback that did not run would fail the test.
            f.platform.after(200, [&] {
                liveDuringWait = anyEnabled(formulaButtons(form));
                clickFormula(f, right);
            });
            const std::int64_t start = f.platform.now();
            clickFormula(f, wrongFormula(f, pick));
            QVERIFY(!liveDuringWait);
            QVERIFY(f.platform.now() - start > 400);
            // The state is a flag, not a count: it is still 1 after the second and third miss.
            QCOMPARE(f.state().formulaMissed, 1);
            QCOMPARE(hintLine(form)->caption(), kRecheck);
            QVERIFY(!anyVisible(answerButtons(form)));
            QVERIFY(!anyVisible(bondBoxes(form)));
            for (auto* button : formulaButtons(form)) {
                QVERIFY(button->isVisible() && button->isEnabled());
            }
        }

        clickFormula(f, right);
        QCOMPARE(f.state().formulaMissed, wrongPicks > 0 ? 1 : 0);
        // Read before the answer is clicked, since that click moves on to the next question. E + 1
        // is among the three answers offered, so it serves as the wrong number.
        const std::int32_t e = f.state().expectedAnswer;
        const int answer = f.answerButtonShowing(rightNumber ? e : e + 1);
        QVERIFY(answer >= 0);
        QString shown;
        // The verdict stands on the strip during the pause after the answer; by the time the click
        // returns, the next question has replaced it. It is therefore read 100 ms into the pause.
        f.platform.after(100, [&] { shown = questionStrip(form)->caption(); });
        f.click(answerButton(form, answer));

        QCOMPARE(shown, verdict);
        // Cells are numbered from 1 and counts from 0, so the question asked at count 40 colours
        // cell 41.
        QCOMPARE(f.cellColour(count + 1), cell);
        QCOMPARE(f.state().score, score);
        QCOMPARE(f.state().questionCount, count + 1);
        QCOMPARE(f.state().formulaMissed, 0);
        QVERIFY(!anyVisible(bondBoxes(form)));
        QVERIFY(!anyVisible(bondMarks(form)));
    }

    // All twenty story questions with misses and wrong numbers mixed in: the next question
    // never starts with a missed formula left over, the diagram is gone after each grading,
    // and the board agrees with what was clicked.
    void everyStoryQuestionStartsClean() {
        DrillFixture f(QSize(1920, 1080), 0, 7);
        auto& form = *f.form;
        std::map<int, int> missedWhenAsked;  // by questionCount
        // questionReady() tells an asking reseed from the one before the answers. The hook can run
        // several times in one reseed, so |= keeps a miss seen at any of them, and operator[]
        // enters a count even when nothing was missed, which the size check below relies on.
        f.platform.setEventHook([&] {
            // An Ask routine's reseed: the next question is being set up.
            if (f.platform.insideReseed() && !f.run->questionReady()) {
                missedWhenAsked[f.state().questionCount] |= f.state().formulaMissed;
            }
        });
        f.state().questionCount = kAdditionCount;
        f.click(QStringLiteral("Command1"));
        int expectedScore = 0;
        for (int q = 0; q < 20; ++q) {
            // Misses fall on q = 1, 4, 7, 10, 13, 16, 19 and wrong numbers on 3, 7, 11, 15, 19. As
            // 7 and 19 are both, ten questions are spoiled and ten score. The steps of 3 and 4
            // bring in every mix: neither, miss, wrong number, both.
            const bool miss = q % 3 == 1;
            const bool rightNumber = q % 4 != 3;
            if (miss) {
                clickFormula(f, wrongFormula(f, q));
            }
            clickFormula(f, f.state().correctFormula);
            const int answer =
                f.answerButtonShowing(f.state().expectedAnswer + (rightNumber ? 0 : 1));
            QVERIFY(answer >= 0);
            expectedScore += !miss && rightNumber ? 1 : 0;
            f.click(answerButton(form, answer));

            QCOMPARE(f.state().questionCount, kAdditionCount + q + 1);
            QVERIFY(!anyVisible(bondBoxes(form)));
            QVERIFY(!anyVisible(bondMarks(form)));
            // Story questions run from count 30 to 49. After the last one the count is 50, so the
            // formula buttons are not expected any more.
            if (f.state().questionCount < kSubtractionCount + 10) {
                QVERIFY(anyEnabled(formulaButtons(form)) && anyVisible(formulaButtons(form)));
                QCOMPARE(captions(bondBoxes(form)), QStringList({"", "", ""}));
            }
        }
        f.platform.setEventHook({});
        // The twenty stories and the first question after them.
        QCOMPARE(missedWhenAsked.size(), std::size_t(21));
        for (const auto& [count, missed] : missedWhenAsked) {
            QVERIFY2(missed == 0, qPrintable(QString::number(count)));
        }
        QCOMPARE(f.state().score, expectedScore);
        QCOMPARE(f.redCells(), expectedScore);
        QCOMPARE(f.cellsOfColour(sansu::test::kNotCountedCell), 20 - expectedScore);
    }

    // Every draw of both stories offers E and its two neighbours, none of them negative.
    void answersAreNeverNegative_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("answerArrangement");
        QTest::addColumn<int>("expected");
        for (const int count : {kAdditionCount, kSubtractionCount}) {
            const bool received = count == kAdditionCount;
            for (int draw = 1; draw <= 3; ++draw) {
                // The same offsets as in ask(): N is 3 to 5 when received, 4 to 6 when eaten. With
                // M from 1 to 3 and three arrangements this makes 54 rows, with answers from 1 (4
                // - 3) to 8 (5 + 3).
                const int n = draw + (received ? 2 : 3);
                for (int m = 1; m <= 3; ++m) {
                    for (int arrangement = 1; arrangement <= 3; ++arrangement) {
                        QTest::addRow("%s N=%d M=%d answers %d", received ? "received" : "eaten", n,
                                      m, arrangement)
                            << count << n << m << arrangement << (received ? n + m : n - m);
                    }
                }
            }
        }
    }
    void answersAreNeverNegative() {
        QFETCH(int, count);
        QFETCH(int, n);
        QFETCH(int, m);
        QFETCH(int, answerArrangement);
        QFETCH(int, expected);
        DrillFixture f;
        ask(f, {count, n, m, 1, answerArrangement});
        QCOMPARE(f.state().expectedAnswer, expected);
        clickFormula(f, f.state().correctFormula);
        QSet<int> shown;
        for (int i = 0; i < 3; ++i) {
            bool isNumber = false;
            const int value = answerButton(*f.form, i)->text().toInt(&isNumber);
            // toInt() returns 0 for a text that is no number, which would pass the check for
            // negatives, so the flag is tested first.
            QVERIFY(isNumber);
            QVERIFY2(value >= 0, qPrintable(answerButton(*f.form, i)->text()));
            shown.insert(value);
        }
        // A set drops duplicates, so two equal buttons would leave fewer than three values and
        // fail here.
        QCOMPARE(shown, QSet<int>({expected - 1, expected, expected + 1}));
        QCOMPARE(f.answerButtonShowing(expected) + 1, answerArrangement);
    }

    // A formula click while the next story is still being set up (its buttons shown, the
    // old captions and right index still in place) must not count for either question.
    void formulaClickDuringTheAskReseedIsDropped_data() {
        QTest::addColumn<bool>("staleRight");
        QTest::newRow("the old right formula") << true;
        QTest::newRow("an old wrong formula") << false;
    }
    void formulaClickDuringTheAskReseedIsDropped() {
        QFETCH(bool, staleRight);
        DrillFixture f;
        auto& form = *f.form;
        ask(f, {.count = kSubtractionCount, .n = 6, .m = 1});
        clickFormula(f, f.state().correctFormula);
        // The old question 6 - 1 has its right formula at index 0, so the wrong one picked is 1.
        // In the next question, 4 - 3 with arrangement 2, index 1 is right. If the click got
        // through, the old right index would count as a miss and the old wrong one would start the
        // reveal.
        const int staleIndex = staleRight ? f.state().correctFormula : wrongFormula(f, 0);

        // Draws 1, 3 and 2 make N = 1 + 3 = 4, M = 3 and formula arrangement 2. They are scripted
        // ahead of the answer click, which asks this question before it returns.
        f.platform.script({VirtualPlatform::drawValue(1, 3), VirtualPlatform::drawValue(3, 3),
                           VirtualPlatform::drawValue(2, 3)});
        bool clicked = false;
        bool buttonLive = false;
        f.platform.setEventHook([&] {
            if (!clicked && f.platform.insideReseed() && !f.run->questionReady()) {
                // Set before the click, so that events processed inside it do not click again.
                clicked = true;
                auto* button = formulaButton(form, staleIndex);
                buttonLive = button->isVisible() && button->isEnabled();
                f.click(button);
            }
        });
        f.click(answerButton(form, f.answerButtonShowing(f.state().expectedAnswer)));
        f.platform.setEventHook({});

        // Without this the test would also pass if the click had not come at all or had hit a dead
        // button.
        QVERIFY(clicked && buttonLive);
        QCOMPARE(f.state().questionCount, kSubtractionCount + 1);
        QCOMPARE(questionStrip(form)->caption(),
                 QStringLiteral("アメ が 4 コ あります。\r3 コ　たべると　なんこ に なるかな。"
                                "\r\rしき は どれかな。"));
        QCOMPARE(hintLine(form)->caption(),
                 QStringLiteral("さいしょ あった アメ から たべてしまう ときは ひきざんだね。"));
        QCOMPARE(f.state().formulaMissed, 0);
        QVERIFY(!anyVisible(bondBoxes(form)));
        QVERIFY(!anyVisible(answerButtons(form)));
        for (auto* button : formulaButtons(form)) {
            QVERIFY(button->isVisible() && button->isEnabled());
        }
    }

    // An exit at any wait of the formula step ends it there.
    void exitStopsTheFormulaStepAtOnce_data() {
        QTest::addColumn<bool>("wrongPick");
        QTest::addColumn<int>("exitAt");  // ms after the click; -1: inside the reseed
        QTest::addColumn<int>("filledBoxes");
        QTest::addColumn<bool>("askedForAnswer");
        QTest::newRow("recheck wait") << true << 200 << 0 << false;
        // The boxes fill at about 400, 1000 and 1600 ms and the answers come at about 2000, so
        // exits at 200, 700, 1300 and 1800 fall between those steps and leave 0, 1, 2 and 3 boxes
        // filled.
        QTest::newRow("before the whole") << false << 200 << 0 << false;
        QTest::newRow("before the first part") << false << 700 << 1 << false;
        QTest::newRow("before the rest") << false << 1300 << 2 << false;
        QTest::newRow("last pause") << false << 1800 << 3 << false;
        // By the answer reseed the hint line already asks for the number, but no answer button has
        // been written yet.
        QTest::newRow("answer reseed") << false << -1 << 3 << true;
    }
    void exitStopsTheFormulaStepAtOnce() {
        QFETCH(bool, wrongPick);
        QFETCH(int, exitAt);
        QFETCH(int, filledBoxes);
        QFETCH(bool, askedForAnswer);
        DrillFixture f;
        auto& form = *f.form;
        ask(f, {});
        bool exitClicked = false;  // the exit handler processes events itself
        const auto exit = [&] {
            if (!exitClicked) {
                exitClicked = true;
                f.click(QStringLiteral("Command2"));
            }
        };
        // Armed after ask(), so the hook cannot fire in the asking reseed, and before the click,
        // which blocks for the whole step.
        if (exitAt >= 0) {
            f.platform.after(exitAt, exit);
        } else {
            f.platform.setEventHook([&] {
                if (f.platform.insideReseed()) {
                    exit();
                }
            });
        }
        clickFormula(f, wrongPick ? wrongFormula(f, 0) : f.state().correctFormula);
        f.platform.setEventHook({});

        QCOMPARE(f.platform.exitRequests(), 1);
        QVERIFY(!form.isVisible());
        QVERIFY(!anyEnabled(formulaButtons(form)));
        int filled = 0;
        // The form is hidden now, so visibility tells nothing; the captions show how far the step
        // had got. A box filled after the exit would raise the count.
        for (int i = 0; i < 3; ++i) {
            filled += bondBox(form, i)->caption().isEmpty() ? 0 : 1;
            QVERIFY(answerButton(form, i)->text().isEmpty());  // no answers written
        }
        QCOMPARE(filled, filledBoxes);
        QCOMPARE(hintLine(form)->caption().endsWith(kAskForAnswer), askedForAnswer);
    }
};

QTEST_MAIN(TestStoryProblems)
#include "test_story_problems.moc"
