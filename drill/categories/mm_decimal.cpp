#include "drill/categories/mm_decimal.h"

#include "drill/run_controller.h"

namespace sansu::drill {

// Not built yet: the decimal category asks nothing so far.
void AskMmDecimal(RunController& /*run*/) {}

}  // namespace sansu::drill
