// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/final_result.h"

#include <QString>

#include "drill/run_controller.h"
#include "drill/run_shape.h"
#include "platform/platform.h"
#include "window/form1.h"

namespace sansu::drill {

// Closes the run by clearing both strips and showing one message chosen by the score, so 94 still
// gets the middle message and 95 the best one. A score outside 0 to 100 would show no message but
// still wait. The result of that wait is ignored because nothing follows it.
void ShowFinalResult(RunController& run) {
    window::Form1& form = run.form();
    form.setHint(QString());
    form.setQuestion(QString());

    const std::int32_t score = run.state().score;
    if (score >= 0 && score <= 50) {
        run.platform().showMessage(&form,
                                   QStringLiteral("ぴよまめ　がんばれば　もっとおぼえられるよ！"));
        form.setQuestion(QStringLiteral(" "));
    } else if (score >= 51 && score <= 94) {
        run.platform().showMessage(&form, QStringLiteral("もうちょっとで　ぜんぶ　赤くなるね\""));
    } else if (score >= 95 && score <= 100) {
        run.platform().showMessage(
            &form, QStringLiteral("がんばったね！　このちょうしで　がんばろう！！"));
    }
    (void)run.PauseThenProcessEvents(timing::kAfterFinalMessage);
}

}  // namespace sansu::drill
