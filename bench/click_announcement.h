// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace sansu::bench {

// What a program under the benchmark tells the benchmark watching it from outside: the
// button a child would click next and the widget where its effect shows, in screen
// pixels. One line on standard output, written once the program waits for that click;
// readClickAnnouncement (click_reading.h) reads it. A timed click is one whose effect is
// timed; the others only move the program on.
void announceClick(const QWidget& button, bool timed, const QWidget& shownIn);
// No button a child could click: the benchmark cannot go on.
void announceNoClick();

}  // namespace sansu::bench
