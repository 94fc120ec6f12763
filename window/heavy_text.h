// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QFont;
class QPainter;
class QTransform;

namespace sansu::window {

// Qt's FreeType engine makes a bold for a face that has none only below 64 pixels; from there
// on such bold text comes out regular. The design's Japanese face has no bold, so its large
// captions (the title, the exit button's X, drawn larger by a scale) would lose their weight.
// And above 64 device pixels the raster engine fills a line's glyphs as one outline, walked
// again for every band of rows: slow for the large captions of a scaled screen.

// True when `font` asks for a bold its face lacks, where the engine would draw it too light:
// from 64 pixels on, and on a scaled screen up to 64 device pixels, where its cached glyphs
// get the emboldening of their unscaled size. True too for any text the engine would fill as
// outlines, above 64 device pixels: drawn here, it is the same pixels, filled faster.
[[nodiscard]] bool needsHeavyText(const QFont& font, qreal devicePixelRatio);

// True when drawHeavyText fills, for text of `pixels` in `font` on `device`, the engine's own
// outlines where drawText puts them: the same pixels as drawText.
[[nodiscard]] bool fillsOwnOutlines(const QFont& font, qreal pixels, const QTransform& device);

// Draws `text` as QPainter::drawText(rect, flags, text) does, in the painter's font and pen:
// the same lines and places for the alignments, word wrap, line breaks and direction flags.
// Where the engine fills outlines, the glyphs are its own, placed where drawText puts them;
// a bold it would not make is the outlines it makes bold at a small size, scaled to the font's.
// Filling outlines this large is slow, so what it draws is kept (heavy_text_cache.h).
void drawHeavyText(QPainter& painter, const QRectF& rect, int flags, const QString& text);

// The outlines drawHeavyText fills, laid out in `rect` for the painter's font and device.
struct HeavyTextShape {
    QPainterPath outline;
    QList<QPainterPath> glyphs;  // the outline, a glyph a path
    bool clipToRect = false;     // the lines run out of the rect and are cut at its edges
};
[[nodiscard]] HeavyTextShape heavyTextShape(const QPainter& painter, const QRectF& rect, int flags,
                                            const QString& text);
// Fills `shape` in the painter's pen, as drawText would, with nothing kept.
void fillHeavyText(QPainter& painter, const QRectF& rect, const HeavyTextShape& shape);

}  // namespace sansu::window
