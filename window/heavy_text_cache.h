// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <list>

class QPainter;

namespace sansu::window {

// Large heavy captions drawn as images of their filled outlines, on the device pixels they
// cover, so a caption painted again (a verdict, the title under a repaint) costs a copy
// instead of filling its outlines afresh. The copy blends as the fill does, so the pixels
// are the same. A caption is kept from the second time it is painted on: most are painted
// once, and those cost no memory. Captions drawn in the engine's own outlines, as drawText
// draws them, are filled every time (heavy_text_cache.cpp). Everything that changes the pixels is
// part of what a kept image is found by: text, font, flags, rect, pen colour, the painter's
// transform (the device pixel ratio with it), its layout direction and the device's resolution.
class HeavyTextCache {
  public:
    // Keeps images of at most `budgetBytes` in all, dropping the least recently drawn first.
    explicit HeavyTextCache(qsizetype budgetBytes);

    // The one every control's captions share.
    static HeavyTextCache& shared();

    // As drawHeavyText.
    void draw(QPainter& painter, const QRectF& rect, int flags, const QString& text);

    // Forgets every caption kept or seen: the next painting of each fills it again.
    void clear();

    [[nodiscard]] qsizetype bytes() const { return bytes_; }
    [[nodiscard]] int images() const;

  private:
    struct Key {
        QString text;
        QFont font;
        int flags = 0;
        QRectF rect;
        QTransform device;
        QRgb colour = 0;
        int renderHints = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        int dpiX = 0;
        int dpiY = 0;
        bool operator==(const Key& other) const;
    };
    struct Entry {
        Key key;
        QImage image;  // null: seen once, not kept yet
        QPoint at;     // where its top left lies, in device pixels
    };

    [[nodiscard]] static Key keyFor(const QPainter& painter, const QRectF& rect, int flags,
                                    const QString& text);
    static Entry render(const QPainter& painter, Key key, const QRectF& rect, int flags,
                        const QString& text);
    static void blit(QPainter& painter, const Entry& entry);
    void keep(Entry entry);
    void noteSeen(Key key);

    qsizetype budget_;
    qsizetype bytes_ = 0;
    std::list<Entry> kept_;  // most recently drawn first
    std::list<Key> seen_;    // painted once, most recent first
};

}  // namespace sansu::window
