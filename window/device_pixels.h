// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QWidget;

namespace sansu::window {

// Lines one device pixel wide, where a widget's edges may fall between two device pixels
// (a desktop scale such as 1.25 or 1.5): drawn in whole pixels of the window, so none is
// lost to the widget's edge or doubled against a neighbour's.

// Turns `painter`, on `widget`, to the device pixels of the widget's window.
void paintInWindowPixels(QPainter& painter, const QWidget& widget);

// The device pixels of its window that `widget` paints, as the window system clips it.
[[nodiscard]] QRect windowPixelsOf(const QWidget& widget);

// A frame one device pixel wide along the inside of `box`.
void fillFrame(QPainter& painter, const QRect& box, const QColor& colour);

}  // namespace sansu::window
