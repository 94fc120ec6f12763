// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

class QString;
class QWidget;

namespace sansu::platform {

// Everything the drill cannot control comes through here, so tests can run a whole
// run on virtual time and benchmarks can measure the real thing.
class Platform {
  public:
    virtual ~Platform() = default;

    // A 32-bit millisecond counter; it wraps.
    virtual std::uint32_t millisecondClock() = 0;
    // Seconds of the local time of day, 0 to 59.
    virtual int localSeconds() = 0;

    // Mixes `seed` into the generator's state; a seed used before does not restart an
    // earlier sequence.
    virtual void reseedRandom(std::int32_t seed) = 0;
    // Uniform single-precision value in [0, 1).
    virtual float nextRandom() = 0;

    // Handles the window events that are already pending, then returns.
    virtual void processEvents() = 0;
    // Handles events as they come until `ms` milliseconds have passed or an exit was
    // requested; never spins.
    virtual void waitForEvents(int ms) = 0;

    // Modal box with a single OK button and no icon anywhere, captioned with the application's
    // title, its text in a size a young child reads easily.
    virtual void showMessage(QWidget* parent, const QString& text) = 0;

    // Ends the program with status 0 once control is back in the main event loop.
    virtual void requestExit() = 0;
    [[nodiscard]] virtual bool exitRequested() const = 0;
};

}  // namespace sansu::platform
