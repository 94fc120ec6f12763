// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWindow;

namespace sansu::platform {

// The desk the program shows on, as the one-run rule counts desks: the X display or the
// Wayland compositor's socket, whichever the toolkit runs on. Empty where there is no desk
// to share (the offscreen platform). Needs the application object.
[[nodiscard]] QString deskName();

// Which kind of desk the toolkit runs on. Needs the application object.
[[nodiscard]] bool onX11();
[[nodiscard]] bool onWayland();

// What a launcher gave this start to bring a window of its own to the front: a Wayland
// activation token. Empty when it gave none, or on a desk that needs none.
[[nodiscard]] QString launchActivationToken();

// Brings `window` to the front and gives it the focus, for a later start that asked with
// `token` (its launchActivationToken, possibly empty), as far as the desk lets a program.
void bringToFront(QWindow& window, const QString& token);

}  // namespace sansu::platform
