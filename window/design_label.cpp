// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/design_label.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "window/device_pixels.h"
#include "window/heavy_text.h"

#include "window/roles.h"

namespace sansu::window {
namespace {

// Device pixels of a box from which a new text repaints only where the texts lie: a megabyte
// of the window's pixels.
constexpr double kNarrowedPixels = 256 * 1024;

}  // namespace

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
    showCaption();
}

void DesignLabel::setCaptionWithheld(bool withheld) {
    if (withheld == withheld_) {
        return;
    }
    withheld_ = withheld;
    showCaption();
}

void DesignLabel::showCaption() {
    if (withheld_) {
        setText(QString());
        return;
    }
    // QLabel swallows a lone carriage return; the design breaks lines with it.
    QString shown = caption_;
    shown.replace(kLineBreak, QChar(u'\n'));
    showText(shown);
}

void DesignLabel::showText(const QString& shown) {
    // QLabel repaints its whole box for a new text; only where the old and the new text lie
    // changes. On a large screen the box of the question is most of what a verdict paints
    // and sends to the display; a small box costs less than laying out the texts to narrow it.
    const QSizeF pixels = QSizeF(size()) * devicePixelRatioF();
    if (!isVisible() || !updatesEnabled() || pixels.width() * pixels.height() < kNarrowedPixels) {
        shownArea_.known = false;
        setText(shown);
        return;
    }
    const bool known =
        shownArea_.known && shownArea_.font == font() && shownArea_.box == contentsRect();
    const QRect before = known ? shownArea_.area : textArea(text());
    shownArea_ = {true, textArea(shown), font(), contentsRect()};
    // Not setUpdatesEnabled(): turning it back on repaints the whole box. A label has no
    // children for the attribute to reach, and it is off again before anything can paint.
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(shown);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    update(before | shownArea_.area);
}

QRect DesignLabel::textArea(const QString& shown) const {
    if (shown.isEmpty()) {
        return {};
    }
    const QFontMetrics metrics = fontMetrics();
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    // A line's height of room all round holds any glyph's overhang and the etched copy.
    const int room = metrics.height();
    return metrics.boundingRect(contentsRect(), flags, shown).adjusted(-room, -room, room, room) &
           rect();
}

void DesignLabel::setColours(const QColor& fore, const QColor& back) {
    setBackColour(back);
    // The board's cells and most captions share a fore colour under one parent: they share one
    // palette too, instead of each copying every brush to change one.
    struct Made {
        QPalette base;
        QRgb fore = 0;
        QPalette palette;
    };
    static Made last;
    const QPalette base = palette();
    const bool sameBase = base.isCopyOf(last.base) ||
                          (base.resolveMask() == last.base.resolveMask() && base == last.base);
    if (!sameBase || last.fore != fore.rgba()) {
        QPalette pal = base;
        pal.setColor(QPalette::WindowText, fore);  // every colour group: disabled looks the same
        last = {base, fore.rgba(), pal};
    }
    setPalette(last.palette);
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
    if (colour == back_) {
        return;
    }
    back_ = colour;
    if (opaque_) {
        update();
    }
    emit backColourChanged();
}

void DesignLabel::setOpaque(bool opaque) {
    opaque_ = opaque;
    updateOpaqueness();
    update();
}

void DesignLabel::setDeviceBox(const QRect& box) {
    deviceBox_ = box;
    updateOpaqueness();
    update();
}

void DesignLabel::updateOpaqueness() {
    // A back on device pixels may leave a device pixel of its own rect to what is behind.
    setAttribute(Qt::WA_OpaquePaintEvent, opaque_ && deviceBox_.isNull());
}

void DesignLabel::setBorder(bool border) {
    border_ = border;
    const int margin = border ? 1 : 0;
    setContentsMargins(margin, margin, margin, margin);
    update();
}

void DesignLabel::paintEvent(QPaintEvent* event) {
    const bool onDevicePixels = !deviceBox_.isNull();
    if (onDevicePixels && opaque_) {
        paintDeviceBack();
    } else if (opaque_) {
        paintBack();
    }
    // Without a text or a frame QLabel draws nothing: most of the board's cells are so.
    const bool drawsText = !text().isEmpty() || frameShape() != QFrame::NoFrame;
    if (drawsText && needsHeavyText(font(), devicePixelRatioF())) {
        paintHeavyCaption();
    } else if (drawsText) {
        QLabel::paintEvent(event);
    }
    if (border_ && onDevicePixels) {
        paintDeviceBorder();
    } else if (border_) {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void DesignLabel::paintBack() {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
}

void DesignLabel::paintDeviceBack() {
    QPainter painter(this);
    paintInWindowPixels(painter, *this);
    painter.fillRect(deviceBox_, back_);
}

void DesignLabel::paintDeviceBorder() {
    QPainter painter(this);
    paintInWindowPixels(painter, *this);
    fillFrame(painter, deviceBox_, Qt::black);
}

void DesignLabel::paintHeavyCaption() {
    // What QLabel draws for plain text, through the style: the same rect, flags and pen.
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    const Qt::LayoutDirection direction =
        text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags =
        static_cast<int>(QStyle::visualAlignment(direction, alignment())) |
        (wordWrap() ? Qt::TextWordWrap : 0) |
        (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    const QRect box = contentsRect();
    if (!isEnabled() && style()->styleHint(QStyle::SH_EtchDisabledText)) {
        painter.setPen(option.palette.light().color());
        drawHeavyText(painter, box.translated(1, 1), flags, text());
    }
    painter.setPen(QPen(option.palette.brush(foregroundRole()), 0));
    drawHeavyText(painter, box, flags, text());
}

void DesignLabel::click() {
    if (isEnabled()) {
        emit clicked();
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
