// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <optional>
#include <string>

namespace sansu::bench {

// A click a program under the benchmark announced (click_announcement.h).
struct ClickAnnouncement {
    bool timed = false;  // its effect is timed; other clicks only move the program on
    QRect button;
    QRect shownIn;
};

// Reads a line as announceClick writes it; nothing for any other line.
[[nodiscard]] std::optional<ClickAnnouncement> readClickAnnouncement(const std::string& line);

}  // namespace sansu::bench
