// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace sansu::platform {

class Platform;

// The three helpers every question generator uses. Pause and ReseedFromClock return false
// when an exit was requested while they waited: the caller must then return at once.

// Returns once strictly more than `ms` milliseconds have passed on the millisecond clock,
// handling events at least once; sleeps in the event loop between readings.
[[nodiscard]] bool Pause(Platform& platform, std::int32_t ms);

// seed = seconds of the local time; events; reseed; events.
[[nodiscard]] bool ReseedFromClock(Platform& platform, std::int32_t& seed);

// Handles pending events; false when that ended the program.
[[nodiscard]] bool ProcessEvents(Platform& platform);

// Whole part of r * k, plus 1: a number from 1 to k.
std::int32_t Draw(Platform& platform, std::int32_t k);

}  // namespace sansu::platform
