// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCursor>

#include "window/design_scale.h"

namespace sansu::window {

// The pointer shown over the start and exit buttons and the hint area: a white hand whose
// index finger points up and to the left, its hot spot at the fingertip.
// Drawn at `scale` on a screen of `devicePixelRatio`, enlarged by whole pixels.
QCursor handPointer(DesignScale scale = DesignScale(), double devicePixelRatio = 1.0);

}  // namespace sansu::window
