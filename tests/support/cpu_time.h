// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sansu::test {

// CPU time the whole process has spent, every thread, in seconds.
[[nodiscard]] double processCpuSeconds();

}  // namespace sansu::test
