// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/heavy_text_cache.h"

#include <QFontInfo>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "window/heavy_text.h"

namespace sansu::window {
namespace {

// Enough for the title, the exit button's X, every verdict and a few questions at 4K.
constexpr qsizetype kSharedBudget = qsizetype{8} * 1024 * 1024;
// Captions painted once whose second painting would be kept.
constexpr std::size_t kSeenLimit = 64;

// An image blended on whole device pixels, unscaled, gives what filling the outlines there
// gives: the fill's coverage times an opaque colour, laid over what is below. Anything else
// (a translucent pen, a gradient, rotation, half-pixel offsets) is filled directly.
bool copiesAsFilled(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    const QBrush brush = painter.pen().brush();
    const QTransform& device = painter.deviceTransform();
    const bool whole =
        device.type() > QTransform::TxTranslate ||
        (std::floor(device.dx()) == device.dx() && std::floor(device.dy()) == device.dy());
    return engine != nullptr && engine->type() == QPaintEngine::Raster &&
           brush.style() == Qt::SolidPattern && brush.color().alpha() == 255 &&
           painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           device.type() <= QTransform::TxScale && device.m11() > 0 && device.m22() > 0 && whole;
}

}  // namespace

bool HeavyTextCache::Key::operator==(const Key& other) const {
    return flags == other.flags && colour == other.colour && renderHints == other.renderHints &&
           direction == other.direction && dpiX == other.dpiX && dpiY == other.dpiY &&
           rect == other.rect && device == other.device && text == other.text && font == other.font;
}

HeavyTextCache::HeavyTextCache(qsizetype budgetBytes) : budget_(budgetBytes) {}

HeavyTextCache& HeavyTextCache::shared() {
    static HeavyTextCache cache(kSharedBudget);
    return cache;
}

void HeavyTextCache::clear() {
    kept_.clear();
    seen_.clear();
    bytes_ = 0;
}

int HeavyTextCache::images() const {
    return static_cast<int>(kept_.size());
}

void HeavyTextCache::draw(QPainter& painter, const QRectF& rect, int flags, const QString& text) {
    if (text.isEmpty() || painter.pen().style() == Qt::NoPen) {
        return;
    }
    // drawText's own outlines lie on its grid of 1/64 pixel, where a point may fall on a tie of
    // the rasterizer's that a copy's move by whole pixels rounds the other way: filled each time.
    if (!copiesAsFilled(painter) ||
        fillsOwnOutlines(painter.font(), QFontInfo(painter.font()).pixelSize(),
                         painter.deviceTransform())) {
        fillHeavyText(painter, rect, heavyTextShape(painter, rect, flags, text));
        return;
    }
    Key key = keyFor(painter, rect, flags, text);
    const auto found =
        std::find_if(kept_.begin(), kept_.end(), [&key](const Entry& e) { return e.key == key; });
    if (found != kept_.end()) {
        kept_.splice(kept_.begin(), kept_, found);
        blit(painter, kept_.front());
        return;
    }
    const auto before = std::find(seen_.begin(), seen_.end(), key);
    if (before == seen_.end()) {
        fillHeavyText(painter, rect, heavyTextShape(painter, rect, flags, text));
        noteSeen(std::move(key));
        return;
    }
    seen_.erase(before);
    Entry entry = render(painter, std::move(key), rect, flags, text);
    blit(painter, entry);
    keep(std::move(entry));
}

HeavyTextCache::Key HeavyTextCache::keyFor(const QPainter& painter, const QRectF& rect, int flags,
                                           const QString& text) {
    const QPaintDevice* device = painter.device();
    return {text,
            painter.font(),
            flags,
            rect,
            painter.deviceTransform(),
            painter.pen().color().rgba(),
            static_cast<int>(painter.renderHints()),
            painter.layoutDirection(),
            device != nullptr ? device->logicalDpiX() : 0,
            device != nullptr ? device->logicalDpiY() : 0};
}

HeavyTextCache::Entry HeavyTextCache::render(const QPainter& painter, Key key, const QRectF& rect,
                                             int flags, const QString& text) {
    const HeavyTextShape shape = heavyTextShape(painter, rect, flags, text);
    Entry entry{std::move(key), QImage(), QPoint()};
    if (shape.outline.isEmpty()) {
        return entry;
    }
    const QTransform& device = painter.deviceTransform();
    QRectF covered = device.mapRect(shape.outline.controlPointRect());
    if (shape.clipToRect) {
        covered &= device.mapRect(rect);
    }
    // A pixel of room all round: the fill's edge pixels lie inside the outlines' bounds.
    const QRect area = covered.toAlignedRect().adjusted(-1, -1, 1, 1);
    entry.at = area.topLeft();
    entry.image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    entry.image.fill(Qt::transparent);
    // The same fill as on the device, moved by whole device pixels.
    QPainter onImage(&entry.image);
    onImage.setRenderHints(painter.renderHints());
    onImage.setFont(painter.font());
    onImage.setPen(painter.pen());
    onImage.setWorldTransform(device * QTransform::fromTranslate(-area.x(), -area.y()));
    fillHeavyText(onImage, rect, shape);
    return entry;
}

void HeavyTextCache::blit(QPainter& painter, const Entry& entry) {
    if (entry.image.isNull()) {
        return;
    }
    const QTransform& device = painter.deviceTransform();
    painter.save();
    // Unsmoothed and on whole pixels, so the copy lands pixel for pixel.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (device.type() <= QTransform::TxTranslate) {
        painter.drawImage(QPointF(entry.at.x() - device.dx(), entry.at.y() - device.dy()),
                          entry.image);
    } else {
        const QRectF target = device.inverted().mapRect(QRectF(entry.at, entry.image.size()));
        painter.drawImage(target, entry.image, QRectF(entry.image.rect()));
    }
    painter.restore();
}

void HeavyTextCache::keep(Entry entry) {
    const qsizetype size = entry.image.sizeInBytes();
    if (size > budget_) {
        return;
    }
    bytes_ += size;
    kept_.push_front(std::move(entry));
    while (bytes_ > budget_) {
        bytes_ -= kept_.back().image.sizeInBytes();
        kept_.pop_back();
    }
}

void HeavyTextCache::noteSeen(Key key) {
    seen_.push_front(std::move(key));
    if (seen_.size() > kSeenLimit) {
        seen_.pop_back();
    }
}

}  // namespace sansu::window
