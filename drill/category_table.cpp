#include "drill/category_table.h"

#include <array>

#include "drill/categories/mm_decimal.h"
#include "drill/categories/number_sense.h"
#include "drill/categories/story_problems.h"
#include "drill/categories/unit_conversions.h"

namespace sansu::drill {
namespace {

using enum Category;
using enum GradingVariant;
using enum AnswerValue;

constexpr std::array<CategoryEntry, 10> kCategories{{
    {Counting, 0, 9, "Counting", &AskCounting, Plain, OperandA, 8, 900, 1000},
    {Addition, 10, 19, "Addition", &AskAddition, Plain, ExpectedAnswer, 18, 900, 1000},
    {Subtraction, 20, 29, "Subtraction", &AskSubtraction, Plain, ExpectedAnswer, 28, 900, 1000},
    {AppliedAddition, 30, 39, "AppliedAddition", &AskAppliedAddition, Story, ExpectedAnswer, 38,
     900, 1200},
    {AppliedSubtraction, 40, 49, "AppliedSubtraction", &AskAppliedSubtraction, Story,
     ExpectedAnswer, 48, 900, 1200},
    {CmMm, 50, 59, "CmMm", &AskCmMm, Plain, ExpectedAnswer, 58, 900, 1000},
    {LitreDecilitre, 60, 69, "LitreDecilitre", &AskLitreDecilitre, Plain, ExpectedAnswer, 68, 900,
     1000},
    {KmM, 70, 79, "KmM", &AskKmM, Plain, ExpectedAnswer, 78, 900, 1000},
    {KgG, 80, 89, "KgG", &AskKgG, Plain, ExpectedAnswer, 88, 900, 1000},
    {MmDecimal, 90, 99, "MmDecimal", &AskMmDecimal, LastCategory, ExpectedAnswer, 98, 900, 1000},
}};

}  // namespace

const CategoryEntry* categoryForCount(std::int32_t questionCount) {
    for (const CategoryEntry& entry : kCategories) {
        if (questionCount >= entry.firstCount && questionCount <= entry.lastCount) {
            return &entry;
        }
    }
    return nullptr;
}

const CategoryEntry& categoryEntry(Category category) {
    return kCategories.at(static_cast<std::size_t>(category));
}

}  // namespace sansu::drill
