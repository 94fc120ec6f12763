// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/categories/story_problems.h"

#include <QString>
#include <array>
#include <tuple>

#include "drill/categories/answer_buttons.h"
#include "drill/run_controller.h"
#include "drill/run_shape.h"
#include "window/form1.h"

namespace sansu::drill {
namespace {

using window::BondBox;
using window::kLineBreak;

// The three formulas every story offers, whichever story it is.
enum class Formula { NMinusM, MMinusN, NPlusM };

// Formula button captions, top to bottom, by arrangement 1 to 3.
constexpr std::array<std::array<Formula, 3>, 3> kFormulaArrangements{{
    {Formula::NMinusM, Formula::MMinusN, Formula::NPlusM},
    {Formula::MMinusN, Formula::NMinusM, Formula::NPlusM},
    {Formula::MMinusN, Formula::NPlusM, Formula::NMinusM},
}};

// What a bond diagram box shows.
enum class BondText { N, M, Unknown };

// What sets the two candy stories apart.
struct Story {
    // With Draw(3) taken as 1 to 3, an offset of 2 gives N from 3 to 5 and an offset of 3 gives N
    // from 4 to 6. M is at most 3, so the eaten story leaves at least one candy.
    std::int32_t nOffset;  // N = Draw(3) + nOffset
    const char16_t* secondSentenceLead;
    const char16_t* secondSentenceTail;
    const char16_t* hint;
    Formula fitting;
    // Receives M alone, because AskStory has already written N in front of this piece of the
    // sentence.
    QString (*reason)(std::int32_t m);  // the middle of the explanation
    // The order matters: AskStory copies entries 0, 1 and 2 to bondWhole, bondPart and bondRest.
    std::array<BondText, 3> bond;       // whole, part, rest
};

// Ends at the equals sign without a result, as in "5 - 2 = ". AskStory uses it for the buttons and
// again inside the explanation, so neither gives the answer away.
QString formulaCaption(Formula formula, std::int32_t n, std::int32_t m) {
    switch (formula) {
        case Formula::NMinusM:
            return QString::number(n) + QStringLiteral(" - ") + QString::number(m) +
                   QStringLiteral(" = ");
        case Formula::MMinusN:
            return QString::number(m) + QStringLiteral(" - ") + QString::number(n) +
                   QStringLiteral(" = ");
        case Formula::NPlusM:
            break;
    }
    return QString::number(n) + QStringLiteral(" + ") + QString::number(m) + QStringLiteral(" = ");
}

// MMinusN would go negative for the usual N greater than M, but AskStory passes just the story's
// fitting formula, which is never MMinusN. With N = 5 and M = 2 the received story yields 7 and
// the eaten story 3.
std::int32_t formulaValue(Formula formula, std::int32_t n, std::int32_t m) {
    switch (formula) {
        case Formula::NMinusM:
            return n - m;
        case Formula::MMinusN:
            return m - n;
        case Formula::NPlusM:
            break;
    }
    return n + m;
}

// Unknown becomes a question mark, so the box for the number the child must find stays open even
// after the diagram is filled in.
QString bondText(BondText text, std::int32_t n, std::int32_t m) {
    switch (text) {
        case BondText::N:
            return QString::number(n);
        case BondText::M:
            return QString::number(m);
        case BondText::Unknown:
            break;
    }
    return QStringLiteral("?");
}

// Candies received: the whole is unknown, and adding is the formula that fits.
const Story kReceived{
    .nOffset = 2,
    .secondSentenceLead = u"また ",
    .secondSentenceTail = u" コ　もらう　なんこ に なるかな。",
    .hint = u"さいしょ あった アメ に もらった アメ を あわせる ときは たしざんだね。",
    .fitting = Formula::NPlusM,
    .reason =
        [](std::int32_t m) {
            return QStringLiteral(" に ") + QString::number(m) + QStringLiteral(" もらったから");
        },
    .bond = {BondText::Unknown, BondText::N, BondText::M},
};

// Candies eaten: the rest is unknown, and taking away is the formula that fits.
const Story kEaten{
    .nOffset = 3,
    .secondSentenceLead = u"",
    .secondSentenceTail = u" コ　たべると　なんこ に なるかな。",
    .hint = u"さいしょ あった アメ から たべてしまう ときは ひきざんだね。",
    .fitting = Formula::NMinusM,
    .reason = [](std::int32_t /*m*/) { return QStringLiteral(" からたべたから"); },
    .bond = {BondText::N, BondText::M, BondText::Unknown},
};

// Sets up the first half of a story question, in which the child picks a formula. The answer
// buttons stay hidden until ChooseFormula accepts a pick. What is stored here in FormState
// (expectedAnswer, correctFormula, the explanation and the bond texts) is read later by
// ChooseFormula, RevealBond and the grading, so it must be complete before a click is let through.
void AskStory(RunController& run, const Story& story) {
    window::Form1& form = run.form();
    FormState& s = run.state();
    form.showHintLine();
    form.setHint(QString());
    form.showFormulaButtons(true);
    form.setUnitCaptions(QString());
    // Clears the numbers of the previous story, so that RevealBond starts from an empty diagram.
    for (const BondBox box : {BondBox::Whole, BondBox::Part, BondBox::Rest}) {
        form.setBondBox(box, QString());
    }
    if (!run.ReseedFromClock()) {
        return;
    }
    // N is drawn before M. In the eaten story, draws of 2 and 3 give N = 5, M = 3 and an expected
    // answer of 2.
    s.operandA = run.Draw(3) + story.nOffset;
    s.operandB = run.Draw(3);
    const std::int32_t n = s.operandA;
    const std::int32_t m = s.operandB;
    s.expectedAnswer = formulaValue(story.fitting, n, m);
    form.setQuestion(QStringLiteral("アメ が ") + QString::number(n) +
                     QStringLiteral(" コ あります。") + kLineBreak +
                     QString::fromUtf16(story.secondSentenceLead) + QString::number(m) +
                     QString::fromUtf16(story.secondSentenceTail) + kLineBreak + kLineBreak +
                     QStringLiteral("しき は どれかな。"));
    form.setHint(QString::fromUtf16(story.hint));

    // The draw of 1 to 3 becomes a row index of 0 to 2. Row 1 reads M - N, N - M, N + M, so the
    // eaten story would then store 1 in correctFormula.
    const auto& arrangement = kFormulaArrangements.at(run.Draw(3) - 1);
    for (int i = 0; i < window::kChoices; ++i) {
        form.setFormulaCaption(i, formulaCaption(arrangement.at(i), n, m));
        // Each arrangement holds each formula once, so exactly one button matches and
        // correctFormula never keeps the previous question's value.
        if (arrangement.at(i) == story.fitting) {
            s.correctFormula = i;
        }
    }
    s.explanationText = QStringLiteral("そうだね。さいしょの ") + QString::number(n) +
                        story.reason(m) + formulaCaption(story.fitting, n, m) +
                        QStringLiteral("だね。");
    s.bondWhole = bondText(story.bond.at(0), n, m);
    s.bondPart = bondText(story.bond.at(1), n, m);
    s.bondRest = bondText(story.bond.at(2), n, m);
}

// The bond diagram fills in box by box; false when the program is ending.
bool RevealBond(RunController& run) {
    window::Form1& form = run.form();
    const FormState& s = run.state();
    form.setHint(s.explanationText);
    form.showBondDiagram(true);
    // The steps point at the strings in the run's own state instead of copying them, so bondWhole,
    // bondPart and bondRest must stay unchanged while the pauses process events.
    const std::array<std::tuple<std::int32_t, BondBox, const QString*>, 3> steps{{
        {timing::kBondBeforeWhole, BondBox::Whole, &s.bondWhole},
        {timing::kBondBeforePart, BondBox::Part, &s.bondPart},
        {timing::kBondBeforeRest, BondBox::Rest, &s.bondRest},
    }};
    // The pause comes before its box is filled, which leaves the child time to look at the diagram
    // as it stands.
    for (const auto& [pause, box, text] : steps) {
        if (!run.PauseThenProcessEvents(pause)) {
            return false;
        }
        form.setBondBox(box, *text);
    }
    // The last pause also reports the end of the program, so ChooseFormula does not go on to write
    // answers into a closing window.
    return run.PauseThenProcessEvents(timing::kBondAfterRest);
}

}  // namespace

// N from 3 to 5 plus M from 1 to 3 gives answers from 4 to 8.
void AskAppliedAddition(RunController& run) {
    AskStory(run, kReceived);
}

// N from 4 to 6 less M from 1 to 3 gives answers from 1 to 5, so even the choice one below the
// answer is not negative.
void AskAppliedSubtraction(RunController& run) {
    AskStory(run, kEaten);
}

// A wrong pick keeps the same question and lets the child try again; the right pick explains the
// story and brings up the answer buttons. questionCount does not change here, since GradeAnswer
// advances it.
void ChooseFormula(RunController& run, std::int16_t index) {
    window::Form1& form = run.form();
    FormState& s = run.state();
    // Must come before the pauses below: they process events while questionReady is still true,
    // and a second click would start this routine again inside itself.
    form.setFormulaButtonsEnabled(false);
    form.setHint(QStringLiteral(" よーく　問題を　見てみよう。大きい数だよ。"));
    if (index != s.correctFormula) {
        // Remembered until GradeAnswer clears it. A right answer given later is then praised but
        // not added to the score.
        s.formulaMissed = 1;
        if (!run.PauseThenProcessEvents(timing::kRecheckFormula)) {
            return;
        }
        form.setFormulaButtonsEnabled(true);
        return;
    }

    if (!RevealBond(run)) {
        return;
    }
    form.setHint(form.hint() + kLineBreak + kLineBreak + QStringLiteral(" こたえ は いくつかな。"));
    if (!run.ReseedFromClock()) {
        return;
    }
    const std::int32_t e = s.expectedAnswer;
    // Each row holds 0 once, so the right answer appears on one button. For an answer of 5 the
    // second row gives 6, 5, 4.
    constexpr std::array<std::array<std::int32_t, 3>, 3> kOffsets{{
        {0, 1, -1},
        {1, 0, -1},
        {1, -1, 0},
    }};
    const auto& offsets = kOffsets.at(run.Draw(3) - 1);
    // The position of the right answer is not stored, because grading reads the number from the
    // clicked caption.
    WriteAnswerCaptions(run, {e + offsets[0], e + offsets[1], e + offsets[2]});
    ShowAnswerButtons(run);
    form.focusFirstChoice();
}

}  // namespace sansu::drill
