// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>

class QWindow;

namespace sansu::platform {

// Asks the window manager to leave a window out of task bars, task lists and pagers; where
// the display has no such notion, does nothing. Made while the window is built: the display's
// names for those states are asked for then, and their answer comes meanwhile instead of
// keeping the window from being shown.
class TaskListExclusion final {
  public:
    TaskListExclusion();
    ~TaskListExclusion();
    TaskListExclusion(const TaskListExclusion&) = delete;
    TaskListExclusion& operator=(const TaskListExclusion&) = delete;

    // Call it before the window is first shown.
    void keepOut(QWindow& window);

  private:
    static constexpr std::size_t kNames = 3;
    // The display's connection, its questions not yet answered, and the answers once read.
    void* connection_ = nullptr;
    std::array<unsigned int, kNames> asked_{};
    std::optional<std::array<std::uint32_t, kNames>> names_;
};

}  // namespace sansu::platform
