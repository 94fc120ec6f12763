#include "drill_moves.h"

#include "drill/category_table.h"
#include "drill/run_controller.h"
#include "window/form1.h"

namespace sansu::bench {
namespace {

bool live(const window::DesignButton* button) {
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
    const std::int32_t right =
        category->answerValue == drill::AnswerValue::OperandA ? s.operandA : s.expectedAnswer;
    const bool wantRight = s.questionCount % 4 != 3;
    for (int i = 0; i < 3; ++i) {
        window::DesignButton* button = form.Command3.at(i);
        if (!live(button)) {
            continue;
        }
        bool number = false;
        const bool isRight = button->text().toDouble(&number) == right && number;
        if (!answer || isRight == wantRight) {
            answer = Move{button, true};
        }
        if (isRight == wantRight) {
            break;
        }
    }
    if (answer) {
        return answer;
    }
    if (s.correctFormula >= 0 && s.correctFormula < 3 &&
        live(form.Command4.at(static_cast<std::size_t>(s.correctFormula)))) {
        return Move{form.Command4.at(static_cast<std::size_t>(s.correctFormula)), false};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Move> MovePicker::next() {
    const std::optional<Move> move = nextMove(run_);
    if (move && !move->answer && ++formulaClicksInARow_ > 3) {
        return std::nullopt;
    }
    if (move && move->answer) {
        formulaClicksInARow_ = 0;
    }
    return move;
}

}  // namespace sansu::bench
