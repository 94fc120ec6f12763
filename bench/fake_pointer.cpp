// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fake_pointer.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace sansu::bench {

// Sends pointer motion and left button events to the X server over its own connection. The
// constructor checks once for the XTEST extension; without a display or the extension, each later
// call returns without sending.
FakePointer::FakePointer() {
    if (!display_.connected()) {
        return;
    }
    const xcb_query_extension_reply_t* xtest =
        xcb_get_extension_data(display_.connection(), &xcb_test_id);
    usable_ = xtest != nullptr && xtest->present != 0;
}

void FakePointer::send(int type, int detail, QPoint pixel) {
    if (!usable_) {
        return;
    }
    // Motion coordinates are relative to the root window, and detail 0 makes them absolute. Button
    // events name no window.
    const xcb_window_t window = type == XCB_MOTION_NOTIFY ? display_.root() : XCB_NONE;
    xcb_test_fake_input(display_.connection(), static_cast<std::uint8_t>(type),
                        static_cast<std::uint8_t>(detail), XCB_CURRENT_TIME, window,
                        static_cast<std::int16_t>(pixel.x()), static_cast<std::int16_t>(pixel.y()),
                        0);
    // xcb queues requests, so the flush makes the event leave now and not with some later request.
    xcb_flush(display_.connection());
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
