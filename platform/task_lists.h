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
    // The state a window manager reads when the window is mapped, and the two states in it.
    static constexpr std::array<const char*, 3> kNames{
        "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};
    // The display's connection, its questions not yet answered, and the answers once read.
    void* connection_ = nullptr;
    std::array<unsigned int, kNames.size()> asked_{};
    std::optional<std::array<std::uint32_t, kNames.size()>> names_;
};

}  // namespace sansu::platform
