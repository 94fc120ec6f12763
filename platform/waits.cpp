// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/waits.h"

#include "platform/platform.h"

#include <algorithm>
#include <cstdint>

namespace sansu::platform {

bool Pause(Platform& platform, std::int32_t ms) {
    const std::uint32_t start = platform.millisecondClock();
    for (;;) {
        platform.processEvents();
        if (platform.exitRequested()) {
            return false;
        }
        // Unsigned difference: a wrap of the 32-bit clock inside the wait changes nothing.
        const auto elapsed = static_cast<std::int32_t>(platform.millisecondClock() - start);
        if (elapsed > ms) {
            return true;
        }
        const std::int64_t remaining = std::int64_t{ms} - elapsed + 1;
        platform.waitForEvents(static_cast<int>(std::min<std::int64_t>(remaining, INT32_MAX)));
        if (platform.exitRequested()) {
            return false;
        }
    }
}

bool ProcessEvents(Platform& platform) {
    platform.processEvents();
    return !platform.exitRequested();
}

bool ReseedFromClock(Platform& platform, std::int32_t& seed) {
    seed = platform.localSeconds();
    if (!ProcessEvents(platform)) {
        return false;
    }
    platform.reseedRandom(seed);
    return ProcessEvents(platform);
}

std::int32_t Draw(Platform& platform, std::int32_t k) {
    // In double the product is exact, so r < 1 can never round up to k.
    const double r = platform.nextRandom();
    return static_cast<std::int32_t>(r * k) + 1;
}

}  // namespace sansu::platform
