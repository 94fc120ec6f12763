// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/repaints_held.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

namespace sansu::platform {

RepaintsHeld::RepaintsHeld() {
    QCoreApplication::instance()->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &RepaintsHeld::release);
}

void RepaintsHeld::begin() {
    // Again inside a handling whose holding a sleep ended.
    ++depth_;
    holding_ = true;
}

void RepaintsHeld::end() {
    if (--depth_ == 0) {
        release();
    }
}

bool RepaintsHeld::eventFilter(QObject* watched, QEvent* event) {
    // A widget window paints what is dirty in it when it gets this request. The dirt stays
    // marked while it is held, and the window asks for no other request meanwhile.
    if (!holding_ || event->type() != QEvent::UpdateRequest || !watched->isWidgetType()) {
        return false;
    }
    auto* window = static_cast<QWidget*>(watched);
    if (std::find(held_.begin(), held_.end(), window) == held_.end()) {
        held_.emplace_back(window);
    }
    return true;
}

void RepaintsHeld::release() {
    holding_ = false;
    for (const QPointer<QWidget>& window : held_) {
        if (window) {
            QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest),
                                        Qt::LowEventPriority);
        }
    }
    held_.clear();
}

}  // namespace sansu::platform
