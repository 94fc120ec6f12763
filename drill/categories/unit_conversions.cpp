// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/categories/unit_conversions.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "drill/categories/answer_buttons.h"
#include "drill/run_controller.h"
#include "window/form1.h"

namespace sansu::drill {
namespace {

// What a member empties before it reseeds.
enum class EmptiedFirst { UnitCaptions, Hint };

// The views refer to string literals, which live as long as the program. They are turned into
// QString when a question is shown.
struct Wording {
    QStringView question;  // follows the number with nothing between
    QStringView unitCaption;
};

// One pair of units. Direction 1 converts the larger unit into the smaller one.
struct UnitConversion {
    std::int32_t factor = 1;
    // For 3 cm in mm the choices are 30, 31 and 300; for 30 mm in cm they are 3, 4 and 30. With
    // the steps and factors used below and 1 to 5 larger units, the three numbers always differ.
    std::int32_t firstDistractorStep = 0;    // added to the answer
    std::int32_t secondDistractorTimes = 1;  // multiplies the answer
    Wording largerToSmaller;
    Wording smallerToLarger;
    QStringView hint;
    std::optional<window::Picture> illustration;  // none: the pair has no picture
    EmptiedFirst emptiedFirst = EmptiedFirst::Hint;
    bool drawsRulerBar = false;  // on the centimetre ruler
};

// The bar for 5 cm is therefore 75 pixels long.
constexpr std::int32_t kRulerPixelsPerCentimetre = 15;

// The one pair that draws a bar on the ruler and empties the unit captions before reseeding.
constexpr UnitConversion kCmMm{
    .factor = 10,
    .firstDistractorStep = 1,
    .secondDistractorTimes = 10,
    .largerToSmaller = {u"cm(ｾﾝﾁ) は 何mm(ﾐﾘ) でしょうか", u" mm"},
    .smallerToLarger = {u"mm(ﾐﾘ)は 何cm(ｾﾝﾁ) でしょうか", u"cm"},
    .hint = u" 1センチは10ミリだよ。",
    .illustration = window::Picture::CentimetreRuler,
    .emptiedFirst = EmptiedFirst::UnitCaptions,
    .drawsRulerBar = true,
};

constexpr UnitConversion kLitreDecilitre{
    .factor = 10,
    .firstDistractorStep = 1,
    .secondDistractorTimes = 10,
    .largerToSmaller = {u"L(リットル) は なんdl(デシリットル) でしょうか", u" dl(デシリットル)"},
    .smallerToLarger = {u" dl(デシリットル) は なんL(リットル) でしょうか", u"L(リットル)"},
    .hint = u" 1L(リットル) は 10(デシリットル) だよ。",
    .illustration = window::Picture::Litre,
    .emptiedFirst = EmptiedFirst::Hint,
    .drawsRulerBar = false,
};

// The step of 10 applies in both directions: 2 km offers 2000, 2010 and 20000, while 2000 m offers
// 2, 12 and 20.
constexpr UnitConversion kKmM{
    .factor = 1000,
    .firstDistractorStep = 10,
    .secondDistractorTimes = 10,
    .largerToSmaller = {u"Km(キロ) は なんm(メートル) でしょうか", u"  m(メートル)"},
    .smallerToLarger = {u"m(メートル) は なんKm(キロ) でしょうか", u"Km(キロ)"},
    .hint = u"1Km(キロ) は 1000m(メートル) だよ。",
    .illustration = window::Picture::Kilometre,
    .emptiedFirst = EmptiedFirst::Hint,
    .drawsRulerBar = false,
};

// Without an illustration no picture is moved in, and those StartNextQuestion moved far away stay
// there.
constexpr UnitConversion kKgG{
    .factor = 1000,
    .firstDistractorStep = 10,
    .secondDistractorTimes = 10,
    .largerToSmaller = {u"Kg(キログラム) は なんg(グラム) でしょうか", u"  g(グラム)"},
    .smallerToLarger = {u"g(グラム) は なんKg(キログラム) でしょうか", u"Kg(キログラム)"},
    .hint = u"1Kg(キログラム) は 1000g(グラム) だよ。",
    .illustration = std::nullopt,
    .emptiedFirst = EmptiedFirst::Hint,
    .drawsRulerBar = false,
};

// Draws over all three buttons, again while the drawn one already shows a number, so the
// free buttons are not chosen among directly.
void placeOnFreeButton(RunController& run, std::int32_t value) {
    FormState& s = run.state();
    window::Form1& form = run.form();
    // Ends only if some caption is empty, because a non-empty string compares greater than a null
    // one. placeChoices guarantees this by clearing all three buttons and calling here just twice.
    do {
        s.operandB = run.Draw(3) - 1;
    } while (form.answerCaption(s.operandB) > QString());
    form.setAnswerCaption(s.operandB, QString::number(value));
}

void placeChoices(RunController& run, const UnitConversion& unit) {
    FormState& s = run.state();
    const std::int32_t answer = s.expectedAnswer;
    window::Form1& form = run.form();
    // Captions left from the previous question would make all buttons look taken, and
    // placeOnFreeButton would then loop forever.
    for (int i = 0; i < window::kChoices; ++i) {
        form.setAnswerCaption(i, QString());
    }
    // From here on operandB is a button index from 0 to 2, not a number of the question.
    s.operandB = run.Draw(3) - 1;
    form.setAnswerCaption(s.operandB, QString::number(answer));
    placeOnFreeButton(run, answer + unit.firstDistractorStep);
    placeOnFreeButton(run, answer * unit.secondDistractorTimes);
}

// Shared by the four pairs, which differ only in their UnitConversion. It runs in two stages
// around the reseed: the window is prepared first, then the numbers are drawn and shown. If the
// reseed reports the end of the program, no question is written.
void AskUnitConversion(RunController& run, const UnitConversion& unit) {
    window::Form1& form = run.form();
    FormState& s = run.state();
    ShowAnswerButtons(run);
    if (unit.emptiedFirst == EmptiedFirst::UnitCaptions) {
        form.setUnitCaptions(QString());
    } else {
        form.setHint(QString());
    }
    if (unit.illustration) {
        // Brings the picture back to the corner from the far position StartNextQuestion gave it.
        form.movePicture(*unit.illustration, QPoint(0, 0));
    }
    if (!run.ReseedFromClock()) {
        return;
    }

    s.operandA = run.Draw(5);
    s.direction = run.Draw(2);
    // Kept apart because operandA may be multiplied below, while the ruler bar still needs the
    // count of larger units.
    const std::int32_t largerUnits = s.operandA;
    const Wording* wording = &unit.largerToSmaller;
    if (s.direction == 1) {
        s.expectedAnswer = s.operandA * unit.factor;
    } else {
        wording = &unit.smallerToLarger;
        // The answer must be taken before operandA is scaled. A draw of 3 for the centimetre pair
        // gives answer 3 and then operandA 30, shown as 30 mm.
        s.expectedAnswer = s.operandA;
        s.operandA = s.operandA * unit.factor;
    }
    // operandA is now the number the question shows, in either direction.
    form.setQuestion(QString::number(s.operandA) + wording->question.toString());
    form.setUnitCaptions(wording->unitCaption.toString());
    if (unit.drawsRulerBar) {
        // The length follows the centimetres in both directions, so 3 cm and 30 mm both give a bar
        // of 45 pixels.
        form.setRulerBarLength(window::Ruler::Centimetre, kRulerPixelsPerCentimetre * largerUnits);
    }

    form.setHint(unit.hint.toString());
    // Comes last because it reads expectedAnswer and overwrites operandB.
    placeChoices(run, unit);
}

}  // namespace

void AskCmMm(RunController& run) {
    AskUnitConversion(run, kCmMm);
}

void AskLitreDecilitre(RunController& run) {
    AskUnitConversion(run, kLitreDecilitre);
}

void AskKmM(RunController& run) {
    AskUnitConversion(run, kKmM);
}

// Answers are 1000 to 5000 grams one way and 1 to 5 kilograms the other.
void AskKgG(RunController& run) {
    AskUnitConversion(run, kKgG);
}

}  // namespace sansu::drill
