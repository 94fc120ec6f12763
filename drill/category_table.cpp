// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/category_table.h"

#include <array>

#include "drill/categories/mm_decimal.h"
#include "drill/categories/number_sense.h"
#include "drill/categories/story_problems.h"
#include "drill/categories/unit_conversions.h"
#include "drill/form_state.h"

namespace sansu::drill {
namespace {

using enum Category;
using enum GradingVariant;
using enum AnswerValue;

// Maps the running question count to a category, and a category to the routine that asks it, the
// way it is graded, the value its answer is compared with and its extra pauses. Both lookups index
// the table directly instead of searching it, so a row must stand at the position of its enum
// value. A compile-time check enforces that order and the total number of questions.
constexpr ExtraPause kPlainExtra{timing::kExtraAfterRight, timing::kExtraAfterWrong};
// The second value also applies when the answer was right but a formula had been missed.
constexpr ExtraPause kStoryExtra{timing::kExtraAfterRight, timing::kExtraAfterWrongStory};

// One row a category, in the order of a run: its place in the run is its row.
constexpr std::array<CategoryEntry, kCategoryCount> kCategories{{
    {Counting, &AskCounting, Plain, OperandA, kPlainExtra},
    {Addition, &AskAddition, Plain, ExpectedAnswer, kPlainExtra},
    {Subtraction, &AskSubtraction, Plain, ExpectedAnswer, kPlainExtra},
    {AppliedAddition, &AskAppliedAddition, Story, ExpectedAnswer, kStoryExtra},
    {AppliedSubtraction, &AskAppliedSubtraction, Story, ExpectedAnswer, kStoryExtra},
    {CmMm, &AskCmMm, Plain, ExpectedAnswer, kPlainExtra},
    {LitreDecilitre, &AskLitreDecilitre, Plain, ExpectedAnswer, kPlainExtra},
    {KmM, &AskKmM, Plain, ExpectedAnswer, kPlainExtra},
    {KgG, &AskKgG, Plain, ExpectedAnswer, kPlainExtra},
    {MmDecimal, &AskMmDecimal, LastCategory, ExpectedAnswer, kPlainExtra},
}};

// Moving a row, or adding a category without adjusting the run length, stops the build here. The
// last row is category 9, whose last count is 9 * 10 + 9 = 99, and that must be one less than the
// length of the run.
constexpr bool rowsFollowTheRun() {
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
        if (static_cast<std::size_t>(kCategories.at(i).category) != i) {
            return false;
        }
    }
    return kCategories.back().lastCount() == kQuestionsPerRun - 1;
}
static_assert(rowsFollowTheRun(), "ten categories of ten questions fill the board in order");

}  // namespace

// Integer division picks the row: count 37 gives row 3, the applied additions. The nullptr after
// the last question is what lets StartNextQuestion move on to the final result.
const CategoryEntry* categoryForCount(std::int32_t questionCount) {
    if (questionCount < 0 || questionCount >= kQuestionsPerRun) {
        return nullptr;
    }
    return &kCategories.at(static_cast<std::size_t>(questionCount / kQuestionsPerCategory));
}

const CategoryEntry& categoryEntry(Category category) {
    return kCategories.at(static_cast<std::size_t>(category));
}

// Counting is the one category that reads operandA, so its routine must leave the answer there.
std::int32_t comparedValue(const CategoryEntry& category, const FormState& state) {
    return category.answerValue == AnswerValue::OperandA ? state.operandA : state.expectedAnswer;
}

}  // namespace sansu::drill
