#include "window/hand_pointer.h"

namespace sansu::window {

QCursor handPointer() {
    return QCursor(Qt::PointingHandCursor);
}

}  // namespace sansu::window
