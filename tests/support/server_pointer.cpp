// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/server_pointer.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>
// Xlib last: its macros (None, Bool, Status) break Qt headers included after them.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace sansu::test {
namespace {

// A press or release lasts this long, as a quick finger's does.
constexpr int kPressMs = 20;

}  // namespace

// Opens two connections: input_ sends the fake input, display_ reads the cursor. usable_ is worked
// out last, after both extensions have answered, and the other methods check it before they send
// input or read the cursor.
ServerPointer::ServerPointer() {
    int screenNumber = 0;
    input_ = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns an object even on failure, and that too has to be disconnected, which
    // the destructor does.
    if (xcb_connection_has_error(input_) != 0) {
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(input_));
    // The display name picks the screen: for ":0.1" screenNumber is 1 and the iterator moves on
    // once.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        return;
    }
    root_ = screens.data->root;
    // Waits for the server's answer. The reply belongs to the connection and must not be freed
    // here.
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(input_, &xcb_test_id);
    if (xtest == nullptr || xtest->present == 0) {
        return;
    }
    display_ = XOpenDisplay(nullptr);
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // The version has to be exchanged before other XFixes requests; reading the cursor image needs
    // version 1. The && order keeps a null display out of the calls.
    usable_ = display_ != nullptr && XFixesQueryExtension(display_, &eventBase, &errorBase) &&
              XFixesQueryVersion(display_, &major, &minor) && major >= 1;
}

// The constructor can stop after the first connection, so each is checked by itself.
ServerPointer::~ServerPointer() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
    if (input_ != nullptr) {
        xcb_disconnect(input_);
    }
}

void ServerPointer::fake(int type, int detail, int delayMs, QPoint pixel) {
    if (!usable_) {
        return;
    }
    // A motion is placed relative to the root window, so `pixel` is a screen position. Button
    // events need no window and happen where the pointer is.
    const xcb_window_t window = type == XCB_MOTION_NOTIFY ? root_ : XCB_NONE;
    // A non-zero time makes the server wait that long before it acts on the request.
    xcb_test_fake_input(input_, static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(detail),
                        static_cast<std::uint32_t>(delayMs), window,
                        static_cast<std::int16_t>(pixel.x()), static_cast<std::int16_t>(pixel.y()),
                        0);
}

void ServerPointer::moveTo(QPoint pixel) {
    fake(XCB_MOTION_NOTIFY, 0, 0, pixel);
    xcb_flush(input_);
}

// The server keeps the times, each counted from the request before: two clicks with gap 100 and
// lead 500 take 500 + 20 + 100 + 20 = 640 ms. The call returns after the flush, without waiting
// for them.
void ServerPointer::click(int count, int gapMs, int leadMs) {
    for (int i = 0; i < count; ++i) {
        fake(XCB_BUTTON_PRESS, 1, i == 0 ? leadMs : gapMs);
        fake(XCB_BUTTON_RELEASE, 1, kPressMs);
    }
    xcb_flush(input_);
}

// Returns a default Cursor when the server cannot be used or gives no image.
ServerPointer::Cursor ServerPointer::shownCursor() const {
    Cursor cursor;
    if (!usable_) {
        return cursor;
    }
    XFixesCursorImage* shown = XFixesGetCursorImage(display_);
    if (shown == nullptr) {
        return cursor;
    }
    cursor.size = QSize(shown->width, shown->height);
    cursor.hotSpot = QPoint(shown->xhot, shown->yhot);
    // XFixes delivers premultiplied ARGB, so the values go in unconverted.
    cursor.image = QImage(cursor.size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < shown->height; ++y) {
        for (int x = 0; x < shown->width; ++x) {
            // One pixel a long, whatever the long's width.
            const unsigned long argb = shown->pixels[y * shown->width + x];
            cursor.image.setPixel(x, y, static_cast<QRgb>(argb & 0xFFFFFFFFUL));
        }
    }
    // The pixels lie in the same block as the structure, so this one call frees both, and only
    // after the copy.
    XFree(shown);
    return cursor;
}

QString ServerPointer::describe(const Cursor& cursor) {
    return QStringLiteral("%1x%2 hot spot (%3, %4)")
        .arg(cursor.size.width())
        .arg(cursor.size.height())
        .arg(cursor.hotSpot.x())
        .arg(cursor.hotSpot.y());
}

}  // namespace sansu::test
