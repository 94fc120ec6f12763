#pragma once

#include <cstdint>

namespace sansu::drill {

class RunController;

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

struct CategoryEntry {
    Category category;
    std::int32_t firstCount;  // values of questionCount while its questions are asked
    std::int32_t lastCount;
    const char* name;
    AskRoutine ask;
    GradingVariant variant;
    AnswerValue answerValue;
    std::int32_t threshold;  // extra pause once questionCount, increased, exceeds it
    std::int32_t extraPauseRight;
    std::int32_t extraPauseWrong;
};

// The category whose questions include question `questionCount` + 1, or nullptr.
const CategoryEntry* categoryForCount(std::int32_t questionCount);
const CategoryEntry& categoryEntry(Category category);

// questionCount values that end the run.
inline constexpr std::int32_t kFinalFirstCount = 100;
inline constexpr std::int32_t kFinalLastCount = 109;

}  // namespace sansu::drill
