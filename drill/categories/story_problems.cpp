#include "drill/categories/story_problems.h"

#include "drill/run_controller.h"

namespace sansu::drill {

// Not built yet: the story categories ask nothing so far.
void AskAppliedAddition(RunController& /*run*/) {}
void AskAppliedSubtraction(RunController& /*run*/) {}
void ChooseFormula(RunController& /*run*/, std::int16_t /*index*/) {}

}  // namespace sansu::drill
