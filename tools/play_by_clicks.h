// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTest>

#include "drill/category_table.h"
#include "drill/run_controller.h"
#include "window/form1.h"
#include "window/roles.h"

namespace sansu::tools {

// A left click on the control with this design name, as a mouse gives it.
inline void clickControl(window::Form1& form, const QString& name) {
    QTest::mouseClick(form.control(name), Qt::LeftButton);
}

// Plays the run on by clicks until question `count` is posed: the right formula where a
// question asks for one, then an answer, wrong about one time in four, for grey cells among
// the red. `afterFormula` runs after each formula is picked.
template <typename AfterFormula>
void playUpTo(window::Form1& form, drill::RunController& run, int count,
              AfterFormula afterFormula) {
    using window::designName;
    auto& s = run.state();
    while (s.questionCount < count) {
        if (form.control(designName("Command4", 0))->isVisible()) {
            clickControl(form, designName("Command4", s.correctFormula));
            afterFormula();
        }
        const std::int32_t answer =
            drill::comparedValue(*drill::categoryForCount(s.questionCount), s);
        const bool wrong = s.questionCount % 4 == 2;
        for (int i = 0; i < window::kChoices; ++i) {
            if ((form.answerCaption(i) == QString::number(answer)) != wrong) {
                clickControl(form, designName("Command3", i));
                break;
            }
        }
    }
}

}  // namespace sansu::tools
