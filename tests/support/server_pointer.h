// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

struct xcb_connection_t;
struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's own name for Display

namespace sansu::test {

// The pointer as the X server has it, from a second client of the server: moves and left
// clicks through XTEST, so input reaches the window the way a mouse's does, and the cursor
// the server shows through XFIXES.
class ServerPointer {
  public:
    ServerPointer();
    ~ServerPointer();
    ServerPointer(const ServerPointer&) = delete;
    ServerPointer& operator=(const ServerPointer&) = delete;

    // False without a display, XTEST or XFIXES.
    [[nodiscard]] bool usable() const { return usable_; }

    // Screen pixels.
    void moveTo(QPoint pixel);
    // `count` left clicks where the pointer is: the first press after `leadMs`, each later
    // one `gapMs` after the release before it. The server keeps the times, so the caller
    // goes on handling events meanwhile.
    void click(int count, int gapMs, int leadMs = 0);

    struct Cursor {
        QSize size;
        QPoint hotSpot;
        QImage image;  // premultiplied ARGB, as the server holds it
    };
    [[nodiscard]] Cursor shownCursor() const;
    // Its size and hot spot, for a failure's message.
    [[nodiscard]] static QString describe(const Cursor& cursor);

  private:
    void fake(int type, int detail, int delayMs, QPoint pixel = {});

    xcb_connection_t* input_ = nullptr;
    _XDisplay* display_ = nullptr;
    unsigned root_ = 0;
    bool usable_ = false;
};

}  // namespace sansu::test
