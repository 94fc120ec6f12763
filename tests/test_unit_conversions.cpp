// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The four unit questions (questions 51 to 90): exact questions from scripted draws, the
// placing of the choices over many draws, grading by clicks, and an exit while reseeding.
#include <QColor>
#include <QTest>
#include <array>

#include "platform/virtual_platform.h"
#include "support/controls.h"
#include "support/drill_fixture.h"

using namespace sansu::test::controls;

using sansu::platform::VirtualPlatform;
using sansu::test::DrillFixture;

namespace {

// questionCount holds the questions already graded, so 50 makes the 51st question come next. Each
// constant opens a block of ten, and kCmMm + 9 is the count before the last question of its block.
constexpr int kCmMm = 50;
constexpr int kLitreDecilitre = 60;
constexpr int kKmM = 70;
constexpr int kKgG = 80;

// The pictures that lie at least partly inside the illustration frame.
QStringList picturesInFrame(const sansu::window::Form1& form) {
    // The pictures' geometry is taken relative to the frame's own top left corner, so the frame's
    // rectangle starts at (0, 0) whatever the frame's place in the window.
    const QRect frame(QPoint(0, 0), illustrationFrame(form)->size());
    QStringList names;
    for (auto* picture : pictures(form)) {
        // Position alone decides here, not visibility: a picture counts as out only when it lies
        // wholly outside the frame.
        if (frame.intersects(picture->geometry())) {
            names << picture->objectName();
        }
    }
    return names;
}

QStringList unitCaptions(const sansu::window::Form1& form) {
    QStringList captions;
    for (int i = 0; i < 3; ++i) {
        captions << unitCaption(form, i)->caption();
    }
    return captions;
}

// The draws of one question: the number, the direction, then every Draw(3) of the placing.
void scriptQuestion(VirtualPlatform& platform, int number, int direction,
                    const QList<int>& slotDraws) {
    // The order has to match the order in which the routine draws, number, direction, buttons,
    // with the same range given for each draw.
    platform.script(VirtualPlatform::drawValue(number, 5));
    platform.script(VirtualPlatform::drawValue(direction, 2));
    // A draw that hits a filled button is followed by another, so the list can be longer than
    // three. With {1, 1, 3, 1, 3, 2} the answer takes button 1, the first distractor draws 1 again
    // and then takes 3, and the second distractor draws 1 and 3 before it takes 2.
    for (int slot : slotDraws) {
        platform.script(VirtualPlatform::drawValue(slot, 3));
    }
}

}  // namespace

// Each slot pairs with a _data function, and Qt Test runs it once per row. Every run builds its
// own DrillFixture, so no state passes between rows. A test sets questionCount to choose the unit,
// prepares draws, hooks or timers on the virtual platform, and only then clicks Command1; that
// click returns with the question complete, unless an exit was requested on the way.
class TestUnitConversions : public QObject {
    Q_OBJECT
  private slots:
    void asksTheScriptedQuestion_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QList<int>>("slotDraws");  // Draw(3) results, redraws included
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QStringList>("buttons");
        // With direction 1 the question shows the drawn number and expects its multiple, 3 giving
        // 30; with direction 2 it shows the multiple, 30, and expects 3. The operandA column holds
        // the number shown.
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("operandA");
        // For centimetres the width is 15 times the drawn number, in either direction: 3 gives 45
        // both for 3 cm and for 30 mm. The other units expect 15 whatever the number.
        QTest::addColumn<int>("barWidth");     // Label1(3)
        QTest::addColumn<QString>("picture");  // in the frame; empty: none

        // The texts are compared exactly, so the blank that leads this hint and the next one is
        // part of the expectation; the km and kg hints have none.
        const QString cmHint = QStringLiteral(" 1センチは10ミリだよ。");
        const QString litreHint = QStringLiteral(" 1L(リットル) は 10(デシリットル) だよ。");
        const QString kmHint = QStringLiteral("1Km(キロ) は 1000m(メートル) だよ。");
        const QString kgHint = QStringLiteral("1Kg(キログラム) は 1000g(グラム) だよ。");

        // Redraws: the first distractor draws the answer's button once, the second draws
        // both filled buttons before the free one.
        QTest::newRow("cm 3 to mm, with redraws")
            << kCmMm << 3 << 1 << QList<int>{1, 1, 3, 1, 3, 2}
            << QStringLiteral("3cm(ｾﾝﾁ) は 何mm(ﾐﾘ) でしょうか") << QStringLiteral(" mm") << cmHint
            << QStringList{"30", "300", "31"} << 30 << 3 << 45 << QStringLiteral("Picture6");
        // The answer 3 goes to the second button, 3 + 1 to the first and 3 * 10 to the third,
        // hence "4", "3", "30".
        QTest::newRow("cm 30 mm to cm")
            << kCmMm << 3 << 2 << QList<int>{2, 1, 3}
            << QStringLiteral("30mm(ﾐﾘ)は 何cm(ｾﾝﾁ) でしょうか") << QStringLiteral("cm") << cmHint
            << QStringList{"4", "3", "30"} << 3 << 30 << 45 << QStringLiteral("Picture6");
        QTest::newRow("cm 5 to mm, widest bar")
            << kCmMm << 5 << 1 << QList<int>{3, 2, 1}
            << QStringLiteral("5cm(ｾﾝﾁ) は 何mm(ﾐﾘ) でしょうか") << QStringLiteral(" mm") << cmHint
            << QStringList{"500", "51", "50"} << 50 << 5 << 75 << QStringLiteral("Picture6");
        QTest::newRow("cm 10 mm to cm, narrowest bar")
            << kCmMm << 1 << 2 << QList<int>{1, 2, 3}
            << QStringLiteral("10mm(ﾐﾘ)は 何cm(ｾﾝﾁ) でしょうか") << QStringLiteral("cm") << cmHint
            << QStringList{"1", "2", "10"} << 1 << 10 << 15 << QStringLiteral("Picture6");
        // The answer 2 takes the third button, so the repeated 3 is a redraw by the first
        // distractor, which then lands on the first button. The second distractor, 2 * 10, equals
        // the number in the question.
        QTest::newRow("litre 20 dl to L, blank after the number")
            << kLitreDecilitre << 2 << 2 << QList<int>{3, 3, 1, 2}
            << QStringLiteral("20 dl(デシリットル) は なんL(リットル) でしょうか")
            << QStringLiteral("L(リットル)") << litreHint << QStringList{"3", "20", "2"} << 2 << 20
            << 15 << QStringLiteral("Picture7");
        QTest::newRow("litre 4 L to dl")
            << kLitreDecilitre << 4 << 1 << QList<int>{1, 2, 3}
            << QStringLiteral("4L(リットル) は なんdl(デシリットル) でしょうか")
            << QStringLiteral(" dl(デシリットル)") << litreHint << QStringList{"40", "41", "400"}
            << 40 << 4 << 15 << QStringLiteral("Picture7");
        // For km and kg the first distractor is the answer plus 10 rather than plus 1: 5000 gives
        // 5010, beside 50000.
        QTest::newRow("km 5 to m, largest values")
            << kKmM << 5 << 1 << QList<int>{2, 1, 3}
            << QStringLiteral("5Km(キロ) は なんm(メートル) でしょうか")
            << QStringLiteral("  m(メートル)") << kmHint << QStringList{"5010", "5000", "50000"}
            << 5000 << 5 << 15 << QStringLiteral("Picture8");
        // The step of 10 holds in this direction too, so the small answer 2 gets 12 and 20 beside
        // it.
        QTest::newRow("km 2000 m to km")
            << kKmM << 2 << 2 << QList<int>{1, 3, 2}
            << QStringLiteral("2000m(メートル) は なんKm(キロ) でしょうか")
            << QStringLiteral("Km(キロ)") << kmHint << QStringList{"2", "20", "12"} << 2 << 2000
            << 15 << QStringLiteral("Picture8");
        QTest::newRow("kg 1000 g to kg, no picture")
            << kKgG << 1 << 2 << QList<int>{1, 2, 3}
            << QStringLiteral("1000g(グラム) は なんKg(キログラム) でしょうか")
            << QStringLiteral("Kg(キログラム)") << kgHint << QStringList{"1", "11", "10"} << 1
            << 1000 << 15 << QString();
        QTest::newRow("kg 5 to g, largest values")
            << kKgG << 5 << 1 << QList<int>{3, 1, 2}
            << QStringLiteral("5Kg(キログラム) は なんg(グラム) でしょうか")
            << QStringLiteral("  g(グラム)") << kgHint << QStringList{"5010", "50000", "5000"}
            << 5000 << 5 << 15 << QString();
    }
    void asksTheScriptedQuestion() {
        QFETCH(int, count);
        QFETCH(int, number);
        QFETCH(int, direction);
        QFETCH(QList<int>, slotDraws);
        QFETCH(QString, question);
        QFETCH(QString, unit);
        QFETCH(QString, hint);
        QFETCH(QStringList, buttons);
        QFETCH(int, expected);
        QFETCH(int, operandA);
        QFETCH(int, barWidth);
        QFETCH(QString, picture);

        DrillFixture f;
        auto& form = *f.form;
        // Leftovers that the question must replace.
        for (int i = 0; i < 3; ++i) {
            // No row offers 7 as a choice, so a leftover cannot pass for a new caption. A placing
            // that took a button with any text for a filled one would find none free here.
            answerButton(form, i)->setText(QStringLiteral("7"));
            unitCaption(form, i)->setCaption(QStringLiteral("old"));
        }
        // The count must be set before the click, because the click picks the question by it.
        f.state().questionCount = count;
        scriptQuestion(f.platform, number, direction, slotDraws);
        f.click(QStringLiteral("Command1"));

        QVERIFY(f.platform.scriptEmpty());  // no draw more or less than scripted
        QCOMPARE(questionStrip(form)->caption(), question);
        // QStringList(3, unit) is a list of three copies: all three captions carry the same unit.
        QCOMPARE(unitCaptions(form), QStringList(3, unit));
        QCOMPARE(hintLine(form)->caption(), hint);
        QCOMPARE(f.answerCaptions(), buttons);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(answerButton(form, i)->isVisible());
        }
        QCOMPARE(f.state().expectedAnswer, expected);
        QCOMPARE(f.state().operandA, operandA);
        QCOMPARE(f.state().direction, direction);
        QCOMPARE(rulerBar(form, sansu::window::Ruler::Centimetre)->width(), barWidth);
        QCOMPARE(rulerBar(form, sansu::window::Ruler::Centimetre)->pos(),
                 QPoint(4, 16));  // only the width changes
        // An empty name must become an empty list; QStringList{picture} would be a list of one
        // empty string and never match a frame without pictures.
        QCOMPARE(picturesInFrame(form), picture.isEmpty() ? QStringList() : QStringList{picture});
        if (!picture.isEmpty()) {
            // The check before accepts a partial overlap; this one requires the picture exactly at
            // the frame's corner.
            QCOMPARE(form.control(picture)->pos(), QPoint(0, 0));
        }
    }

    // While the routine reseeds, its buttons are up, its picture is in the frame and, for
    // centimetres alone, the unit captions are empty; an answer click then is dropped.
    void preparesBeforeReseeding_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("unitText");  // Label5(0) during the reseed
        QTest::addColumn<QString>("picture");
        // A null QString equals an empty one in the comparison, so this row expects the caption to
        // be cleared, while "old" in the others means not yet touched.
        QTest::newRow("cm") << kCmMm << QString() << QStringLiteral("Picture6");
        QTest::newRow("litre") << kLitreDecilitre << QStringLiteral("old")
                               << QStringLiteral("Picture7");
        QTest::newRow("km") << kKmM << QStringLiteral("old") << QStringLiteral("Picture8");
        QTest::newRow("kg") << kKgG << QStringLiteral("old") << QString();
    }
    void preparesBeforeReseeding() {
        QFETCH(int, count);
        QFETCH(QString, unitText);
        QFETCH(QString, picture);
        DrillFixture f;
        auto& form = *f.form;
        for (int i = 0; i < 3; ++i) {
            unitCaption(form, i)->setCaption(QStringLiteral("old"));
        }
        f.state().questionCount = count;

        bool seen = false;
        // The hook only records and the checks follow after the click, because a failing QVERIFY
        // or QCOMPARE returns from the function it stands in, which would be the lambda and not
        // the test.
        QString captionSeen;
        QStringList picturesSeen;
        bool buttonsShown = false;
        f.platform.setEventHook([&] {
            if (seen || !f.platform.insideReseed()) {
                return;
            }
            // Set before the click below, so that a hook call made while that click is handled
            // returns at once and the first observation stays.
            seen = true;
            captionSeen = unitCaption(form, 0)->caption();
            picturesSeen = picturesInFrame(form);
            buttonsShown = answerButton(form, 0)->isVisible() &&
                           answerButton(form, 1)->isVisible() && answerButton(form, 2)->isVisible();
            f.click(answerButton(form, 0));
        });
        f.click(QStringLiteral("Command1"));
        // The hook refers to locals that are destroyed before the fixture, which was declared
        // first, so it is taken off while they still exist.
        f.platform.setEventHook({});

        // Without this, a run in which no reseed was caught would go on to compare values that
        // were never recorded.
        QVERIFY(seen);
        QCOMPARE(captionSeen, unitText);
        QCOMPARE(picturesSeen, picture.isEmpty() ? QStringList() : QStringList{picture});
        QVERIFY(buttonsShown);
        // A graded click would have raised the count and coloured a cell; both unchanged show that
        // it was dropped, and the question still becomes ready.
        QCOMPARE(f.state().questionCount, count);
        QCOMPARE(f.colouredCells(), 0);
        QVERIFY(f.run->questionReady());
    }

    // Over the generator's own draws: the three choices land on the three buttons, one
    // each, whatever the previous question left there, and each button gets every role.
    void choicesFillEveryButtonOnce_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("factor");
        // The choices are e, e + step and e * 10. They differ for every answer these questions can
        // have; the closest case is e = 1 with step 10, which gives 1, 11 and 10.
        QTest::addColumn<int>("step");  // first distractor minus the answer
        QTest::newRow("cm") << kCmMm << 10 << 1;
        QTest::newRow("litre") << kLitreDecilitre << 10 << 1;
        QTest::newRow("km") << kKmM << 1000 << 10;
        QTest::newRow("kg") << kKgG << 1000 << 10;
    }
    void choicesFillEveryButtonOnce() {
        QFETCH(int, count);
        QFETCH(int, factor);
        QFETCH(int, step);
        DrillFixture f;
        auto& form = *f.form;
        constexpr int kQuestions = 600;
        std::array<int, 3> answerOn{};
        std::array<int, 3> firstDistractorOn{};
        std::array<int, 2> directions{};
        f.state().questionCount = count;
        f.click(QStringLiteral("Command1"));
        for (int q = 0; q < kQuestions; ++q) {
            // The click before the loop has already put up the first question. Later ones are
            // started directly, with the count set back so that the unit never changes.
            if (q > 0) {
                // As grading does, with the previous question's captions still up.
                f.state().questionCount = count;
                f.run->StartNextQuestion();
            }
            const auto& s = f.state();
            const int e = s.expectedAnswer;
            if (s.direction == 1) {
                QVERIFY(s.operandA >= 1 && s.operandA <= 5);
                QCOMPARE(e, s.operandA * factor);
            } else {
                QCOMPARE(s.direction, 2);
                QVERIFY(e >= 1 && e <= 5);
                QCOMPARE(s.operandA, e * factor);
            }
            // The branches above leave only 1 or 2 here, so the index is 0 or 1.
            ++directions.at(s.direction - 1);
            QVERIFY(questionStrip(form)->caption().startsWith(QString::number(s.operandA)));

            QStringList captions = f.answerCaptions();
            // Exactly one match also means that indexOf below finds it, so the index given to at()
            // is in range.
            QCOMPARE(captions.count(QString::number(e)), 1);
            answerOn.at(captions.indexOf(QString::number(e)))++;
            const int first = captions.indexOf(QString::number(e + step));
            QVERIFY(first >= 0);
            firstDistractorOn.at(first)++;
            // Sorting loses the button positions, so both indexes are taken before it. Both lists
            // sort as text, which is enough to compare them as sets with duplicates counted.
            captions.sort();
            QStringList wanted{QString::number(e), QString::number(e + step),
                               QString::number(e * 10)};
            wanted.sort();
            QCOMPARE(captions, wanted);
        }
        // Thirds and halves, with a wide margin: a fixed or lowest-free placing fails.
        for (int i = 0; i < 3; ++i) {
            // An even placing gives about 200 of 600 to each button and the bound is 120, so
            // chance alone practically never fails it.
            QVERIFY2(answerOn.at(i) > kQuestions / 5, qPrintable(QString::number(answerOn.at(i))));
            QVERIFY2(firstDistractorOn.at(i) > kQuestions / 5,
                     qPrintable(QString::number(firstDistractorOn.at(i))));
        }
        // Each direction is expected about 300 times and has to exceed 150.
        QVERIFY(directions[0] > kQuestions / 4 && directions[1] > kQuestions / 4);
    }

    void gradesUnitAnswersByClicks_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("clicked");  // Command3(0) holds the answer
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("counted");
        const QString right = QStringLiteral("せいかい！");
        const QString wrong = QStringLiteral("あれれ！ちがうよ");
        QTest::newRow("cm right") << kCmMm << 0 << right << true;
        QTest::newRow("cm wrong") << kCmMm << 1 << wrong << false;
        QTest::newRow("litre right") << kLitreDecilitre << 0 << right << true;
        QTest::newRow("litre wrong") << kLitreDecilitre << 2 << wrong << false;
        QTest::newRow("km right") << kKmM << 0 << right << true;
        QTest::newRow("km wrong") << kKmM << 1 << wrong << false;
        QTest::newRow("kg right") << kKgG << 0 << right << true;
        QTest::newRow("kg wrong") << kKgG << 2 << wrong << false;
        // Last of a category: the next click belongs to the following category.
        QTest::newRow("cm last, right") << kCmMm + 9 << 0 << right << true;
        // The count goes from 89 to 90 and cell 90 is coloured, while the question that follows
        // already lies outside the unit questions.
        QTest::newRow("kg last, wrong") << kKgG + 9 << 1 << wrong << false;
    }
    void gradesUnitAnswersByClicks() {
        QFETCH(int, count);
        QFETCH(int, clicked);
        QFETCH(QString, verdict);
        QFETCH(bool, counted);
        DrillFixture f;
        auto& form = *f.form;
        f.state().questionCount = count;
        // Number 2 in direction 2 makes the answer 2 for all four units, on the first button. The
        // second holds 3 or 12 and the third 20, so one script serves every row. It covers this
        // question only, not the one that follows the grading.
        scriptQuestion(f.platform, 2, 2, {1, 2, 3});
        f.click(QStringLiteral("Command1"));
        QCOMPARE(answerButton(form, 0)->text(), QStringLiteral("2"));

        QString verdictShown;
        // The verdict stands in the question strip only until the next question overwrites it, and
        // the click returns after that. The timer is therefore set before the click and copies the
        // caption in between.
        f.platform.after(500, [&] { verdictShown = questionStrip(form)->caption(); });
        f.click(answerButton(form, clicked));

        QCOMPARE(verdictShown, verdict);
        QCOMPARE(f.state().questionCount, count + 1);
        // The cell's number is the count after grading: from 50, the graded question is number 51.
        // A wrong answer colours its cell too, but leaves the score at 0.
        QCOMPARE(f.cellColour(count + 1),
                 counted ? sansu::test::kRightCell : sansu::test::kNotCountedCell);
        QCOMPARE(f.state().score, counted ? 1 : 0);
        QCOMPARE(f.colouredCells(), 1);
        // The next question is up and answerable.
        QVERIFY(f.run->questionReady());
        QVERIFY(!questionStrip(form)->caption().isEmpty());
        QVERIFY(answerButton(form, 0)->isVisible() && answerButton(form, 0)->isEnabled());
    }

    // An exit while the routine reseeds ends it there: nothing is drawn or written.
    void exitWhileReseedingStopsTheQuestion_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("cm") << kCmMm;
        QTest::newRow("litre") << kLitreDecilitre;
        QTest::newRow("km") << kKmM;
        QTest::newRow("kg") << kKgG;
    }
    void exitWhileReseedingStopsTheQuestion() {
        QFETCH(int, count);
        DrillFixture f;
        auto& form = *f.form;
        f.state().questionCount = count;
        // A marker the routine would overwrite; the hint, button text and operand checked below
        // need none, since they start empty or zero in a new fixture.
        questionStrip(form)->setCaption(QStringLiteral("untouched"));
        // This draw is there to be left over: if the routine went on after the exit, it would
        // consume it and the script would be empty.
        f.platform.script(VirtualPlatform::drawValue(4, 5));
        // Arranged before the click, since the reseed happens while the click is being handled.
        f.exitAtTheFirstReseed();
        f.click(QStringLiteral("Command1"));

        QCOMPARE(f.platform.exitRequests(), 1);
        QVERIFY(!f.platform.scriptEmpty());
        QCOMPARE(questionStrip(form)->caption(), QStringLiteral("untouched"));
        QVERIFY(hintLine(form)->caption().isEmpty());
        QCOMPARE(answerButton(form, 0)->text(), QString());
        QCOMPARE(f.state().operandA, 0);
        QVERIFY(!f.run->questionReady());
    }
};

// QTEST_MAIN supplies main() with the application object the controls need. The .moc include below
// has to follow the class, because Q_OBJECT is used in a .cpp file here.
QTEST_MAIN(TestUnitConversions)
#include "test_unit_conversions.moc"
