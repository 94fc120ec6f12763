// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <cstdint>
#include <optional>
#include <vector>

#include "x_display.h"

namespace sansu::bench {

// A client of the X server that watches the screen from outside the programs measured:
// which top-level windows appear, and where the screen is drawn on, through the DAMAGE
// extension on the root window, which reports drawing into every window on the screen.
class ScreenWatch {
  public:
    ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    // False without a display or without DAMAGE.
    [[nodiscard]] bool usable() const { return usable_; }

    struct Event {
        enum class Kind { Mapped, Moved, Damaged } kind = Kind::Damaged;
        unsigned window = 0;      // the top-level window mapped or moved
        QRect area;               // its place, or the rectangle drawn on; screen pixels
        std::int64_t seenNs = 0;  // the steady clock when this process read the event
    };
    // The next event, or nothing once the steady clock passes `deadlineNs`.
    std::optional<Event> next(std::int64_t deadlineNs);
    // Puts a top-level window in front of the others; with no window manager this is the
    // server's to do, as the programs here run.
    void raise(unsigned window);
    // Drops every event the server has sent up to now.
    void discardPending();

    // The pixels of `area` on screen as the server has them now, 0x00RRGGBB each. For
    // small areas: see below.
    [[nodiscard]] std::vector<std::uint32_t> pixels(QRect area);
    // True when every pixel of `area` has one colour: a background fill, or nothing drawn.
    // Read in bands, since whatever this process holds at its peak counts in the peak of
    // the programs it starts after (their memory is this process's until they execute).
    [[nodiscard]] bool oneColour(QRect area);

  private:
    std::optional<Event> translate(void* event, std::int64_t seenNs);

    XDisplay display_;
    std::uint8_t damageEvent_ = 0;
    bool usable_ = false;
};

}  // namespace sansu::bench
