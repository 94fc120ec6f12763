#include "window/hand_pointer.h"

#include <QPixmap>
#include <cmath>

#include "window/design_images.h"

namespace sansu::window {

QCursor handPointer(DesignScale scale, double devicePixelRatio) {
    const QPixmap image =
        pixelArt(QStringLiteral(":/assets/hand_pointer.png"), scale, devicePixelRatio);
    // The hot spot is the fingertip, the hand's pixel furthest up and to the left, given in
    // the image's own pixels as the toolkit counts them.
    const double times = scale.wholePixels(devicePixelRatio) / devicePixelRatio;
    const int hotSpot = static_cast<int>(std::lround(11 * times));
    return QCursor(image, hotSpot, hotSpot);
}

}  // namespace sansu::window
