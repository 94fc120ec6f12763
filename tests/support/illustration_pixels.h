#pragma once

#include <QColor>

namespace sansu::test {

// The illustration frame's back colour, and the bar laid over a ruler.
inline const QColor kFrame(0x80, 0x80, 0xFF);
inline const QColor kBar(0x00, 0x00, 0xFF);

// The ink of marks and outlines, against any of the pictures' fills.
inline bool dark(const QColor& c) {
    return qGray(c.rgb()) < 100;
}

}  // namespace sansu::test
