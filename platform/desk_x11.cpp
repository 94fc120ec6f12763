// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include <xcb/xcb.h>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/desk_parts.h"

namespace sansu::platform::desk_parts {
namespace {

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

struct Free {
    void operator()(void* p) const { std::free(p); }
};

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, Free> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t rootOf(xcb_connection_t* connection, int screen) {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screen && it.rem > 0; ++i) {
        xcb_screen_next(&it);
    }
    return it.rem > 0 ? it.data->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The server's time now, which only an event carries: a window of our own reports a
// property change. Qt's own activation sends the time of the last event the drill saw,
// which a window manager that prevents focus stealing (mutter) takes as older than the
// person's last act elsewhere.
// Waits until the server has handled every request sent so far: a server may drop those it
// has not handled yet when their connection closes.
void roundTrip(xcb_connection_t* connection) {
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

xcb_timestamp_t serverTimeNow(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_window_t probe = xcb_generate_id(connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, probe, XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
                        8, 0, nullptr);
    xcb_flush(connection);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const std::unique_ptr<xcb_generic_event_t, Free> owned(event);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
            break;
        }
    }
    xcb_destroy_window(connection, probe);
    return time;
}

// What the window manager says it supports, on the root window.
bool windowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature) {
    const std::unique_ptr<xcb_get_property_reply_t, Free> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0,
                         4096),
        nullptr));
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

}  // namespace

QString x11DeskName() {
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.endsWith(QLatin1String(".0"))) {
        display.chop(2);
    }
    return display;
}

void activateOnX11(QWindow& window) {
    // A connection of its own: Qt's reads its events on another thread.
    int screen = 0;
    const Connection connection(xcb_connect(nullptr, &screen));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return;
    }
    const xcb_window_t root = rootOf(connection.get(), screen);
    if (root == XCB_WINDOW_NONE) {
        return;
    }
    const auto drill = static_cast<xcb_window_t>(window.winId());
    const xcb_timestamp_t now = serverTimeNow(connection.get(), root);
    const xcb_atom_t activate = atom(connection.get(), "_NET_ACTIVE_WINDOW");
    // One request only: a second, older one arriving after it would count against it.
    if (!windowManagerSupports(connection.get(), root, activate)) {
        xcb_set_input_focus(connection.get(), XCB_INPUT_FOCUS_PARENT, drill, now);
        roundTrip(connection.get());
        return;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = drill;
    message.type = activate;
    message.data.data32[0] = 1;  // from an application
    message.data.data32[1] = now;
    xcb_send_event(connection.get(), 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    roundTrip(connection.get());
}

}  // namespace sansu::platform::desk_parts
