// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/design_panel.h"

#include <QPainter>
#include <cmath>
#include <utility>

#include "window/device_pixels.h"

namespace sansu::window {

// The panel paints in layers: the toolkit fills the palette's Window colour, then paintEvent()
// draws the picture and last the border over it. A picture is made only when image() first needs
// it.
DesignPanel::DesignPanel(QWidget* parent) : QFrame(parent) {
    setAutoFillBackground(true);
    setFrameShape(QFrame::NoFrame);
}

void DesignPanel::setBackColour(const QColor& colour) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
}

QColor DesignPanel::backColour() const {
    return palette().color(QPalette::Active, QPalette::Window);
}

void DesignPanel::setBorder(bool border) {
    border_ = border;
    update();
}

void DesignPanel::setImage(std::function<QPixmap()> draw) {
    drawImage_ = std::move(draw);
    image_ = QPixmap();
    update();
}

// Runs the waiting function once and drops it with whatever it captured. A null pixmap counts as
// drawn too: nothing is painted and the function is not called again.
const QPixmap& DesignPanel::image() const {
    if (drawImage_) {
        image_ = drawImage_();
        drawImage_ = nullptr;
    }
    return image_;
}

void DesignPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (const QPixmap& picture = image(); !picture.isNull()) {
        painter.drawPixmap(0, 0, picture);
    }
    if (!border_) {
        return;
    }
    if (const qreal ratio = devicePixelRatioF(); ratio != std::floor(ratio)) {
        // Its edges may fall between device pixels; a line there could be clipped away.
        paintInWindowPixels(painter, *this);
        fillFrame(painter, windowPixelsOf(*this), Qt::black);
    } else {
        painter.setPen(Qt::black);
        // A one-pixel pen draws the far edges at left + width and top + height, so a panel 100
        // wide needs a rect of 99.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace sansu::window
