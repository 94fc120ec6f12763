// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

class QWidget;

namespace sansu::window {

// Qt shows no widget cursor over a disabled widget, yet the design wants the hand over its
// hand-cursor controls whether they take clicks or not. For each of `controls` an
// invisible, enabled shield with the control's cursor lies right above it while it is shown
// and disabled. The shield swallows the clicks the control would ignore; the control's
// enabled state stays as it is.
void keepHandOverDisabledControls(const std::vector<QWidget*>& controls);

}  // namespace sansu::window
