#include "window/design_label.h"

#include <QMouseEvent>
#include <QPainter>

#include "window/roles.h"

namespace sansu::window {

DesignLabel::DesignLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignTop | Qt::AlignLeft);
}

void DesignLabel::setCaption(const QString& caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    // QLabel swallows a lone carriage return; the design breaks lines with it.
    QString shown = caption;
    shown.replace(kLineBreak, QChar(u'\n'));
    setText(shown);
}

void DesignLabel::setForeColour(const QColor& colour) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);  // every colour group: disabled looks the same
    setPalette(pal);
}

QColor DesignLabel::foreColour() const {
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void DesignLabel::setBackColour(const QColor& colour) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
}

QColor DesignLabel::backColour() const {
    return palette().color(QPalette::Active, QPalette::Window);
}

void DesignLabel::setBorder(bool border) {
    border_ = border;
    const int margin = border ? 1 : 0;
    setContentsMargins(margin, margin, margin, margin);
    update();
}

void DesignLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (border_) {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void DesignLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void DesignLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (wasPressed && isEnabled() && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void DesignLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // QWidget's default turns it into a second press, and the hint would toggle back.
    pressed_ = false;
    event->accept();
}

}  // namespace sansu::window
