// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace sansu::drill {
class RunController;
}
class QPushButton;

namespace sansu::bench {

struct Move {
    QPushButton* button = nullptr;
    bool answer = false;  // an answer button, so grading shows a verdict
};

// The button a child would click next in a run: the right formula button while the
// formula step waits, otherwise an answer button, the right one except for every fourth
// question. Nothing when no such button is live, and nothing once the formula step has
// taken three clicks in a row without showing answer buttons: the run is stuck there.
class MovePicker {
  public:
    explicit MovePicker(drill::RunController& run) : run_(run) {}
    std::optional<Move> next();

  private:
    drill::RunController& run_;
    int formulaClicksInARow_ = 0;
};

}  // namespace sansu::bench
