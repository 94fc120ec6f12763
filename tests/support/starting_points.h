// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>

#include "drill/category_table.h"
#include "drill/run_shape.h"

// The first argument of drill_starting_at, the question count the program starts at.
namespace sansu::test {

[[nodiscard]] inline QString startingAt(std::int32_t questionCount) {
    return QString::number(questionCount);
}
// The last question: its answer leads to the final message.
[[nodiscard]] inline QString atTheLastQuestion() {
    return startingAt(drill::kQuestionsPerRun - 1);
}
// The first story of eaten candy, with its formula step.
[[nodiscard]] inline QString atTheFirstEatenStory() {
    return startingAt(drill::categoryEntry(drill::Category::AppliedSubtraction).firstCount());
}
// The first centimetre question.
[[nodiscard]] inline QString atTheFirstCentimetres() {
    return startingAt(drill::categoryEntry(drill::Category::CmMm).firstCount());
}

// Makes drill_starting_at click the start and the first answer itself, once it is shown.
inline constexpr const char* kAnswerByItself = "--answer";

}  // namespace sansu::test
