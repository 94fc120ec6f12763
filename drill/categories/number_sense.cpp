// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/categories/number_sense.h"

#include <QString>

#include "drill/categories/answer_buttons.h"
#include "drill/run_controller.h"
#include "window/form1.h"

namespace sansu::drill {
namespace {

using window::kLineBreak;

// Asks counting, addition and subtraction questions, each with three answer choices. All three
// functions show the buttons, reseed, draw an operand, write the question and hint, and let a
// further draw choose through pick() the order of the captions. If reseeding fails they return
// early, leaving the operand and question as they were.
QString additionHint() {
    return QStringLiteral(" [あわせる] は [まぜる] ということだよ。") + kLineBreak +
           QStringLiteral(" まぜたら ぜんぶ かぞえないと いけないね。");
}

// Arrangements are 1 to 3; the table rows give the answer buttons top to bottom.
using Row = std::array<std::int32_t, 3>;
// The three rows are built before the choice, so they must be valid for every operand. Anything
// other than 1 or 2 gives the third row.
Row pick(std::int32_t arrangement, const Row& one, const Row& two, const Row& three) {
    switch (arrangement) {
        case 1:
            return one;
        case 2:
            return two;
        default:
            return three;
    }
}

}  // namespace

void AskCounting(RunController& run) {
    window::Form1& form = run.form();
    FormState& s = run.state();
    ShowAnswerButtons(run);
    if (!run.ReseedFromClock()) {
        return;
    }
    // Gives 6 to 10. For 7 the choices are 7, 17 and 8 in some order.
    s.operandA = run.Draw(5) + 5;
    const std::int32_t a = s.operandA;
    form.setQuestion(QStringLiteral(" １ が ") + QString::number(a) +
                     QStringLiteral(" こ あると いくつかな。") + kLineBreak);
    form.setHint(QStringLiteral(" １ が ひとつ だと ① だよ。"));
    WriteAnswerCaptions(
        run, pick(run.Draw(3), {a, a + 10, a + 1}, {a + 10, a + 1, a}, {a + 1, a, a + 10}));
}

void AskAddition(RunController& run) {
    window::Form1& form = run.form();
    FormState& s = run.state();
    ShowAnswerButtons(run);
    form.setHint(QString());
    if (!run.ReseedFromClock()) {
        return;
    }
    // An even choice between adding to 1 and adding to 10.
    if (run.Draw(2) == 1) {
        s.operandA = run.Draw(5);
        const std::int32_t a = s.operandA;
        form.setQuestion(QStringLiteral("1 と ") + QString::number(a) +
                         QStringLiteral(" を あわせると いくつになるかな。") + kLineBreak);
        form.setHint(additionHint());
        // With a from 1 to 5 the choices never coincide: 3 gives the answer 4 beside 3 and 30.
        s.expectedAnswer = a + 1;
        const std::int32_t e = s.expectedAnswer;
        WriteAnswerCaptions(run, pick(run.Draw(3), {e, a, 10 * a}, {a, e, 10 * a}, {a, 10 * a, e}));
    } else {
        // Gives 3 to 10, so the sum runs from 13 to 20. For 4 the answer is 14, beside 9 and 400.
        s.operandA = run.Draw(8) + 2;
        const std::int32_t a = s.operandA;
        form.setQuestion(QStringLiteral("10 と ") + QString::number(a) +
                         QStringLiteral(" を あわせると いくつになるかな。") + kLineBreak);
        form.setHint(additionHint());
        s.expectedAnswer = a + 10;
        const std::int32_t e = s.expectedAnswer;
        WriteAnswerCaptions(
            run, pick(run.Draw(3), {e, a + 5, 100 * a}, {e, 100 * a, a + 5}, {e, a + 5, 100 * a}));
    }
}

void AskSubtraction(RunController& run) {
    window::Form1& form = run.form();
    FormState& s = run.state();
    ShowAnswerButtons(run);
    form.setHint(QString());
    if (!run.ReseedFromClock()) {
        return;
    }
    // At most 8 is taken away, so the answer is at least 2 and the choice one below it stays above
    // zero.
    s.operandA = run.Draw(8);
    const std::int32_t a = s.operandA;
    form.setQuestion(QStringLiteral("10から ") + QString::number(a) +
                     QStringLiteral(" を とると いくつになるかな。") + kLineBreak);
    form.setHint(QStringLiteral(" [とる] と とったものはなくなるよ。") + kLineBreak +
                 QStringLiteral(" まぜたら ぜんぶ かぞえないと いけないね。"));
    s.expectedAnswer = 10 - a;
    const std::int32_t e = s.expectedAnswer;
    // Taking 3 from 10 gives 7: the rows are 7, 8, 9, then 6, 7, 8, then 6, 8, 7.
    WriteAnswerCaptions(run,
                        pick(run.Draw(3), {e, e + 1, e + 2}, {e - 1, e, e + 1}, {e - 1, e + 1, e}));
}

}  // namespace sansu::drill
