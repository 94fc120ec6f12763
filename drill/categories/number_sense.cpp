#include "drill/categories/number_sense.h"

#include <QString>

#include "drill/categories/answer_buttons.h"
#include "drill/run_controller.h"
#include "window/form1.h"

namespace sansu::drill {
namespace {

const QString kCr(QChar(u'\r'));

QString additionHint() {
    return QStringLiteral(" [あわせる] は [まぜる] ということだよ。") + kCr +
           QStringLiteral(" まぜたら ぜんぶ かぞえないと いけないね。");
}

// Arrangements are 1 to 3; the table rows give Command3(0) to Command3(2).
using Row = std::array<std::int32_t, 3>;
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
    s.operandA = run.Draw(5) + 5;
    const std::int32_t a = s.operandA;
    form.Label2->setCaption(QStringLiteral(" １ が ") + QString::number(a) +
                            QStringLiteral(" こ あると いくつかな。") + kCr);
    form.Label3->setCaption(QStringLiteral(" １ が ひとつ だと ① だよ。"));
    WriteAnswerCaptions(
        run, pick(run.Draw(3), {a, a + 10, a + 1}, {a + 10, a + 1, a}, {a + 1, a, a + 10}));
}

void AskAddition(RunController& run) {
    window::Form1& form = run.form();
    FormState& s = run.state();
    ShowAnswerButtons(run);
    form.Label3->setCaption(QString());
    if (!run.ReseedFromClock()) {
        return;
    }
    if (run.Draw(2) == 1) {
        s.operandA = run.Draw(5);
        const std::int32_t a = s.operandA;
        form.Label2->setCaption(QStringLiteral("1 と ") + QString::number(a) +
                                QStringLiteral(" を あわせると いくつになるかな。") + kCr);
        form.Label3->setCaption(additionHint());
        s.expectedAnswer = a + 1;
        const std::int32_t e = s.expectedAnswer;
        WriteAnswerCaptions(run, pick(run.Draw(3), {e, a, 10 * a}, {a, e, 10 * a}, {a, 10 * a, e}));
    } else {
        s.operandA = run.Draw(8) + 2;
        const std::int32_t a = s.operandA;
        form.Label2->setCaption(QStringLiteral("10 と ") + QString::number(a) +
                                QStringLiteral(" を あわせると いくつになるかな。") + kCr);
        form.Label3->setCaption(additionHint());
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
    form.Label3->setCaption(QString());
    if (!run.ReseedFromClock()) {
        return;
    }
    s.operandA = run.Draw(8);
    const std::int32_t a = s.operandA;
    form.Label2->setCaption(QStringLiteral("10から ") + QString::number(a) +
                            QStringLiteral(" を とると いくつになるかな。") + kCr);
    form.Label3->setCaption(QStringLiteral(" [とる] と とったものはなくなるよ。") + kCr +
                            QStringLiteral(" まぜたら ぜんぶ かぞえないと いけないね。"));
    s.expectedAnswer = 10 - a;
    const std::int32_t e = s.expectedAnswer;
    WriteAnswerCaptions(run,
                        pick(run.Draw(3), {e, e + 1, e + 2}, {e - 1, e, e + 1}, {e - 1, e + 1, e}));
}

}  // namespace sansu::drill
