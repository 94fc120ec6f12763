// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/heavy_text.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "window/heavy_text_cache.h"

namespace sansu::window {
namespace {

// The engine emboldens below this many pixels (the font's own size, whatever the device).
constexpr qreal kSynthesisLimit = 64;
// A size where it still does. It emboldens the unscaled outline, so the result scales exactly.
constexpr qreal kOutlineSize = 32;
// Above this many device pixels the raster engine fills glyphs as outlines, uncached.
constexpr qreal kCachedGlyphLimit = 64;

// The text as drawText sees it: a carriage return is a space, a line feed breaks the line.
QString linesOf(const QString& text) {
    QString lines = text;
    for (QChar& c : lines) {
        if (c == u'\r' || c == u'\t') {
            c = u' ';
        } else if (c == u'\n') {
            c = QChar::LineSeparator;
        }
    }
    return lines;
}

// The face of `large` at the small size, as the font makes it there: bold made up if need be.
// A copy of `large` resized would keep its engine's choice not to embolden.
QRawFont smallFace(const QRawFont& large, const QFont& font) {
    QFont small(font);
    small.setFamilies({large.familyName()});
    small.setPixelSize(static_cast<int>(kOutlineSize));
    QRawFont face = QRawFont::fromFont(small);
    if (face.familyName() != large.familyName() || face.styleName() != large.styleName()) {
        // Another face's glyph numbers would be wrong; this one's regular outlines are not.
        face = large;
        face.setPixelSize(kOutlineSize);
    }
    return face;
}

// Whether the raster engine fills glyphs of `pixels` as outlines on `device`, as it decides.
bool filledAsOutlines(qreal pixels, const QTransform& device) {
    return pixels * pixels * std::abs(device.determinant()) > kCachedGlyphLimit * kCachedGlyphLimit;
}

// The glyphs of `run`. Where the engine fills outlines and makes the bold itself, or needs
// none, they are its own, on drawText's grid of 1/64 pixel (cut towards 0): what drawText
// fills. Otherwise they are outlined at the small size, where the bold is made, and scaled.
void addOutlines(const QGlyphRun& run, const QFont& font, const QTransform& device, QPointF origin,
                 HeavyTextShape& shape) {
    const QRawFont large = run.rawFont();
    const qreal pixels = large.pixelSize();
    const bool own = fillsOwnOutlines(font, pixels, device);
    const QRawFont small = own ? large : smallFace(large, font);
    const qreal factor = pixels / small.pixelSize();
    const QPointF start =
        own ? QPointF(std::trunc(origin.x() * 64) / 64, std::trunc(origin.y() * 64) / 64) : origin;
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const QPointF at = start + positions.at(i);
        QPainterPath glyph =
            QTransform(factor, 0, 0, factor, at.x(), at.y()).map(small.pathForGlyph(glyphs.at(i)));
        glyph.setFillRule(Qt::WindingFill);
        shape.outline.addPath(glyph);
        shape.glyphs.append(std::move(glyph));
    }
}

// The glyphs in groups that share no device pixel, even at their edges: filled one group at a
// time they give what one fill of them all gives, since every pixel's coverage comes from one
// group alone. The rasterizer walks a large outline again for every band of rows it renders,
// so many small fills cost far less than one large one.
QList<QPainterPath> apartOnDevice(const QList<QPainterPath>& glyphs, const QTransform& device) {
    QList<QPainterPath> groups;
    QList<QRect> areas;
    for (const QPainterPath& glyph : glyphs) {
        if (glyph.isEmpty()) {
            continue;
        }
        QPainterPath group = glyph;
        QRect area =
            device.mapRect(glyph.controlPointRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
        // Merge every group it touches, until it touches none.
        for (qsizetype i = 0; i < areas.size();) {
            if (areas.at(i).intersects(area)) {
                group.addPath(groups.at(i));
                area |= areas.at(i);
                groups.removeAt(i);
                areas.removeAt(i);
                i = 0;
            } else {
                ++i;
            }
        }
        groups.append(group);
        areas.append(area);
    }
    return groups;
}

}  // namespace

bool fillsOwnOutlines(const QFont& font, qreal pixels, const QTransform& device) {
    const bool boldNotMade = font.weight() >= QFont::Bold && pixels >= kSynthesisLimit;
    return !boldNotMade && filledAsOutlines(pixels, device);
}

bool needsHeavyText(const QFont& font, qreal devicePixelRatio) {
    if (font.underline() || font.overline() || font.strikeOut()) {
        return false;
    }
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    if (filledAsOutlines(pixels, QTransform::fromScale(devicePixelRatio, devicePixelRatio))) {
        return true;
    }
    const bool tooLight = pixels >= kSynthesisLimit || devicePixelRatio > 1.0;
    if (font.weight() < QFont::Bold || !tooLight) {
        return false;
    }
    const QFontInfo face(font);
    return !QFontDatabase::bold(face.family(), face.styleName());
}

void drawHeavyText(QPainter& painter, const QRectF& rect, int flags, const QString& text) {
    HeavyTextCache::shared().draw(painter, rect, flags, text);
}

HeavyTextShape heavyTextShape(const QPainter& painter, const QRectF& rect, int flags,
                              const QString& text) {
    HeavyTextShape shape;
    shape.outline.setFillRule(Qt::WindingFill);
    if (text.isEmpty()) {
        return shape;
    }
    const Qt::LayoutDirection direction = (flags & Qt::TextForceLeftToRight) != 0 ? Qt::LeftToRight
                                          : (flags & Qt::TextForceRightToLeft) != 0
                                              ? Qt::RightToLeft
                                              : painter.layoutDirection();
    const Qt::Alignment align = QStyle::visualAlignment(direction, Qt::Alignment(flags));

    QTextLayout layout(linesOf(text), painter.font(), painter.device());
    QTextOption option;
    option.setTextDirection(direction);
    if ((flags & Qt::TextWrapAnywhere) != 0) {
        option.setWrapMode(QTextOption::WrapAnywhere);
    }
    layout.setTextOption(option);

    // Lines on whole pixels, one leading apart, until the rect is full, as drawText places them.
    const bool wrap = (flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere)) != 0;
    const qreal lineWidth = wrap ? std::max<qreal>(0, rect.width()) : 0x01000000;
    const qreal leading = QFontMetricsF(painter.font()).leading();
    qreal height = -leading;
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        if ((flags & Qt::TextDontClip) == 0 && height >= rect.height()) {
            break;
        }
    }
    layout.endLayout();

    const auto across = [&align, &rect](qreal extent) {
        return (align & Qt::AlignRight) != 0     ? rect.width() - extent
               : (align & Qt::AlignHCenter) != 0 ? (rect.width() - extent) / 2
                                                 : 0.0;
    };
    const qreal down = (align & Qt::AlignBottom) != 0    ? rect.height() - height
                       : (align & Qt::AlignVCenter) != 0 ? (rect.height() - height) / 2
                                                         : 0.0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QPointF origin(rect.x() + across(line.horizontalAdvance()), rect.y() + down);
        for (const QGlyphRun& run : line.glyphRuns()) {
            addOutlines(run, painter.font(), painter.deviceTransform(), origin, shape);
        }
    }
    const QRectF bounds(rect.x() + across(width), rect.y() + down, width, height);
    shape.clipToRect = (flags & Qt::TextDontClip) == 0 && !rect.contains(bounds);
    return shape;
}

void fillHeavyText(QPainter& painter, const QRectF& rect, const HeavyTextShape& shape) {
    if (shape.outline.isEmpty() || painter.pen().style() == Qt::NoPen) {
        return;
    }
    painter.save();
    if (shape.clipToRect) {
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    painter.setRenderHint(QPainter::Antialiasing,
                          painter.testRenderHint(QPainter::TextAntialiasing) &&
                              (painter.font().styleStrategy() & QFont::NoAntialias) == 0);
    const QBrush brush = painter.pen().brush();
    const bool apartIsSame = brush.style() == Qt::SolidPattern && painter.opacity() == 1.0 &&
                             painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    if (apartIsSame) {
        for (const QPainterPath& group : apartOnDevice(shape.glyphs, painter.deviceTransform())) {
            painter.fillPath(group, brush);
        }
    } else {
        painter.fillPath(shape.outline, brush);
    }
    painter.restore();
}

}  // namespace sansu::window
