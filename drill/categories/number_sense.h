// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sansu::drill {

class RunController;

// Questions 1 to 30: how much some ones make, one or ten plus a number, ten take away.
void AskCounting(RunController& run);
void AskAddition(RunController& run);
void AskSubtraction(RunController& run);

}  // namespace sansu::drill
