// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// Questions 1 to 30 with a scripted random source: what each routine writes for given
// draws, that its three choices always differ, what grading compares them with, and
// clicks that land while the routine reseeds after showing its buttons.
#include <QList>
#include <QPoint>
#include <QSet>
#include <QStringList>
#include <QTest>

#include "support/controls.h"
#include "support/drill_fixture.h"

using namespace sansu::test::controls;

using sansu::platform::VirtualPlatform;
using sansu::test::DrillFixture;

namespace {

// A Draw in order: x is the result wanted, y the k it is drawn with.
using Draws = QList<QPoint>;

// Captions break their lines with a lone carriage return, so the expected texts are joined with it
// and never with a newline.
const QString kCr(QChar(u'\r'));
const QString kCountingHint = QStringLiteral(" １ が ひとつ だと ① だよ。");
const QString kAdditionHint = QStringLiteral(" [あわせる] は [まぜる] ということだよ。") + kCr +
                              QStringLiteral(" まぜたら ぜんぶ かぞえないと いけないね。");
// The second line is word for word that of the addition hint, and the subtraction rows expect it
// so.
const QString kSubtractionHint = QStringLiteral(" [とる] と とったものはなくなるよ。") + kCr +
                                 QStringLiteral(" まぜたら ぜんぶ かぞえないと いけないね。");
// expectedAnswer before the question; Counting must leave it so.
constexpr int kUntouched = 4242;

// Must run before the question starts. The values are taken in the order they are queued, so the
// list has to follow the routine's own order: which kind of sum (addition only), then the operand,
// then the arrangement of the buttons.
void script(DrillFixture& f, const Draws& draws) {
    for (const QPoint& d : draws) {
        // Turns a wanted result into a random fraction that a draw from 1 to k maps back to it.
        // The k must be the one the routine draws with: a fraction made for 5 of 8 lies around the
        // middle and would give 2 in a draw of 3.
        f.platform.script(VirtualPlatform::drawValue(d.x(), d.y()));
    }
}

// Counts a picture as seen if even a part of it lies inside the frame. Its geometry is in its
// parent's coordinates and the frame's rectangle starts at the origin, so the comparison holds for
// pictures that are direct children of the frame.
bool inView(const QWidget* picture, const QWidget* frame) {
    return picture->isVisible() && QRect(QPoint(), frame->size()).intersects(picture->geometry());
}

}  // namespace

// Each slot with a _data partner runs once per row of that table, on a DrillFixture of its own.
// questionCount selects the routine (0 counting, 10 addition, 20 subtraction), the scripted draws
// fix its numbers, and the test then reads the captions and state back and, where grading matters,
// clicks a button.
class TestNumberSense : public QObject {
    Q_OBJECT
  private slots:
    // Expected values are written out rather than computed, so that an error in a routine's
    // arithmetic cannot be repeated here. The rows cover each arrangement and the smallest and
    // largest operands of the addition and subtraction draws.
    void asksByTheDraws_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<Draws>("draws");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<int>("operandA");
        QTest::addColumn<int>("expectedAnswer");
        QTest::addColumn<int>("rightButton");
        // The typed parameters turn brace lists and literals into exactly the column types; Qt
        // Test checks the type of each streamed value against its column, so the order here must
        // stay that of the addColumn calls.
        const auto row = [](const char* name, int count, const Draws& draws, const QString& q,
                            const QString& hint, const QStringList& choices, int a, int e,
                            int right) {
            QTest::newRow(name) << count << draws << q << hint << choices << a << e << right;
        };
        // This and the next three build the question texts with A filled in; each ends with the
        // one CR that the caption carries.
        const auto counting = [](int a) {
            return QStringLiteral(" １ が %1 こ あると いくつかな。").arg(a) + kCr;
        };
        const auto onePlus = [](int a) {
            return QStringLiteral("1 と %1 を あわせると いくつになるかな。").arg(a) + kCr;
        };
        const auto tenPlus = [](int a) {
            return QStringLiteral("10 と %1 を あわせると いくつになるかな。").arg(a) + kCr;
        };
        const auto tenMinus = [](int a) {
            return QStringLiteral("10から %1 を とると いくつになるかな。").arg(a) + kCr;
        };
        // Button captions are compared as text, so the numbers are turned into plain decimal
        // strings.
        const auto n = [](std::initializer_list<int> v) {
            QStringList out;
            for (const int x : v) {
                out << QString::number(x);
            }
            return out;
        };

        // In counting, A is the first draw plus 5: 1 gives 6 and 5 gives 10. The choices are A, A
        // + 10 and A + 1, here 6, 16 and 7, and the second draw only changes their order.
        row("counting 6, arrangement 1", 0, {{1, 5}, {1, 3}}, counting(6), kCountingHint,
            n({6, 16, 7}), 6, kUntouched, 0);
        row("counting 10, arrangement 2", 0, {{5, 5}, {2, 3}}, counting(10), kCountingHint,
            n({20, 11, 10}), 10, kUntouched, 2);
        row("counting 8, arrangement 3", 0, {{3, 5}, {3, 3}}, counting(8), kCountingHint,
            n({9, 8, 18}), 8, kUntouched, 1);

        // A first draw of 1 selects 1 + A, with A the second draw itself. The choices are A + 1, A
        // and 10 × A; for A = 1 they are 2, 1 and 10, the closest these three come to one another.
        row("one plus 1, arrangement 1", 10, {{1, 2}, {1, 5}, {1, 3}}, onePlus(1), kAdditionHint,
            n({2, 1, 10}), 1, 2, 0);
        row("one plus 5, arrangement 2", 10, {{1, 2}, {5, 5}, {2, 3}}, onePlus(5), kAdditionHint,
            n({5, 6, 50}), 5, 6, 1);
        row("one plus 3, arrangement 3", 10, {{1, 2}, {3, 5}, {3, 3}}, onePlus(3), kAdditionHint,
            n({3, 30, 4}), 3, 4, 2);
        // A first draw of 2 selects 10 + A, with A the second draw plus 2, so 1 gives 3 and 8
        // gives 10. The choices are 10 + A, A + 5 and 100 × A. The answer stays on button 0 in all
        // three arrangements; only the other two change places.
        row("ten plus 3, arrangement 1", 10, {{2, 2}, {1, 8}, {1, 3}}, tenPlus(3), kAdditionHint,
            n({13, 8, 300}), 3, 13, 0);
        row("ten plus 10, arrangement 2", 10, {{2, 2}, {8, 8}, {2, 3}}, tenPlus(10), kAdditionHint,
            n({20, 1000, 15}), 10, 20, 0);
        row("ten plus 6, arrangement 3", 10, {{2, 2}, {4, 8}, {3, 3}}, tenPlus(6), kAdditionHint,
            n({16, 11, 600}), 6, 16, 0);

        // In subtraction the first draw is A and the answer 10 - A. Arrangement 1 offers the
        // answer, then one and two more: 2, 3, 4.
        row("ten take 8, arrangement 1", 20, {{8, 8}, {1, 3}}, tenMinus(8), kSubtractionHint,
            n({2, 3, 4}), 8, 2, 0);
        // Arrangements 2 and 3 offer the answer with its two neighbours. A is at most 8, so the
        // answer is at least 2 and the lower neighbour never falls below 1.
        row("ten take 8, arrangement 2", 20, {{8, 8}, {2, 3}}, tenMinus(8), kSubtractionHint,
            n({1, 2, 3}), 8, 2, 1);
        row("ten take 1, arrangement 2", 20, {{1, 8}, {2, 3}}, tenMinus(1), kSubtractionHint,
            n({8, 9, 10}), 1, 9, 1);
        row("ten take 1, arrangement 3", 20, {{1, 8}, {3, 3}}, tenMinus(1), kSubtractionHint,
            n({8, 10, 9}), 1, 9, 2);
        row("ten take 4, arrangement 3", 20, {{4, 8}, {3, 3}}, tenMinus(4), kSubtractionHint,
            n({5, 7, 6}), 4, 6, 2);
    }
    void asksByTheDraws() {
        QFETCH(int, count);
        QFETCH(Draws, draws);
        QFETCH(QString, question);
        QFETCH(QString, hint);
        QFETCH(QStringList, choices);
        QFETCH(int, operandA);
        QFETCH(int, expectedAnswer);
        QFETCH(int, rightButton);

        DrillFixture f;
        // questionCount holds the questions already answered, so the one asked next is count + 1.
        // It must be set before the click on Command1, which starts that question.
        f.state().questionCount = count;
        f.state().expectedAnswer = kUntouched;
        script(f, draws);
        f.click(QStringLiteral("Command1"));

        // An empty script shows that the routine made as many draws as the row lists; a value left
        // over would mean that a draw was skipped.
        QVERIFY(f.platform.scriptEmpty());
        QCOMPARE(f.platform.reseeds().size(), std::size_t(1));
        QCOMPARE(questionStrip(*f.form)->caption(), question);
        QCOMPARE(hintLine(*f.form)->caption(), hint);
        QCOMPARE(f.answerCaptions(), choices);
        QCOMPARE(f.state().operandA, operandA);
        QCOMPARE(f.state().expectedAnswer, expectedAnswer);
        // These questions have no formula step and no unit: three answer buttons are live at once,
        // the formula buttons stay hidden and the unit captions are blank. The fourth answer
        // button, checked below, is unused.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(answerButton(*f.form, i)->isVisible() && answerButton(*f.form, i)->isEnabled());
            QVERIFY(!formulaButton(*f.form, i)->isVisible());
            QVERIFY(unitCaption(*f.form, i)->caption().isEmpty());
        }
        QVERIFY(!answerButton(*f.form, 3)->isVisible());
        f.form->ToggleHint();  // even with the hint out, nothing stands in the frame
        for (const QWidget* picture : pictures(*f.form)) {
            QVERIFY2(!inView(picture, illustrationFrame(*f.form)),
                     qPrintable(picture->objectName()));
        }
        // Toggled back, so that grading runs with the hint as the question left it.
        f.form->ToggleHint();

        // The button grading takes for right is the one the table puts the answer on.
        f.click(answerButton(*f.form, rightButton));
        // The cell coloured is that of the question just answered, count + 1, since count was set
        // before it was asked.
        QCOMPARE(f.cellColour(count + 1), sansu::test::kRightCell);
        QCOMPARE(f.state().score, 1);
    }

    // Every possible draw gives three different positive numbers with the answer on
    // exactly one of them, a question ending in one CR, and a hint of its lines.
    void everyDrawGivesThreeDifferentChoices_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<Draws>>("cases");
        QTest::addColumn<int>("hintLines");
        QList<Draws> counting;
        QList<Draws> addition;
        QList<Draws> subtraction;
        // Crosses every operand draw with every arrangement: 5 × 3 = 15 cases for counting, (5 +
        // 8) × 3 = 39 for addition and 8 × 3 = 24 for subtraction. If a routine's draw ranges
        // change, these bounds must change with them.
        for (int arrangement = 1; arrangement <= 3; ++arrangement) {
            for (int a = 1; a <= 5; ++a) {
                counting << Draws{{a, 5}, {arrangement, 3}};
                addition << Draws{{1, 2}, {a, 5}, {arrangement, 3}};
            }
            for (int a = 1; a <= 8; ++a) {
                addition << Draws{{2, 2}, {a, 8}, {arrangement, 3}};
                subtraction << Draws{{a, 8}, {arrangement, 3}};
            }
        }
        QTest::newRow("counting") << 0 << counting << 1;
        QTest::newRow("addition") << 10 << addition << 2;
        QTest::newRow("subtraction") << 20 << subtraction << 2;
    }
    void everyDrawGivesThreeDifferentChoices() {
        QFETCH(int, count);
        QFETCH(QList<Draws>, cases);
        QFETCH(int, hintLines);
        DrillFixture f;
        for (const Draws& draws : cases) {
            // One fixture serves all cases of a row, so the count is set anew before each start to
            // have the same routine chosen again.
            f.state().questionCount = count;
            script(f, draws);
            // Starts the question directly instead of through Command1, so no answer has to be
            // graded between two cases.
            f.run->StartNextQuestion();
            QVERIFY(f.platform.scriptEmpty());

            const QStringList shown = f.answerCaptions();
            QSet<int> numbers;
            for (const QString& caption : shown) {
                bool isNumber = false;
                const int value = caption.toInt(&isNumber);
                // Converting the number back and comparing rejects captions that toInt would
                // accept but a child should not see, such as 007 or +7.
                QVERIFY2(isNumber && value > 0 && QString::number(value) == caption,
                         qPrintable(caption));
                numbers.insert(value);
            }
            QVERIFY2(numbers.size() == 3, qPrintable(shown.join(QLatin1Char(' '))));
            // With three different numbers established above, containing the answer means that
            // exactly one button is right.
            QVERIFY(numbers.contains(f.answerValue()));

            const QString& question = questionStrip(*f.form)->caption();
            QVERIFY(question.endsWith(kCr));
            // Together with the check of the ending, a count of one means there is no line break
            // inside the question.
            QCOMPARE(question.count(kCr), 1);
            QVERIFY(question.contains(QString::number(f.state().operandA)));
            QCOMPARE(hintLine(*f.form)->caption().count(kCr) + 1, hintLines);
        }
    }

    // In Counting the right number is operandA, whatever expectedAnswer still holds.
    void countingComparesOnlyOperandA_data() {
        QTest::addColumn<int>("heldAnswer");  // expectedAnswer left from before
        QTest::addColumn<int>("clicked");     // the number on the clicked button
        QTest::addColumn<bool>("right");
        // Draws give A = 7 on the buttons 7, 17, 8.
        QTest::newRow("held answer elsewhere, click A") << 17 << 7 << true;
        // 17 stands on a button and equals expectedAnswer, yet it is wrong, because A is 7.
        // Grading by expectedAnswer would colour the cell as right.
        QTest::newRow("held answer clicked") << 17 << 17 << false;
        QTest::newRow("held answer A + 1 clicked") << 8 << 8 << false;
        QTest::newRow("held answer zero, click A") << 0 << 7 << true;
        QTest::newRow("held answer equals A, click A") << 7 << 7 << true;
    }
    void countingComparesOnlyOperandA() {
        QFETCH(int, heldAnswer);
        QFETCH(int, clicked);
        QFETCH(bool, right);
        DrillFixture f;
        f.state().expectedAnswer = heldAnswer;
        // The operand draw of 2 gives A = 2 + 5 = 7, and arrangement 1 puts A first.
        script(f, {{2, 5}, {1, 3}});
        f.click(QStringLiteral("Command1"));
        QCOMPARE(f.answerCaptions(), (QStringList{"7", "17", "8"}));
        // The routine must leave the held value alone; had it stored 7 there, the rows could not
        // tell which of the two grading reads.
        QCOMPARE(f.state().expectedAnswer, heldAnswer);

        f.click(answerButton(*f.form, f.answerButtonShowing(clicked)));
        QCOMPARE(f.cellColour(1), right ? sansu::test::kRightCell : sansu::test::kNotCountedCell);
        QCOMPARE(f.state().score, right ? 1 : 0);
    }

    // While the routine reseeds, its buttons are already up and live but still carry the
    // previous question's numbers: a click then counts for nothing.
    void clickWhileReseedingIsDropped_data() {
        QTest::addColumn<int>("count");   // questionCount of the question answered first
        QTest::addColumn<int>("moment");  // which processing inside the reseed: 1 or 2
        QTest::addColumn<bool>("first");  // the first question: nothing answered before
        QTest::newRow("first question") << 0 << 1 << true;
        QTest::newRow("first question, after the reseed") << 0 << 2 << true;
        QTest::newRow("counting") << 0 << 1 << false;
        QTest::newRow("counting, after the reseed") << 0 << 2 << false;
        QTest::newRow("addition") << 10 << 1 << false;
        QTest::newRow("subtraction, after the reseed") << 20 << 2 << false;
        // With nine answered, the question answered first is the tenth, still counting; answering
        // it makes the count 10, so the reseed under test belongs to the addition routine.
        QTest::newRow("counting to addition") << 9 << 1 << false;
    }
    void clickWhileReseedingIsDropped() {
        QFETCH(int, count);
        QFETCH(int, moment);
        QFETCH(bool, first);
        DrillFixture f;
        f.state().questionCount = count;
        int reseedProcessings = 0;
        QStringList captionsThen;
        bool buttonsLive = false;
        std::int32_t oldAnswer = 0;
        // Setting the hook is delayed until the wanted question is about to start. Were it set
        // earlier, the rows that answer a question first would spend their counted moments on that
        // question's own reseed.
        const auto arm = [&] {
            f.platform.setEventHook([&] {
                // Processings outside a reseed are not counted, as the left side then decides
                // alone. The counter rises before it is compared, so only one processing matches,
                // and one nested in the click below cannot click again.
                if (!f.platform.insideReseed() || ++reseedProcessings != moment) {
                    return;
                }
                captionsThen = f.answerCaptions();
                buttonsLive = true;
                for (int i = 0; i < 3; ++i) {
                    buttonsLive = buttonsLive && answerButton(*f.form, i)->isVisible() &&
                                  answerButton(*f.form, i)->isEnabled();
                }
                // The old right number if there is one, so an old grading would say right.
                const int target = first ? 0 : f.answerButtonShowing(oldAnswer);
                f.click(answerButton(*f.form, target));
            });
        };

        if (first) {
            arm();
            f.click(QStringLiteral("Command1"));
            // No question has been shown yet, so the live buttons are still blank. The click must
            // not count, and questionCount stays 0.
            QCOMPARE(captionsThen, (QStringList{QString(), QString(), QString()}));
            QCOMPARE(f.state().questionCount, 0);
        } else {
            f.click(QStringLiteral("Command1"));
            oldAnswer = f.answerValue();
            const QStringList oldCaptions = f.answerCaptions();
            arm();
            f.click(answerButton(*f.form, f.answerButtonShowing(oldAnswer)));
            // The numbers seen by the hook are those of the answered question, which proves that
            // the click came before the new captions were written.
            QCOMPARE(captionsThen, oldCaptions);
            // Only the first click counted. Had the one inside the reseed been graded too, the
            // count would be count + 2.
            QCOMPARE(f.state().questionCount, count + 1);
            QCOMPARE(f.state().score, 1);
        }
        // The hook refers to locals that are destroyed before the fixture, so it is removed while
        // they still exist.
        f.platform.setEventHook({});
        // Makes sure the chosen moment was reached, so that the checks do not pass merely because
        // no click was made.
        QVERIFY(reseedProcessings >= moment);
        QVERIFY(buttonsLive);
        QCOMPARE(f.colouredCells(), first ? 0 : 1);
        // The question that followed is set up and waits for its own answer.
        QVERIFY(f.run->questionReady());
        QVERIFY(f.answerButtonShowing(f.answerValue()) >= 0);
    }
};

// The test class is declared in a .cpp file, so the moc output included below supplies the code
// its Q_OBJECT needs.
QTEST_MAIN(TestNumberSense)
#include "test_number_sense.moc"
