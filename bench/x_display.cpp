// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x_display.h"

#include <xcb/xcb.h>

namespace sansu::bench {

XDisplay::XDisplay() {
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_) != 0) {
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem > 0) {
        root_ = screens.data->root;
    }
}

XDisplay::~XDisplay() {
    // A failed connection is still an object of its own to free.
    if (connection_ != nullptr) {
        xcb_disconnect(connection_);
    }
}

}  // namespace sansu::bench
