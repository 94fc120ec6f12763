// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/focus_ring.h"

#include <QPainter>
#include <algorithm>

namespace sansu::window {
namespace {

// Draws a band over a box from a sibling widget laid on top of it. trace() copies the box's
// geometry once, so a box that moves or resizes must be traced again.
constexpr QRgb kRingColour = 0xFF000000;
// At the design's own size; scaled with it.
constexpr int kRingPixels = 3;

int thicknessAt(DesignScale scale) {
    return std::max(1, scale.at(kRingPixels));
}

}  // namespace

FocusRing::FocusRing(QWidget* parent, DesignScale scale)
    : QFocusFrame(parent), thickness_(thicknessAt(scale)) {
    hide();
}

void FocusRing::setScale(DesignScale scale) {
    thickness_ = thicknessAt(scale);
    update();
}

void FocusRing::trace(QWidget* box, bool shown) {
    if (box == nullptr || !shown) {
        hide();
        return;
    }
    // Siblings share coordinates, so the box's geometry fits unchanged. Changing the parent hides
    // a widget, hence show() at the end.
    if (parentWidget() != box->parentWidget()) {
        setParent(box->parentWidget());
    }
    setGeometry(box->geometry());
    raise();
    show();
}

void FocusRing::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect r = rect();
    // Half the shorter side at most, so the side strips never get a negative height: thickness 3
    // on a 20 by 4 box becomes 2, leaving them 0 high.
    const int t = std::min({thickness_, r.width() / 2, r.height() / 2});
    const QColor colour = QColor::fromRgb(kRingColour);
    painter.fillRect(r.left(), r.top(), r.width(), t, colour);
    painter.fillRect(r.left(), r.bottom() - t + 1, r.width(), t, colour);
    painter.fillRect(r.left(), r.top() + t, t, r.height() - 2 * t, colour);
    painter.fillRect(r.right() - t + 1, r.top() + t, t, r.height() - 2 * t, colour);
}

}  // namespace sansu::window
