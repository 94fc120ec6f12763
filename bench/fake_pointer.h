// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

struct xcb_connection_t;

namespace sansu::bench {

// A second client of the X server that moves and clicks the pointer through the XTEST
// extension, so clicks reach the program the way a mouse's do.
class FakePointer {
  public:
    FakePointer();
    ~FakePointer();
    FakePointer(const FakePointer&) = delete;
    FakePointer& operator=(const FakePointer&) = delete;

    // False without a display or without XTEST.
    [[nodiscard]] bool usable() const { return usable_; }

    // Screen pixels.
    void moveTo(QPoint pixel);
    void pressLeft();
    void releaseLeft();

  private:
    void send(int type, int detail, QPoint pixel = {});

    xcb_connection_t* connection_ = nullptr;
    unsigned root_ = 0;
    bool usable_ = false;
};

}  // namespace sansu::bench
