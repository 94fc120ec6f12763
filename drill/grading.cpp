// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/grading.h"

#include <QString>

#include "drill/run_controller.h"
#include "platform/platform.h"
#include "window/form1.h"

namespace sansu::drill {
namespace {

using window::CellMark;

// Takes a clicked answer from its caption to the next question: the caption is compared as a
// number, the verdict is shown and timed, and score, questionCount and the board cell are updated
// on the way. Clicks are shut out first, because the pauses process events and a second click
// could otherwise grade the same question twice. When a pause or event call reports that the
// program is ending, the remaining steps are skipped.
enum class Verdict { Right, Wrong, RightAfterMissedFormula };

// The caption is parsed as a double, so "3.0" would match an answer of 3, and text that is not a
// number counts as Wrong. The exact comparison holds because a 32-bit whole number converts to
// double without loss.
Verdict judge(const RunController& run, const CategoryEntry& category, const QString& caption) {
    const FormState& s = run.state();
    const std::int32_t answer = comparedValue(category, s);
    bool isNumber = false;
    const double clicked = caption.toDouble(&isNumber);
    if (!isNumber || clicked != static_cast<double>(answer)) {
        return Verdict::Wrong;
    }
    // Checked only after the number has matched, so a wrong answer stays Wrong whether or not a
    // formula was missed.
    if (category.variant == GradingVariant::Story && s.formulaMissed != 0) {
        return Verdict::RightAfterMissedFormula;
    }
    return Verdict::Right;
}

// Only the story variant names the expected number after a wrong answer.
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
    // A right answer after a missed formula is not counted: it gets the praising text, but takes
    // the timing and cell mark of a wrong answer.
    const bool counted = verdict == Verdict::Right;
    const bool last = category.variant == GradingVariant::LastCategory;
    // Reads questionCount when called, so it must run after the increase. For the additions,
    // counts 10 to 19, the threshold is 18, and the increased counts 19 and 20 bring the extra
    // pause.
    const auto extraPause = [&] {
        return s.questionCount > category.extraPauseThreshold()
                   ? (counted ? category.extraPause.afterRight : category.extraPause.afterWrong)
                   : 0;
    };
    const auto pause = [&run](std::int32_t ms) { return run.PauseThenProcessEvents(ms); };

    if (counted) {
        ++s.score;
        // Increased before the cell is marked because cells are numbered from 1: the question
        // asked at count 0 belongs to cell 1.
        ++s.questionCount;
        form.setQuestion(verdictText(category, verdict, s.expectedAnswer));
        form.markCell(s.questionCount, CellMark::Right);
        const std::int32_t extra = extraPause();
        if (!last && extra > 0 && !pause(extra)) {
            return false;
        }
        if (!pause(timing::kRightVerdict)) {
            return false;
        }
    } else {
        form.setQuestion(verdictText(category, verdict, s.expectedAnswer));
        if (!pause(timing::kWrongVerdict)) {
            return false;
        }
        // Here the count and the cell change only after the verdict pause, whereas a right answer
        // colours its cell at once.
        ++s.questionCount;
        form.markCell(s.questionCount, CellMark::NotCounted);
        const std::int32_t extra = extraPause();
        if (!last && extra > 0 && !pause(extra)) {
            return false;
        }
    }
    form.setQuestion(QString());
    // In the last category the extra pause follows the emptied strip.
    const std::int32_t extra = extraPause();
    // False only if this final pause was due and reported the end of the program.
    return !(last && extra > 0 && !pause(extra));
}

}  // namespace

void GradeAnswer(RunController& run, Category categoryId) {
    const CategoryEntry& category = categoryEntry(categoryId);
    window::Form1& form = run.form();
    FormState& s = run.state();
    // Stays false until StartNextQuestion has set up the next question, so clicks arriving during
    // the pauses are dropped.
    run.setQuestionReady(false);

    form.setAnswerButtonsEnabled(false);
    if (!run.ProcessEvents()) {
        return;
    }
    // Read before StartNextQuestion, which leads to new captions on the same buttons.
    const QString caption = form.answerCaption(s.clickedAnswer);
    if (!showVerdict(run, category, judge(run, category, caption))) {
        return;
    }

    form.setAnswerButtonsEnabled(true);
    if (!run.ProcessEvents()) {
        return;
    }
    const bool story = category.variant == GradingVariant::Story;
    // Cleared only after judging, which needs it, and before the next story can be asked.
    if (story) {
        s.formulaMissed = 0;
    }
    run.StartNextQuestion();
    // The diagram stays up through the verdict and is hidden once the next question is in place.
    if (story && !run.platform().exitRequested()) {
        form.showBondDiagram(false);
    }
}

}  // namespace sansu::drill
