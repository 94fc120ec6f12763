// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole runs, played by clicks on virtual time from the start button to the final
// message: every category in its order, the board and score in step after every grading.
#include <QRegularExpression>
#include <QTest>

#include "support/controls.h"
#include "support/drill_fixture.h"

using namespace sansu::test::controls;

using sansu::test::DrillFixture;

namespace {

// How each category's question reads, in run order.
const std::array<QRegularExpression, 10> kQuestionShapes{
    QRegularExpression(QStringLiteral("^ １ が \\d+ こ あると いくつかな。\r$")),
    QRegularExpression(QStringLiteral("^1?0? と \\d+ を あわせると いくつになるかな。\r$")),
    QRegularExpression(QStringLiteral("^10から \\d を とると いくつになるかな。\r$")),
    QRegularExpression(QStringLiteral("^アメ が \\d コ あります。\rまた \\d コ　もらう")),
    QRegularExpression(QStringLiteral("^アメ が \\d コ あります。\r\\d コ　たべると")),
    QRegularExpression(QStringLiteral("^\\d+(cm\\(ｾﾝﾁ\\) は 何mm|mm\\(ﾐﾘ\\)は 何cm)")),
    QRegularExpression(
        QStringLiteral("^\\d+(L\\(リットル\\) は なんdl| dl\\(デシリットル\\) は なんL)")),
    QRegularExpression(QStringLiteral("^\\d+(Km\\(キロ\\) は なんm|m\\(メートル\\) は なんKm)")),
    QRegularExpression(
        QStringLiteral("^\\d+(Kg\\(キログラム\\) は なんg|g\\(グラム\\) は なんKg)")),
    QRegularExpression(QStringLiteral("^(0\\.[1-9]|1)cm\\(ｾﾝﾁ\\) は なんmm\\(ﾐﾘ\\)でしょうか$")),
};

}  // namespace

// Qt Test runs the one test body once per data row, so each row plays its own complete run on a
// fresh fixture. A failed check returns from the body at once, ending that row without playing its
// remaining questions.
class TestWholeRun : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test pairs this with the test by the _data suffix. The rows sit on both sides of each
    // change of message, 50/51 and 94/95, plus the two extremes.
    void runEndsInTheMessageForItsScore_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("message");
        const QString low = QStringLiteral("ぴよまめ　がんばれば　もっとおぼえられるよ！");
        const QString middle = QStringLiteral("もうちょっとで　ぜんぶ　赤くなるね\"");
        const QString high = QStringLiteral("がんばったね！　このちょうしで　がんばろう！！");
        QTest::newRow("0") << 0 << low;
        QTest::newRow("50") << 50 << low;
        QTest::newRow("51") << 51 << middle;
        QTest::newRow("94") << 94 << middle;
        QTest::newRow("95") << 95 << high;
        QTest::newRow("100") << 100 << high;
    }
    void runEndsInTheMessageForItsScore() {
        QFETCH(int, score);
        QFETCH(QString, message);
        DrillFixture f(QSize(1920, 1080), 0, static_cast<std::uint64_t>(score) + 11);
        auto& form = *f.form;
        // Bound by reference, so reads after a click see the updated state.
        auto& s = f.state();
        f.click(QStringLiteral("Command1"));
        for (int question = 1; question <= 100; ++question) {
            // Ten questions per category: 1 to 10 give 0, and 91 to 100 give 9. Without the
            // subtraction, question 10 would be matched against the next category's shape and
            // question 100 would index past the array.
            const int category = (question - 1) / 10;
            QVERIFY2(kQuestionShapes.at(category).match(questionStrip(form)->caption()).hasMatch(),
                     qPrintable(QStringLiteral("question %1: %2")
                                    .arg(question)
                                    .arg(questionStrip(form)->caption())));
            // Spread the right answers over the run, so every category sees both verdicts.
            const bool right = (question * score) / 100 != ((question - 1) * score) / 100;
            // The integer division above makes exactly score questions right. With score 51,
            // question 1 stays at 0 and is wrong, while question 2 goes from 0 to 1 and is right.
            if (category == 3 || category == 4) {
                QVERIFY(formulaButton(form, 0)->isVisible() && !answerButton(form, 0)->isVisible());
                // A right number after a wrong formula counts as wrong too.
                if (!right && question % 2 == 0) {
                    // Adding 1 modulo 3 always picks one of the other two formulas. With score 94,
                    // question 34 takes this path: 3102/100 and 3196/100 are both 31.
                    f.click(formulaButton(form, (s.correctFormula + 1) % 3));
                }
                f.click(formulaButton(form, s.correctFormula));
            }
            const std::int32_t answer = f.answerValue();
            int button = f.answerButtonShowing(answer);
            // Must come before the shift below, which would turn -1 into button 0 and hide a
            // missing answer.
            QVERIFY(button >= 0);
            const bool missedFormula = s.formulaMissed != 0;
            // After a missed formula the right number is clicked on purpose, so the formula alone
            // has to cost the point.
            if (!right && !missedFormula) {
                button = (button + 1) % 3;
            }
            f.click(answerButton(form, button));

            QCOMPARE(s.questionCount, question);
            QCOMPARE(f.colouredCells(), question);
            QCOMPARE(f.redCells(), s.score);
            // Cells are numbered from 1, like the questions.
            QCOMPARE(f.cellColour(question),
                     right ? sansu::test::kRightCell : sansu::test::kNotCountedCell);
        }
        QCOMPARE(s.score, score);
        QCOMPARE(f.platform.messages().size(), std::size_t(1));
        QCOMPARE(f.platform.messages().front().text, message);
        QVERIFY(hintLine(form)->caption().isEmpty());
        // The strip ends as a single space with the lowest message and empty with the other two.
        QCOMPARE(questionStrip(form)->caption(), score <= 50 ? QStringLiteral(" ") : QString());
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!answerButton(form, i)->isVisible());
            QVERIFY(!formulaButton(form, i)->isVisible());
        }
        QVERIFY(!startButton(form)->isEnabled());
    }
};

// The class is declared in a .cpp, so moc's output has to be included here.
QTEST_MAIN(TestWholeRun)
#include "test_whole_run.moc"
