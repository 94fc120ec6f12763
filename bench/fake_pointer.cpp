// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fake_pointer.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace sansu::bench {

FakePointer::FakePointer() {
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_) != 0) {
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        return;
    }
    root_ = screens.data->root;
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection_, &xcb_test_id);
    usable_ = xtest != nullptr && xtest->present != 0;
}

FakePointer::~FakePointer() {
    if (connection_ != nullptr) {
        xcb_disconnect(connection_);
    }
}

void FakePointer::send(int type, int detail, QPoint pixel) {
    if (!usable_) {
        return;
    }
    const xcb_window_t window = type == XCB_MOTION_NOTIFY ? root_ : XCB_NONE;
    xcb_test_fake_input(connection_, static_cast<std::uint8_t>(type),
                        static_cast<std::uint8_t>(detail), XCB_CURRENT_TIME, window,
                        static_cast<std::int16_t>(pixel.x()), static_cast<std::int16_t>(pixel.y()),
                        0);
    xcb_flush(connection_);
}

void FakePointer::moveTo(QPoint pixel) {
    send(XCB_MOTION_NOTIFY, 0, pixel);
}

void FakePointer::pressLeft() {
    send(XCB_BUTTON_PRESS, 1);
}

void FakePointer::releaseLeft() {
    send(XCB_BUTTON_RELEASE, 1);
}

}  // namespace sansu::bench
