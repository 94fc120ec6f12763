// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The decimal questions (questions 91 to 100): tenths written exactly, the scripted
// questions and arrangements, the arrangements over many draws, grading by clicks at the
// end of the run, and an exit while reseeding.
#include <QColor>
#include <QTest>
#include <array>

#include "drill/tenths.h"
#include "platform/virtual_platform.h"
#include "support/controls.h"
#include "support/drill_fixture.h"

using namespace sansu::test::controls;

using sansu::drill::Tenths;
using sansu::platform::VirtualPlatform;
using sansu::test::DrillFixture;

namespace {

// Stored in questionCount before a question is asked. The counter holds the questions already
// done, so 90 asks question 91 and 90 + 9 asks question 100.
constexpr int kMmDecimal = 90;

// Queues the two draws a question takes, in the order it takes them: the length in tenths, 1 to
// 10, then the arrangement, 1 to 3. Swapped, the arrangement would be read as a length. The script
// has to be in place before the click that asks the question.
void scriptQuestion(VirtualPlatform& platform, int d, int arrangement) {
    platform.script(
        {VirtualPlatform::drawValue(d, 10), VirtualPlatform::drawValue(arrangement, 3)});
}

}  // namespace

// Slots ending in _data supply the rows for the slot of the same name. The tests that ask
// questions build a DrillFixture of their own, so no counter, score or script carries over from
// one row to the next.
class TestMmDecimal : public QObject {
    Q_OBJECT
  private slots:
    // Whole numbers drop the fraction, so 10 tenths give "1" and not "1.0". The row for -3 matters
    // because -3 / 10 is 0 in integer division: the minus sign has to come from somewhere other
    // than the whole part.
    void tenthsAreWrittenExactly_data() {
        QTest::addColumn<int>("tenths");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.1") << 1 << QStringLiteral("0.1");
        QTest::newRow("0.3") << 3 << QStringLiteral("0.3");
        QTest::newRow("0.7") << 7 << QStringLiteral("0.7");
        QTest::newRow("0.9") << 9 << QStringLiteral("0.9");
        QTest::newRow("one") << 10 << QStringLiteral("1");
        QTest::newRow("zero") << 0 << QStringLiteral("0");
        QTest::newRow("1.5") << 15 << QStringLiteral("1.5");
        QTest::newRow("ten") << 100 << QStringLiteral("10");
        QTest::newRow("negative") << -15 << QStringLiteral("-1.5");
        QTest::newRow("negative below one") << -3 << QStringLiteral("-0.3");
    }
    void tenthsAreWrittenExactly() {
        QFETCH(int, tenths);
        QFETCH(QString, text);
        QCOMPARE(Tenths::fromTenths(tenths).toText(), text);
    }

    // The buttons are always d, d + 1 and d + 10, and the arrangement fixes their order: 1 gives
    // d, d + 10, d + 1; 2 gives d + 10, d, d + 1; 3 gives d + 1, d + 10, d. With d = 4 and
    // arrangement 2 that is 14, 4, 5. The bar is 6 pixels per millimetre, here 24.
    void asksTheScriptedQuestion_data() {
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("arrangement");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("barWidth");
        QTest::newRow("d 1") << 1 << 1 << QStringLiteral("0.1cm(ｾﾝﾁ) は なんmm(ﾐﾘ)でしょうか")
                             << QStringList{"1", "11", "2"} << 6;
        QTest::newRow("d 5") << 5 << 3 << QStringLiteral("0.5cm(ｾﾝﾁ) は なんmm(ﾐﾘ)でしょうか")
                             << QStringList{"6", "15", "5"} << 30;
        QTest::newRow("d 10, one centimetre")
            << 10 << 1 << QStringLiteral("1cm(ｾﾝﾁ) は なんmm(ﾐﾘ)でしょうか")
            << QStringList{"10", "20", "11"} << 60;
        QTest::newRow("d 4, arrangement 2")
            << 4 << 2 << QStringLiteral("0.4cm(ｾﾝﾁ) は なんmm(ﾐﾘ)でしょうか")
            << QStringList{"14", "4", "5"} << 24;
        QTest::newRow("d 9") << 9 << 2 << QStringLiteral("0.9cm(ｾﾝﾁ) は なんmm(ﾐﾘ)でしょうか")
                             << QStringList{"19", "9", "10"} << 54;
        QTest::newRow("d 10, arrangement 3")
            << 10 << 3 << QStringLiteral("1cm(ｾﾝﾁ) は なんmm(ﾐﾘ)でしょうか")
            << QStringList{"11", "20", "10"} << 60;
    }
    void asksTheScriptedQuestion() {
        QFETCH(int, d);
        QFETCH(int, arrangement);
        QFETCH(QString, question);
        QFETCH(QStringList, buttons);
        QFETCH(int, barWidth);
        DrillFixture f;
        auto& form = *f.form;
        // The bar is hidden and the captions are set to a text with a leading space, so the checks
        // below pass only if asking the question shows the one and rewrites the others.
        rulerBar(form, sansu::window::Ruler::Millimetre)->setVisible(false);
        for (int i = 0; i < 3; ++i) {
            unitCaption(form, i)->setCaption(QStringLiteral(" mm"));
        }
        f.state().questionCount = kMmDecimal;
        scriptQuestion(f.platform, d, arrangement);
        f.click(QStringLiteral("Command1"));

        // An empty script shows that the question took both draws; the values below then follow
        // from d and the arrangement alone.
        QVERIFY(f.platform.scriptEmpty());
        QCOMPARE(questionStrip(form)->caption(), question);
        QCOMPARE(f.answerCaptions(), buttons);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(unitCaption(form, i)->caption(), QStringLiteral("mm"));
            QVERIFY(answerButton(form, i)->isVisible());
        }
        QCOMPARE(hintLine(form)->caption(),
                 QStringLiteral(" 0.1(0 てん 1)センチ は １ミリ だよ。"));
        // One tenth of a centimetre is one millimetre, so the same d is the answer in millimetres
        // and the shown length in tenths: 0.4cm has the answer 4.
        QCOMPARE(f.state().expectedAnswer, d);
        QCOMPARE(f.state().operandA, d);
        QCOMPARE(f.state().shownCentimetres, Tenths::fromTenths(d));
        QCOMPARE(rulerBar(form, sansu::window::Ruler::Millimetre)->width(), barWidth);
        QCOMPARE(rulerBar(form, sansu::window::Ruler::Millimetre)->pos(),
                 QPoint(30, 9));  // only the width changes
        // isHidden() reports the bar's own flag, the one set at the start of this test, and does
        // not depend on whether its parents are on screen.
        QVERIFY(!rulerBar(form, sansu::window::Ruler::Millimetre)->isHidden());
        QCOMPARE(picture(form, sansu::window::Picture::MillimetreRuler)->pos(), QPoint(0, 0));
        // Built at the origin, not at the frame's position, because the pictures' geometry is
        // compared in the frame's own coordinates. The other pictures count as out of view by
        // lying outside this rectangle; their visibility flags are not looked at.
        const QRect frame(QPoint(0, 0), illustrationFrame(form)->size());
        for (auto* other : {picture(form, sansu::window::Picture::CentimetreRuler),
                            picture(form, sansu::window::Picture::Litre),
                            picture(form, sansu::window::Picture::Kilometre),
                            picture(form, sansu::window::Picture::Blank),
                            picture(form, sansu::window::Picture::NeverShown)}) {
            QVERIFY2(!frame.intersects(other->geometry()), qPrintable(other->objectName()));
        }
    }

    // Over the generator's own draws: only the three fixed arrangements, every length.
    void arrangementsOverManyDraws() {
        DrillFixture f;
        auto& form = *f.form;
        constexpr int kQuestions = 600;
        std::array<int, 3> answerOn{};
        std::array<int, 11> lengths{};
        f.state().questionCount = kMmDecimal;
        f.click(QStringLiteral("Command1"));
        for (int q = 0; q < kQuestions; ++q) {
            if (q > 0) {
                // Set again before each start, so that all 600 questions are asked from the same
                // place in the run. No answer is clicked here; after the first question the next
                // one is started directly.
                f.state().questionCount = kMmDecimal;
                f.run->StartNextQuestion();
            }
            const int d = f.state().expectedAnswer;
            // Has to come before the counting: at() throws for an index outside the array. Slot 0
            // of lengths stays unused.
            QVERIFY(d >= 1 && d <= 10);
            ++lengths.at(d);
            const QString shown =
                d == 10 ? QStringLiteral("1") : QStringLiteral("0.") + QString::number(d);
            // Takes the text before the first "cm", so "0.4cm(..." is compared as "0.4".
            QCOMPARE(questionStrip(form)->caption().section(QStringLiteral("cm"), 0, 0), shown);
            QCOMPARE(rulerBar(form, sansu::window::Ruler::Millimetre)->width(), 6 * d);

            const QStringList captions = f.answerCaptions();
            // Exactly one match also means that indexOf() below cannot return -1.
            QCOMPARE(captions.count(QString::number(d)), 1);
            answerOn.at(captions.indexOf(QString::number(d)))++;
            QVERIFY(captions.contains(QString::number(d + 1)));
            QVERIFY(captions.contains(QString::number(d + 10)));
            // Three different captions have six orders. Ruling out d + 10 on the last button and d
            // + 1 on the middle one leaves d, d + 10, d + 1; d + 10, d, d + 1; and d + 1, d + 10,
            // d, which are the three arrangements.
            QVERIFY(captions[2] != QString::number(d + 10));
            QVERIFY(captions[1] != QString::number(d + 1));
        }
        for (int i = 0; i < 3; ++i) {
            // An even spread puts the answer on each button about 200 times in 600. The bound of
            // 120 leaves room for chance but catches an arrangement that is hardly drawn.
            QVERIFY2(answerOn.at(i) > kQuestions / 5, qPrintable(QString::number(answerOn.at(i))));
        }
        for (int d = 1; d <= 10; ++d) {
            // With even draws, a given length stays out of all 600 questions with a chance of 0.9
            // to the power 600, so a zero here points to the generator and not to bad luck.
            QVERIFY2(lengths.at(d) > 0, qPrintable(QString::number(d)));
        }
    }

    void gradesByClicksAtTheEndOfTheRun_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("clicked");  // Command3(0) holds the answer
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("counted");
        // Past the category's threshold the strip is emptied before the extra pause.
        QTest::addColumn<bool>("emptyAt1500");
        QTest::addColumn<bool>("finalMessage");
        const QString right = QStringLiteral("せいかい！");
        const QString wrong = QStringLiteral("あれれ！ちがうよ");
        QTest::newRow("first, right") << kMmDecimal << 0 << right << true << false << false;
        QTest::newRow("first, wrong") << kMmDecimal << 1 << wrong << false << false << false;
        QTest::newRow("99th, right") << kMmDecimal + 8 << 0 << right << true << true << false;
        QTest::newRow("99th, wrong") << kMmDecimal + 8 << 2 << wrong << false << true << false;
        QTest::newRow("last, right") << kMmDecimal + 9 << 0 << right << true << true << true;
        QTest::newRow("last, wrong") << kMmDecimal + 9 << 1 << wrong << false << true << true;
    }
    void gradesByClicksAtTheEndOfTheRun() {
        QFETCH(int, count);
        QFETCH(int, clicked);
        QFETCH(QString, verdict);
        QFETCH(bool, counted);
        QFETCH(bool, emptyAt1500);
        QFETCH(bool, finalMessage);
        DrillFixture f;
        auto& form = *f.form;
        f.state().questionCount = count;
        // Length 4 in arrangement 1 gives the captions 4, 14, 5, which puts the answer on button 0
        // and makes buttons 1 and 2 wrong.
        scriptQuestion(f.platform, 4, 1);
        f.click(QStringLiteral("Command1"));
        QCOMPARE(answerButton(form, 0)->text(), QStringLiteral("4"));

        QString verdictShown;
        // A start value that differs from the expected empty string: if the callback never runs,
        // the comparison fails instead of passing by accident.
        QString stripAt1500 = QStringLiteral("not reached");
        // Both looks at the strip are booked before the click, because the verdict is replaced
        // while the click is still being handled and the checks after it can only read what was
        // caught.
        f.platform.after(500, [&] { verdictShown = questionStrip(form)->caption(); });
        if (emptyAt1500) {
            f.platform.after(1500, [&] { stripAt1500 = questionStrip(form)->caption(); });
        }
        f.click(answerButton(form, clicked));

        QCOMPARE(verdictShown, verdict);
        if (emptyAt1500) {
            QCOMPARE(stripAt1500, QString());
        }
        // The counter moves on for a wrong answer too; only the score and the cell's colour tell
        // the two apart. The new count is also the number of the coloured cell: starting from 90,
        // cell 91.
        QCOMPARE(f.state().questionCount, count + 1);
        QCOMPARE(f.cellColour(count + 1),
                 counted ? sansu::test::kRightCell : sansu::test::kNotCountedCell);
        QCOMPARE(f.state().score, counted ? 1 : 0);
        QCOMPARE(f.colouredCells(), 1);
        QCOMPARE(f.platform.messages().size(), std::size_t(finalMessage ? 1 : 0));
        // Short of the last question, the next one is already waiting when the click returns.
        if (!finalMessage) {
            QVERIFY(f.run->questionReady());
            QVERIFY(answerButton(form, 0)->isVisible() && answerButton(form, 0)->isEnabled());
        }
    }

    void exitWhileReseedingStopsTheQuestion() {
        DrillFixture f;
        auto& form = *f.form;
        f.state().questionCount = kMmDecimal;
        questionStrip(form)->setCaption(QStringLiteral("untouched"));
        // Only the length is scripted. The exit comes before it is drawn, so it must still be in
        // the script afterwards.
        f.platform.script(VirtualPlatform::drawValue(4, 10));
        f.exitAtTheFirstReseed();
        f.click(QStringLiteral("Command1"));

        QCOMPARE(f.platform.exitRequests(), 1);
        QVERIFY(!f.platform.scriptEmpty());
        QCOMPARE(questionStrip(form)->caption(), QStringLiteral("untouched"));
        QCOMPARE(f.state().shownCentimetres, Tenths());
        // A drawn 4 would have made the bar 24 wide; 6 shows that the question never reached it.
        QCOMPARE(rulerBar(form, sansu::window::Ruler::Millimetre)->width(), 6);
        QVERIFY(!f.run->questionReady());
    }
};

QTEST_MAIN(TestMmDecimal)
#include "test_mm_decimal.moc"
