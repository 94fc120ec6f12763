// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/backing_store_ahead.h"

#include <QBackingStore>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include "platform/memory_pages.h"

namespace sansu::window {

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
    touching_ = std::thread([bytes, count] { platform::bringPagesIn(bytes, count); });
}

BackingStoreTouchedAhead::~BackingStoreTouchedAhead() {
    if (touching_.joinable()) {
        touching_.join();
    }
    if (store_ != nullptr) {
        store_->endPaint();
    }
}

}  // namespace sansu::window
