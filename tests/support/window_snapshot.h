// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

namespace sansu::window {
class Form1;
}
namespace sansu::drill {
struct FormState;
}

namespace sansu::test {

// Everything a child could see or the run could read: each control's visibility, enabled
// state, place, caption and colours, and the whole form state, one line per item, so two
// moments can be compared and their difference printed.
QStringList snapshot(const window::Form1& form, const drill::FormState& state);

}  // namespace sansu::test
