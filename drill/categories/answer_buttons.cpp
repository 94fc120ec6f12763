#include "drill/categories/answer_buttons.h"

#include <QString>

#include "drill/run_controller.h"
#include "window/form1.h"

namespace sansu::drill {

void ShowAnswerButtons(RunController& run) {
    for (int i = 0; i < 3; ++i) {
        run.form().Command3.at(i)->setVisible(true);
    }
}

void WriteAnswerCaptions(RunController& run, const std::array<std::int32_t, 3>& numbers) {
    for (int i = 0; i < 3; ++i) {
        run.form().Command3.at(i)->setText(QString::number(numbers.at(i)));
    }
}

}  // namespace sansu::drill
