#pragma once

namespace sansu::drill {

class RunController;

// Ends the run: empties the strips, praises the child by score, waits two seconds.
void ShowFinalResult(RunController& run);

}  // namespace sansu::drill
