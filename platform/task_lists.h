// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWindow;

namespace sansu::platform {

// Asks the window manager to leave `window` out of task bars, task lists and pagers. Call
// it before the window is first shown; where the display has no such notion, does nothing.
void keepOutOfTaskLists(QWindow& window);

}  // namespace sansu::platform
