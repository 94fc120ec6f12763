// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "drill/run_shape.h"

namespace sansu::drill {

class RunController;
struct FormState;

// In the order of a run.
enum class Category {
    Counting,
    Addition,
    Subtraction,
    AppliedAddition,
    AppliedSubtraction,
    CmMm,
    LitreDecilitre,
    KmM,
    KgG,
    MmDecimal,
};

enum class GradingVariant { Plain, Story, LastCategory };
// What the clicked caption is compared with.
enum class AnswerValue { OperandA, ExpectedAnswer };

using AskRoutine = void (*)(RunController&);

struct ExtraPause {
    std::int32_t afterRight;
    std::int32_t afterWrong;  // or right after a missed formula
};

struct CategoryEntry {
    Category category;
    AskRoutine ask;
    GradingVariant variant;
    AnswerValue answerValue;
    ExtraPause extraPause;

    // The values of questionCount while the category's questions are asked.
    [[nodiscard]] constexpr std::int32_t firstCount() const {
        return static_cast<std::int32_t>(category) * kQuestionsPerCategory;
    }
    [[nodiscard]] constexpr std::int32_t lastCount() const {
        return firstCount() + kQuestionsPerCategory - 1;
    }
    // The extra pause follows once questionCount, increased, exceeds this: the last two.
    [[nodiscard]] constexpr std::int32_t extraPauseThreshold() const { return lastCount() - 1; }
};

// The category whose questions include question `questionCount` + 1, or nullptr.
const CategoryEntry* categoryForCount(std::int32_t questionCount);
const CategoryEntry& categoryEntry(Category category);

// The whole number the clicked caption is compared with.
[[nodiscard]] std::int32_t comparedValue(const CategoryEntry& category, const FormState& state);

}  // namespace sansu::drill
