#pragma once

#include <QCursor>

namespace sansu::window {

// The pointer shown over the start and exit buttons and the hint area.
QCursor handPointer();

}  // namespace sansu::window
