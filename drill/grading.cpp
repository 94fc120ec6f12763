#include "drill/grading.h"

#include <QColor>
#include <QString>

#include "drill/run_controller.h"
#include "platform/platform.h"
#include "window/form1.h"

namespace sansu::drill {
namespace {

const QColor kRight(0xFF, 0x00, 0x00);
const QColor kNotCounted(0x80, 0x80, 0x80);

constexpr std::int32_t kRightPause = 1000;
constexpr std::int32_t kWrongPause = 1200;

enum class Verdict { Right, Wrong, RightAfterMissedFormula };

Verdict judge(const RunController& run, const CategoryEntry& category, const QString& caption) {
    const FormState& s = run.state();
    const std::int32_t answer =
        category.answerValue == AnswerValue::OperandA ? s.operandA : s.expectedAnswer;
    bool isNumber = false;
    const double clicked = caption.toDouble(&isNumber);
    if (!isNumber || clicked != static_cast<double>(answer)) {
        return Verdict::Wrong;
    }
    if (category.variant == GradingVariant::Story && s.formulaMissed != 0) {
        return Verdict::RightAfterMissedFormula;
    }
    return Verdict::Right;
}

QString verdictText(const CategoryEntry& category, Verdict verdict, std::int32_t expected) {
    switch (verdict) {
        case Verdict::Right:
            return QStringLiteral("せいかい！");
        case Verdict::RightAfterMissedFormula:
            return QStringLiteral("せいかい！ つぎも がんばろう。");
        case Verdict::Wrong:
            break;
    }
    if (category.variant == GradingVariant::Story) {
        return QStringLiteral("あれれ！ざんねん　こたえは ") + QString::number(expected) +
               QStringLiteral(" だよ");
    }
    return QStringLiteral("あれれ！ちがうよ");
}

// The verdict from its text to the emptied question strip; false when the program ends.
bool showVerdict(RunController& run, const CategoryEntry& category, Verdict verdict) {
    FormState& s = run.state();
    window::Form1& form = run.form();
    const bool counted = verdict == Verdict::Right;
    const bool last = category.variant == GradingVariant::LastCategory;
    const auto extraPause = [&] {
        return s.questionCount > category.threshold
                   ? (counted ? category.extraPauseRight : category.extraPauseWrong)
                   : 0;
    };
    const auto pause = [&run](std::int32_t ms) { return run.PauseThenProcessEvents(ms); };

    if (counted) {
        ++s.score;
        ++s.questionCount;
        form.Label2->setCaption(verdictText(category, verdict, s.expectedAnswer));
        form.Label4.at(s.questionCount)->setBackColour(kRight);
        const std::int32_t extra = extraPause();
        if (!last && extra > 0 && !pause(extra)) {
            return false;
        }
        if (!pause(kRightPause)) {
            return false;
        }
    } else {
        form.Label2->setCaption(verdictText(category, verdict, s.expectedAnswer));
        if (!pause(kWrongPause)) {
            return false;
        }
        ++s.questionCount;
        form.Label4.at(s.questionCount)->setBackColour(kNotCounted);
        const std::int32_t extra = extraPause();
        if (!last && extra > 0 && !pause(extra)) {
            return false;
        }
    }
    form.Label2->setCaption(QString());
    // In the last category the extra pause follows the emptied strip.
    const std::int32_t extra = extraPause();
    return !(last && extra > 0 && !pause(extra));
}

}  // namespace

void GradeAnswer(RunController& run, Category categoryId) {
    const CategoryEntry& category = categoryEntry(categoryId);
    window::Form1& form = run.form();
    FormState& s = run.state();
    run.setQuestionReady(false);

    for (window::DesignButton* button : form.Command3) {
        button->setEnabled(false);
    }
    if (!run.ProcessEvents()) {
        return;
    }
    const QString caption = form.Command3.at(s.clickedAnswer)->text();
    if (!showVerdict(run, category, judge(run, category, caption))) {
        return;
    }

    for (window::DesignButton* button : form.Command3) {
        button->setEnabled(true);
    }
    if (!run.ProcessEvents()) {
        return;
    }
    const bool story = category.variant == GradingVariant::Story;
    if (story) {
        s.formulaMissed = 0;
    }
    run.StartNextQuestion();
    if (story && !run.platform().exitRequested()) {
        for (int i = 0; i < 3; ++i) {
            form.Label1.at(i)->setVisible(false);
        }
        for (int i = 0; i < 3; ++i) {
            form.Label7.at(i)->setVisible(false);
        }
    }
}

}  // namespace sansu::drill
