// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QWindow>
#include <array>
#include <cstdlib>

#include "platform/task_lists.h"

namespace sansu::platform {
namespace {

// The atoms of `names`, all asked for before any answer is read: one round trip to the server
// instead of one each.
template <std::size_t N>
std::array<xcb_atom_t, N> atoms(xcb_connection_t* connection,
                                const std::array<const char*, N>& names) {
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i) {
        cookies.at(i) = xcb_intern_atom(
            connection, 0, static_cast<std::uint16_t>(qstrlen(names.at(i))), names.at(i));
    }
    std::array<xcb_atom_t, N> result{};
    for (std::size_t i = 0; i < N; ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies.at(i), nullptr);
        result.at(i) = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
    }
    return result;
}

}  // namespace

void keepOutOfTaskLists(QWindow& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers too, without a connection.
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return;
    }
    // The state a window manager reads when the window is mapped; Qt adds its own states
    // (full screen) to what it finds there.
    const auto [state, skipTaskbar, skipPager] = atoms<3>(
        connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    const std::array<xcb_atom_t, 2> states{skipTaskbar, skipPager};
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window.winId()),
                        state, XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(states.size()),
                        states.data());
    xcb_flush(connection);
}

}  // namespace sansu::platform
