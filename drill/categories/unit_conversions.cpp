#include "drill/categories/unit_conversions.h"

#include "drill/run_controller.h"

namespace sansu::drill {

// Not built yet: the unit categories ask nothing so far.
void AskCmMm(RunController& /*run*/) {}
void AskLitreDecilitre(RunController& /*run*/) {}
void AskKmM(RunController& /*run*/) {}
void AskKgG(RunController& /*run*/) {}

}  // namespace sansu::drill
