// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

namespace sansu::app {

// Runs `done` once, after the first paint of `widget` at which `shows` holds has been
// flushed and has reached the display server. A paint event comes before the painting,
// so `done` runs from a call queued behind the repaint and its flush, after a round trip
// to the server.
void whenPaintedOnScreen(QWidget& widget, std::function<bool()> shows, std::function<void()> done);

// The window's first frame on screen.
void whenFirstFrameShown(QWidget& window, std::function<void()> done);

// Ends the program at the window's first frame, so a profile covers start-up alone; prints
// "first-frame-ns: N" there (the steady clock, which a parent process shares).
void exitAtFirstFrame(QWidget& window);

}  // namespace sansu::app
