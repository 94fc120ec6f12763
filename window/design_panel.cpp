#include "window/design_panel.h"

#include <QPainter>
#include <cmath>

#include "window/device_pixels.h"

namespace sansu::window {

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

void DesignPanel::setImage(const QPixmap& image) {
    image_ = image;
    if (!image_.isNull()) {
        resize(image_.deviceIndependentSize().toSize());
    }
    update();
}

void DesignPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (!image_.isNull()) {
        painter.drawPixmap(0, 0, image_);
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
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace sansu::window
