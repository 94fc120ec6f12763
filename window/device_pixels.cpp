// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/device_pixels.h"

#include <QPainter>
#include <QWidget>

namespace sansu::window {

// Gives painting and measuring one coordinate system, device pixels counted from the window's
// corner. The painter is scaled first, so its shift is in device pixels too, left unrounded to
// cancel the widget's fractional offset.
void paintInWindowPixels(QPainter& painter, const QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    painter.scale(1 / ratio, 1 / ratio);
    painter.translate(-QPointF(widget.mapTo(widget.window(), QPoint(0, 0))) * ratio);
}

QRect windowPixelsOf(const QWidget& widget) {
    // Its edges rounded, as Qt clips a widget on a fractional scale.
    const qreal ratio = widget.devicePixelRatioF();
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
    const QPoint end = at + QPoint(widget.width(), widget.height());
    // Both edges round from window positions, so neighbours meet: at ratio 1.25, x 10 and width 21
    // give 13 to 38, and a neighbour at 31 starts at 39.
    return {QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio)),
            QPoint(qRound(end.x() * ratio) - 1, qRound(end.y() * ratio) - 1)};
}

void fillFrame(QPainter& painter, const QRect& box, const QColor& colour) {
    painter.fillRect(box.left(), box.top(), box.width(), 1, colour);
    painter.fillRect(box.left(), box.bottom(), box.width(), 1, colour);
    painter.fillRect(box.left(), box.top(), 1, box.height(), colour);
    painter.fillRect(box.right(), box.top(), 1, box.height(), colour);
}

}  // namespace sansu::window
