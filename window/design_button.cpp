// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/design_button.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "window/heavy_text.h"

namespace sansu::window {
namespace {

constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

}  // namespace

DesignButton::DesignButton(QWidget* parent) : QPushButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::released, this, [this] { setUpdatesEnabled(true); });
}

bool DesignButton::event(QEvent* event) {
    const bool handled = QPushButton::event(event);
    if (event->type() == QEvent::Polish) {
        // The face covers every pixel, so a repaint of the button need not paint what is
        // behind it first. Set once polished: the style's polish takes the attribute away.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    return handled;
}

void DesignButton::mouseReleaseEvent(QMouseEvent* event) {
    // The toolkit's button paints its raised face in a frame of its own before it reports
    // the click. Held until the button comes up (released), just before the click is
    // handled, the face is painted with whatever the click changes, in one frame, and what
    // the click shows comes that much sooner.
    const bool clicks =
        event->button() == Qt::LeftButton && isDown() && hitButton(event->position().toPoint());
    const QPointer<DesignButton> guard(this);
    if (clicks) {
        setUpdatesEnabled(false);
    }
    QPushButton::mouseReleaseEvent(event);
    if (clicks && guard) {
        setUpdatesEnabled(true);  // in case no released() came; a no-op otherwise
    }
}

void DesignButton::changeEvent(QEvent* event) {
    // Enabled or not, the face and its bevel look the same: only the caption changes colour.
    // Repainting just the caption keeps what a verdict's first frame draws and sends to the
    // display small. A button that is down comes up as well, and is repainted whole.
    const bool captionOnly =
        event->type() == QEvent::EnabledChange && !isDown() && isVisible() && updatesEnabled();
    if (!captionOnly) {
        QPushButton::changeEvent(event);
        return;
    }
    // Not setUpdatesEnabled(): turning it back on repaints the whole button.
    setAttribute(Qt::WA_UpdatesDisabled, true);
    QPushButton::changeEvent(event);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    update(captionArea());
}

QRect DesignButton::captionBox() const {
    return rect().adjusted(2, 2, -2, -2);
}

QRect DesignButton::captionArea() const {
    if (text().isEmpty()) {
        return {};
    }
    const QFontMetrics metrics = fontMetrics();
    // A line's height of room all round holds any glyph's overhang; the pressed caption
    // lies one pixel lower and to the right.
    const int room = metrics.height();
    const bool known = drawn_.text == text() && drawn_.size == size() && drawn_.font == font();
    const QRect laidOut =
        known ? drawn_.area : metrics.boundingRect(captionBox(), kCaptionFlags, text());
    return laidOut.adjusted(-room, -room, room + 1, room + 1) & rect();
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
    const QRect r = rect();
    painter.fillRect(r, face_);
    // A two-pixel bevel from filled lines: light above and left, dark below and right,
    // the other way round while pressed. Filled lines are much cheaper than polygons.
    const bool down = isDown();
    const QPalette& pal = palette();
    const QColor outerLight = down ? pal.color(QPalette::Shadow) : pal.color(QPalette::Light);
    const QColor outerDark = down ? pal.color(QPalette::Light) : pal.color(QPalette::Shadow);
    const QColor innerLight = down ? pal.color(QPalette::Dark) : pal.color(QPalette::Midlight);
    const QColor innerDark = down ? pal.color(QPalette::Midlight) : pal.color(QPalette::Dark);
    const auto frame = [&painter](QRect box, const QColor& light, const QColor& dark) {
        painter.fillRect(box.left(), box.top(), box.width(), 1, light);
        painter.fillRect(box.left(), box.top(), 1, box.height(), light);
        painter.fillRect(box.left(), box.bottom(), box.width(), 1, dark);
        painter.fillRect(box.right(), box.top(), 1, box.height(), dark);
    };
    frame(r, outerLight, outerDark);
    frame(r.adjusted(1, 1, -1, -1), innerLight, innerDark);

    const QPoint shift = down ? QPoint(1, 1) : QPoint(0, 0);
    painter.setFont(font());
    painter.setPen(
        pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QRect box = captionBox().translated(shift);
    if (needsHeavyText(font(), devicePixelRatioF())) {
        drawHeavyText(painter, box, kCaptionFlags, text());
    } else {
        QRect area;
        painter.drawText(box, kCaptionFlags, text(), &area);
        drawn_ = {text(), font(), size(), area.translated(-shift)};
    }
}

}  // namespace sansu::window
