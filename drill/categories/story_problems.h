// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace sansu::drill {

class RunController;

// Questions 31 to 50: candy stories where the child first picks the formula.
void AskAppliedAddition(RunController& run);
void AskAppliedSubtraction(RunController& run);
// A click on formula button `index`.
void ChooseFormula(RunController& run, std::int16_t index);

}  // namespace sansu::drill
