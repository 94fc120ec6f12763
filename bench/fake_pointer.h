// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

#include "x_display.h"

namespace sansu::bench {

// A second client of the X server that moves and clicks the pointer through the XTEST
// extension, so clicks reach the program the way a mouse's do.
class FakePointer {
  public:
    FakePointer();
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

    XDisplay display_;
    bool usable_ = false;
};

}  // namespace sansu::bench
