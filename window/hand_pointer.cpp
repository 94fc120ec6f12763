// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/hand_pointer.h"

#include <QPixmap>

#include "window/design_images.h"

namespace sansu::window {

QCursor handPointer(DesignScale scale, double devicePixelRatio) {
    const QPixmap image = pixelArt(handPointerArt(), scale, devicePixelRatio);
    // The hot spot is the fingertip, the hand's pixel furthest up and to the left. The X
    // server takes it in the enlarged image's own pixels, whatever their ratio.
    const int hotSpot = 11 * scale.wholePixels(devicePixelRatio);
    return QCursor(image, hotSpot, hotSpot);
}

}  // namespace sansu::window
