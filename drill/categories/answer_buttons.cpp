// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/categories/answer_buttons.h"

#include <QString>

#include "drill/run_controller.h"
#include "window/form1.h"

namespace sansu::drill {

// Passes the categories' answer choices on to the form's buttons, which the run controller gives
// access to.
void ShowAnswerButtons(RunController& run) {
    run.form().showAnswerButtons(true);
}

void WriteAnswerCaptions(RunController& run, const std::array<std::int32_t, 3>& numbers) {
    // Button i takes numbers[i]; at() throws should kChoices ever exceed the three numbers.
    for (int i = 0; i < window::kChoices; ++i) {
        run.form().setAnswerCaption(i, QString::number(numbers.at(i)));
    }
}

}  // namespace sansu::drill
