// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "support/drill_fixture.h"

namespace sansu::test {

// A question put on screen by hand, for categories whose own routine cannot produce the
// case wanted: asked through the start button, then given the captions 7, 8 and 9 and the
// answer value 8 on Command3(1). The field grading must not consult holds 7, the number on
// Command3(0), so a grader that reads the wrong field takes that button for right.
struct PosedQuestion {
    static constexpr int kRightButton = 1;
    static constexpr int kWrongButton = 0;
    static constexpr std::int32_t kAnswer = 8;
};

// questionCount = `count`; question count + 1 is shown with the captions above.
// `comparesOperandA` says which field carries the answer value.
void poseQuestion(DrillFixture& f, int count, bool comparesOperandA, int formulaMissed = 0);

}  // namespace sansu::test
