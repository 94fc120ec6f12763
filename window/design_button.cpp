#include "window/design_button.h"

#include <qdrawutil.h>
#include <QPainter>

namespace sansu::window {

DesignButton::DesignButton(QWidget* parent) : QPushButton(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void DesignButton::setBackColour(const QColor& colour) {
    face_ = colour;
    QPalette pal(colour);  // bevel shades derived from the face
    pal.setColor(QPalette::ButtonText, Qt::black);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    setPalette(pal);
}

void DesignButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QBrush face(face_);
    qDrawWinButton(&painter, rect(), palette(), isDown(), &face);
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    painter.setFont(font());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().adjusted(2, 2, -2, -2).translated(shift),
                     Qt::AlignCenter | Qt::TextWordWrap, text());
}

}  // namespace sansu::window
