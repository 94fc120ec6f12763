// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "window/roles.h"

// The shape of a run and every duration in it, in one place. Durations are milliseconds of
// Pause, which returns once strictly more than that has passed.
namespace sansu::drill {

inline constexpr std::int32_t kCategoryCount = 10;
inline constexpr std::int32_t kQuestionsPerCategory = 10;
inline constexpr std::int32_t kQuestionsPerRun = kCategoryCount * kQuestionsPerCategory;
static_assert(kQuestionsPerRun == window::kProgressCells,
              "every question of a run has its own progress cell");

// questionCount values that end the run instead of asking a question.
inline constexpr std::int32_t kFinalFirstCount = kQuestionsPerRun;
inline constexpr std::int32_t kFinalLastCount = kQuestionsPerRun + kQuestionsPerCategory - 1;

namespace timing {

// How long the verdict stays on the question strip.
inline constexpr std::int32_t kRightVerdict = 1000;
// Wrong, or right after a missed formula.
inline constexpr std::int32_t kWrongVerdict = 1200;

// The extra pause after the last two questions of a category.
inline constexpr std::int32_t kExtraAfterRight = 900;
inline constexpr std::int32_t kExtraAfterWrong = 1000;
inline constexpr std::int32_t kExtraAfterWrongStory = 1200;

// After the right formula the bond diagram fills in box by box, then rests.
inline constexpr std::int32_t kBondBeforeWhole = 400;
inline constexpr std::int32_t kBondBeforePart = 600;
inline constexpr std::int32_t kBondBeforeRest = 600;
inline constexpr std::int32_t kBondAfterRest = 400;

// After a wrong formula, before the formula buttons take clicks again.
inline constexpr std::int32_t kRecheckFormula = 400;

// After the final message is closed.
inline constexpr std::int32_t kAfterFinalMessage = 2000;

}  // namespace timing
}  // namespace sansu::drill
