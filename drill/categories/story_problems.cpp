#include "drill/categories/story_problems.h"

#include <QString>
#include <array>
#include <utility>

#include "drill/categories/answer_buttons.h"
#include "drill/run_controller.h"
#include "window/form1.h"

namespace sansu::drill {
namespace {

const QString kCr(QChar(u'\r'));

// The three formulas every story offers, whichever story it is.
enum class Formula { NMinusM, MMinusN, NPlusM };

// Formula button captions, Command4(0) to Command4(2), by arrangement 1 to 3.
constexpr std::array<std::array<Formula, 3>, 3> kFormulaArrangements{{
    {Formula::NMinusM, Formula::MMinusN, Formula::NPlusM},
    {Formula::MMinusN, Formula::NMinusM, Formula::NPlusM},
    {Formula::MMinusN, Formula::NPlusM, Formula::NMinusM},
}};

// What a bond diagram box shows.
enum class BondText { N, M, Unknown };

// What sets the two candy stories apart.
struct Story {
    std::int32_t nOffset;  // N = Draw(3) + nOffset
    const char16_t* secondSentenceLead;
    const char16_t* secondSentenceTail;
    const char16_t* hint;
    Formula fitting;
    QString (*reason)(std::int32_t m);  // the middle of the explanation
    std::array<BondText, 3> bond;       // whole, part, rest
};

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

void AskStory(RunController& run, const Story& story) {
    window::Form1& form = run.form();
    FormState& s = run.state();
    form.Label3->setVisible(true);
    form.Label3->setCaption(QString());
    for (window::DesignButton* button : form.Command4) {
        button->setVisible(true);
    }
    for (window::DesignLabel* caption : form.Label5) {
        caption->setCaption(QString());
    }
    for (int i = 0; i < 3; ++i) {
        form.Label1.at(i)->setCaption(QString());
    }
    if (!run.ReseedFromClock()) {
        return;
    }
    s.operandA = run.Draw(3) + story.nOffset;
    s.operandB = run.Draw(3);
    const std::int32_t n = s.operandA;
    const std::int32_t m = s.operandB;
    s.expectedAnswer = formulaValue(story.fitting, n, m);
    form.Label2->setCaption(QStringLiteral("アメ が ") + QString::number(n) +
                            QStringLiteral(" コ あります。") + kCr +
                            QString::fromUtf16(story.secondSentenceLead) + QString::number(m) +
                            QString::fromUtf16(story.secondSentenceTail) + kCr + kCr +
                            QStringLiteral("しき は どれかな。"));
    form.Label3->setCaption(QString::fromUtf16(story.hint));

    const auto& arrangement = kFormulaArrangements.at(run.Draw(3) - 1);
    for (int i = 0; i < 3; ++i) {
        form.Command4.at(i)->setText(formulaCaption(arrangement.at(i), n, m));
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
    form.Label3->setCaption(s.explanationText);
    for (int i = 0; i < 3; ++i) {
        form.Label1.at(i)->setVisible(true);
    }
    for (int i = 0; i < 3; ++i) {
        form.Label7.at(i)->setVisible(true);
    }
    const std::array<std::pair<std::int32_t, const QString*>, 3> steps{{
        {400, &s.bondWhole},
        {600, &s.bondPart},
        {600, &s.bondRest},
    }};
    for (int i = 0; i < 3; ++i) {
        if (!run.PauseThenProcessEvents(steps.at(i).first)) {
            return false;
        }
        form.Label1.at(i)->setCaption(*steps.at(i).second);
    }
    return run.PauseThenProcessEvents(400);
}

}  // namespace

void AskAppliedAddition(RunController& run) {
    AskStory(run, kReceived);
}

void AskAppliedSubtraction(RunController& run) {
    AskStory(run, kEaten);
}

void ChooseFormula(RunController& run, std::int16_t index) {
    window::Form1& form = run.form();
    FormState& s = run.state();
    for (window::DesignButton* button : form.Command4) {
        button->setEnabled(false);
    }
    form.Label3->setCaption(QStringLiteral(" よーく　問題を　見てみよう。大きい数だよ。"));
    if (index != s.correctFormula) {
        s.formulaMissed = 1;
        if (!run.PauseThenProcessEvents(400)) {
            return;
        }
        for (window::DesignButton* button : form.Command4) {
            button->setEnabled(true);
        }
        return;
    }

    if (!RevealBond(run)) {
        return;
    }
    form.Label3->setCaption(form.Label3->caption() + kCr + kCr +
                            QStringLiteral(" こたえ は いくつかな。"));
    if (!run.ReseedFromClock()) {
        return;
    }
    const std::int32_t e = s.expectedAnswer;
    constexpr std::array<std::array<std::int32_t, 3>, 3> kOffsets{{
        {0, 1, -1},
        {1, 0, -1},
        {1, -1, 0},
    }};
    const auto& offsets = kOffsets.at(run.Draw(3) - 1);
    WriteAnswerCaptions(run, {e + offsets[0], e + offsets[1], e + offsets[2]});
    ShowAnswerButtons(run);
}

}  // namespace sansu::drill
