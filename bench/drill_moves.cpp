// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_moves.h"

#include <QPushButton>

#include "drill/category_table.h"
#include "drill/run_controller.h"
#include "window/form1.h"
#include "window/roles.h"

namespace sansu::bench {
namespace {

// Chooses the next button from the run's state and the form's live buttons. nextMove tries the
// answer buttons first and the formula button after them; MovePicker::next counts formula moves
// across calls and gives up when they repeat.
bool live(const QPushButton* button) {
    return button->isVisible() && button->isEnabled();
}

std::optional<Move> nextMove(drill::RunController& run) {
    window::Form1& form = run.form();
    const drill::FormState& s = run.state();
    const drill::CategoryEntry* category = drill::categoryForCount(s.questionCount);
    if (category == nullptr || !run.questionReady()) {
        return std::nullopt;
    }
    std::optional<Move> answer;
    const std::int32_t right = drill::comparedValue(*category, s);
    // Counts 0, 1 and 2 aim for the right answer, 3 for a wrong one, then 4 to 6 right again.
    const bool wantRight = s.questionCount % 4 != 3;
    for (int i = 0; i < window::kChoices; ++i) {
        QPushButton* answerButton = form.answerButton(i);
        if (!live(answerButton)) {
            continue;
        }
        bool number = false;
        // Text that is no number converts to 0, so the flag keeps it from matching a right answer
        // of 0.
        const bool isRight = answerButton->text().toDouble(&number) == right && number;
        // The first live button is kept as a fallback until one of the wanted kind replaces it.
        if (!answer || isRight == wantRight) {
            answer = Move{answerButton, true};
        }
        if (isRight == wantRight) {
            break;
        }
    }
    if (answer) {
        return answer;
    }
    if (s.correctFormula >= 0 && s.correctFormula < window::kChoices) {
        QPushButton* formulaButton = form.formulaButton(s.correctFormula);
        if (live(formulaButton)) {
            return Move{formulaButton, false};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Move> MovePicker::next() {
    const std::optional<Move> move = nextMove(run_);
    // The count goes up only for a formula move, so the fourth in a row yields nothing; only an
    // answer move resets it.
    if (move && !move->answer && ++formulaClicksInARow_ > 3) {
        return std::nullopt;
    }
    if (move && move->answer) {
        formulaClicksInARow_ = 0;
    }
    return move;
}

}  // namespace sansu::bench
