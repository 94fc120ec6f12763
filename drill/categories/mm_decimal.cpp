// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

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

// Asks for a length of 0.1 to 1.0 cm in millimetres, with a ruler bar drawn to match. The form is
// prepared first; if reseeding fails, the function returns before drawing a number or changing the
// expected answer.
constexpr std::int32_t kRulerPixelsPerMillimetre = 6;

// Per arrangement 1 to 3, what each answer button, top to bottom, adds to the right answer.
using Offsets = std::array<std::int32_t, 3>;
constexpr std::array<Offsets, 3> kArrangements{{{0, 10, 1}, {10, 0, 1}, {1, 10, 0}}};

}  // namespace

void AskMmDecimal(RunController& run) {
    window::Form1& form = run.form();
    FormState& s = run.state();
    form.movePicture(window::Picture::MillimetreRuler, QPoint(0, 0));
    form.showRulerBar(window::Ruler::Millimetre);
    ShowAnswerButtons(run);
    form.setUnitCaptions(QString());
    if (!run.ReseedFromClock()) {
        return;
    }

    // The number of tenths of a centimetre is also the answer in millimetres: 7 shows as 0.7 cm,
    // expects 7 and draws a bar of 42 pixels.
    s.operandA = run.Draw(10);
    const std::int32_t d = s.operandA;
    s.shownCentimetres = Tenths::fromTenths(d);
    s.expectedAnswer = d;
    form.setQuestion(s.shownCentimetres.toText() +
                     QStringLiteral("cm(ｾﾝﾁ) は なんmm(ﾐﾘ)でしょうか"));
    form.setUnitCaptions(QStringLiteral("mm"));
    form.setRulerBarLength(window::Ruler::Millimetre, kRulerPixelsPerMillimetre * d);
    form.setHint(QStringLiteral(" 0.1(0 てん 1)センチ は １ミリ だよ。"));

    for (int i = 0; i < window::kChoices; ++i) {
        form.setAnswerCaption(i, QString());
    }
    // Draw(3) gives 1 to 3, the table starts at 0. For 7, arrangement 2 writes 17, 7, 8.
    const Offsets& offsets = kArrangements.at(run.Draw(3) - 1);
    WriteAnswerCaptions(run, {d + offsets[0], d + offsets[1], d + offsets[2]});
}

}  // namespace sansu::drill
