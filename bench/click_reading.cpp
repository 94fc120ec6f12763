// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "click_reading.h"

#include <cstdio>

namespace sansu::bench {

// Parses one line into a click's flag and two rectangles.
std::optional<ClickAnnouncement> readClickAnnouncement(const std::string& line) {
    char kind[16] = {};
    int b[4] = {};
    int s[4] = {};
    // All nine fields must convert: "click none" stops after the first, giving 1 and so nothing.
    // The width 15 leaves room for the terminating zero.
    if (std::sscanf(line.c_str(), "click %15s %d %d %d %d in %d %d %d %d", kind, &b[0], &b[1],
                    &b[2], &b[3], &s[0], &s[1], &s[2], &s[3]) != 9) {
        return std::nullopt;
    }
    return ClickAnnouncement{std::string(kind) == "timed", QRect(b[0], b[1], b[2], b[3]),
                             QRect(s[0], s[1], s[2], s[3])};
}

}  // namespace sansu::bench
