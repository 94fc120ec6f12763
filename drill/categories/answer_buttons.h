// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

namespace sansu::drill {

class RunController;

// Shows the three answer buttons, in order.
void ShowAnswerButtons(RunController& run);
// Writes three numbers, in decimal digits, on the answer buttons top to bottom.
void WriteAnswerCaptions(RunController& run, const std::array<std::int32_t, 3>& numbers);

}  // namespace sansu::drill
