// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>

#include "platform/task_lists.h"

namespace sansu::platform {
namespace {

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers too, without a connection.
    return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

TaskListExclusion::TaskListExclusion() {
    auto* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    connection_ = connection;
    // All asked for before any answer is read: one round trip, which the window's building
    // hides.
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        asked_.at(i) =
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(kNames.at(i))),
                            kNames.at(i))
                .sequence;
    }
    xcb_flush(connection);
}

TaskListExclusion::~TaskListExclusion() {
    if (connection_ != nullptr && !names_) {
        for (const unsigned int sequence : asked_) {
            xcb_discard_reply(static_cast<xcb_connection_t*>(connection_), sequence);
        }
    }
}

void TaskListExclusion::keepOut(QWindow& window) {
    auto* connection = static_cast<xcb_connection_t*>(connection_);
    if (connection == nullptr) {
        return;
    }
    if (!names_) {
        std::array<std::uint32_t, kNames.size()> names{};
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            xcb_intern_atom_reply_t* reply =
                xcb_intern_atom_reply(connection, xcb_intern_atom_cookie_t{asked_.at(i)}, nullptr);
            names.at(i) = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
            std::free(reply);
        }
        names_ = names;
    }
    const auto [state, skipTaskbar, skipPager] = *names_;
    // Qt adds its own states (full screen) to what it finds there.
    const std::array<xcb_atom_t, 2> states{skipTaskbar, skipPager};
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window.winId()),
                        state, XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(states.size()),
                        states.data());
    xcb_flush(connection);
}

}  // namespace sansu::platform
