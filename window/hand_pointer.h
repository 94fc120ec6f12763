#pragma once

#include <QCursor>

namespace sansu::window {

// The pointer shown over the start and exit buttons and the hint area: a white hand whose
// index finger points up and to the left, its hot spot at the fingertip.
QCursor handPointer();

}  // namespace sansu::window
