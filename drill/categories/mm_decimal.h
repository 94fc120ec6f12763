// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sansu::drill {

class RunController;

// Questions 91 to 100: millimetres given as decimal centimetres.
void AskMmDecimal(RunController& run);

}  // namespace sansu::drill
