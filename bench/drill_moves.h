#pragma once

#include <optional>

namespace sansu::drill {
class RunController;
}
namespace sansu::window {
class DesignButton;
}

namespace sansu::bench {

struct Move {
    window::DesignButton* button = nullptr;
    bool answer = false;  // an answer button, so grading shows a verdict
};

// The button a child would click next in a run: the right formula button while the
// formula step waits, otherwise an answer button, the right one except for every fourth
// question. Nothing when no such button is live.
std::optional<Move> nextMove(drill::RunController& run);

}  // namespace sansu::bench
