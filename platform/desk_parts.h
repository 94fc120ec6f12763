// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

class QWindow;

// What desk.h is made of, one part per kind of desk; only the desk files use these.
namespace sansu::platform::desk_parts {

// X11 (desk_x11.cpp): the display, with ":0" and ":0.0" as one.
[[nodiscard]] QString x11DeskName();
// Asks the window manager to activate `window` as of the server's time now; without a
// window manager, gives it the focus.
void activateOnX11(QWindow& window);

// Wayland (desk_wayland.cpp): the compositor's socket as a path.
[[nodiscard]] QString waylandDeskName();
// Activates `window` with `token` where the compositor offers activation.
void activateOnWayland(QWindow& window, const QString& token);

// sway, under either (sway_ipc.cpp): true when this session is sway's and it focused the
// windows of process `pid`.
bool focusThroughSway(qint64 pid);

}  // namespace sansu::platform::desk_parts
