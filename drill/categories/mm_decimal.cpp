#include "drill/categories/mm_decimal.h"

#include <QString>
#include <array>
#include <cstdint>

#include "drill/categories/answer_buttons.h"
#include "drill/run_controller.h"
#include "drill/tenths.h"
#include "window/form1.h"

namespace sansu::drill {
namespace {

constexpr std::int32_t kRulerPixelsPerMillimetre = 6;

// Per arrangement 1 to 3, what each of Command3(0) to Command3(2) adds to the right answer.
using Offsets = std::array<std::int32_t, 3>;
constexpr std::array<Offsets, 3> kArrangements{{{0, 10, 1}, {10, 0, 1}, {1, 10, 0}}};

}  // namespace

void AskMmDecimal(RunController& run) {
    window::Form1& form = run.form();
    FormState& s = run.state();
    form.Picture5->move(0, 0);
    form.Label1.at(4)->setVisible(true);
    ShowAnswerButtons(run);
    for (int i = 0; i < 3; ++i) {
        form.Label5.at(i)->setCaption(QString());
    }
    if (!run.ReseedFromClock()) {
        return;
    }

    s.operandA = run.Draw(10);
    const std::int32_t d = s.operandA;
    s.shownCentimetres = Tenths::fromTenths(d);
    s.expectedAnswer = d;
    form.Label2->setCaption(s.shownCentimetres.toText() +
                            QStringLiteral("cm(ｾﾝﾁ) は なんmm(ﾐﾘ)でしょうか"));
    for (int i = 0; i < 3; ++i) {
        form.Label5.at(i)->setCaption(QStringLiteral("mm"));
    }
    window::DesignLabel* bar = form.Label1.at(4);
    bar->resize(kRulerPixelsPerMillimetre * d, bar->height());
    form.Label3->setCaption(QStringLiteral(" 0.1(0 てん 1)センチ は １ミリ だよ。"));

    for (int i = 0; i < 3; ++i) {
        form.Command3.at(i)->setText(QString());
    }
    const Offsets& offsets = kArrangements.at(run.Draw(3) - 1);
    WriteAnswerCaptions(run, {d + offsets[0], d + offsets[1], d + offsets[2]});
}

}  // namespace sansu::drill
