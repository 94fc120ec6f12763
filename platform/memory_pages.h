// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace sansu::platform {

// Has the system give every page under `count` bytes at `bytes` now, as the first write to
// each would, leaving what they hold as it is. Takes as long as those faults would: some
// 15 to 20 ms for 32 MiB.
void bringPagesIn(unsigned char* bytes, qsizetype count);

}  // namespace sansu::platform
