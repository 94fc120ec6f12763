// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sansu::drill {

class RunController;

// Questions 51 to 90: one procedure converting between the units of four pairs.
void AskCmMm(RunController& run);
void AskLitreDecilitre(RunController& run);
void AskKmM(RunController& run);
void AskKgG(RunController& run);

}  // namespace sansu::drill
