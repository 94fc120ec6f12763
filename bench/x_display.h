// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct xcb_connection_t;

namespace sansu::bench {

// The bench's own connection to the X server of $DISPLAY, and the root window of the screen
// it names; each client of the server (the screen watch, the pointer) opens its own.
class XDisplay {
  public:
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // False without a server or without the screen $DISPLAY names.
    [[nodiscard]] bool connected() const { return root_ != 0; }
    [[nodiscard]] xcb_connection_t* connection() const { return connection_; }
    [[nodiscard]] unsigned root() const { return root_; }

  private:
    xcb_connection_t* connection_ = nullptr;
    unsigned root_ = 0;
};

}  // namespace sansu::bench
