// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include "window/form1.h"

namespace sansu::test {

// The design names of the controls whose text, as their font lays it out in their box, runs
// past what can be seen of them: out of the box, out of a container that clips it, or off
// the window. With `names` empty, every control that shows a text; hidden ones count, since
// they may be shown with the text they hold.
[[nodiscard]] QStringList cutTexts(const window::Form1& form, const QStringList& names = {});

}  // namespace sansu::test
