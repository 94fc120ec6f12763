// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/backing_store_ahead.h"

#include <QBackingStore>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <algorithm>

#include "platform/memory_pages.h"

namespace sansu::window {
namespace {

// Faults on one segment share its locks: 32 MiB took 16 ms on one thread, 11.5 on two
// and 9 on four.
constexpr unsigned kMostThreads = 4;

}  // namespace

BackingStoreTouchedAhead::BackingStoreTouchedAhead(QWidget& window) {
    window.winId();
    QBackingStore* store = window.backingStore();
    if (store == nullptr || window.size().isEmpty()) {
        return;
    }
    store->resize(window.size());
    store->beginPaint(QRegion(window.rect()));
    const auto* image = dynamic_cast<const QImage*>(store->paintDevice());
    if (image == nullptr || image->isNull()) {
        store->endPaint();
        return;
    }
    store_ = store;
    // The store's own memory, which bits() could copy; no pixel is changed.
    auto* const bytes = const_cast<unsigned char*>(image->constBits());
    const qsizetype count = image->sizeInBytes();
    // The GUI thread, the fonts' thread and the display's own keep a core each busy meanwhile.
    const auto threads = static_cast<qsizetype>(
        std::clamp(std::thread::hardware_concurrency() / 4, 1U, kMostThreads));
    const qsizetype part = (count + threads - 1) / threads;
    for (qsizetype from = 0; from < count; from += part) {
        touching_.emplace_back([bytes, from, length = std::min(part, count - from)] {
            platform::bringPagesIn(bytes + from, length);
        });
    }
}

BackingStoreTouchedAhead::~BackingStoreTouchedAhead() {
    for (std::thread& thread : touching_) {
        thread.join();
    }
    if (store_ != nullptr) {
        store_->endPaint();
    }
}

}  // namespace sansu::window
