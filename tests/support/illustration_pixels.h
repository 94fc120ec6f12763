// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include "support/controls.h"

namespace sansu::test {

// The illustration frame's back colour, and the bar laid over a ruler.
inline const QColor kFrame = designBack(QStringLiteral("Picture4"));
inline const QColor kBar = designBack(window::designName(window::Ruler::Centimetre));

// The ink of marks and outlines, against any of the pictures' fills.
inline bool dark(const QColor& c) {
    return qGray(c.rgb()) < 100;
}

}  // namespace sansu::test
