#include "window/hand_pointer.h"

#include <QPixmap>

namespace sansu::window {

QCursor handPointer() {
    // The hot spot is the fingertip, the hand's pixel furthest up and to the left.
    return QCursor(QPixmap(QStringLiteral(":/assets/hand_pointer.png")), 11, 11);
}

}  // namespace sansu::window
