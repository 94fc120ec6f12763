// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sansu::drill {

class RunController;

// Ends the run: empties the strips, praises the child by score, waits two seconds.
void ShowFinalResult(RunController& run);

}  // namespace sansu::drill
