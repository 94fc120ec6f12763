// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/focus_scan.h"

#include "window/keyboard_focus.h"

namespace sansu::window {

FocusScan::FocusScan(KeyboardFocus& focus, std::chrono::milliseconds period) : QObject(&focus) {
    timer_.setInterval(period);
    connect(&timer_, &QTimer::timeout, &focus, &KeyboardFocus::scanStep);
    connect(&focus, &KeyboardFocus::arrived, &timer_, qOverload<>(&QTimer::start));
    // The child has to see where the focus is before pressing anything.
    focus.showRing(true);
    timer_.start();
}

}  // namespace sansu::window
