// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/keyboard_focus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "window/design_label.h"
#include "window/focus_ring.h"

namespace sansu::window {

// `stops` must hold at least one stop, since its front is read for the ring's parent and again for
// the first move. The ring reads `stops_`, not the moved-from argument, which works because
// `stops_` is declared before `ring_`.
KeyboardFocus::KeyboardFocus(QWidget& form, std::vector<Stop> stops, DesignScale scale)
    : QObject(&form),
      form_(form),
      stops_(std::move(stops)),
      ring_(new FocusRing(stops_.front().outline->parentWidget(), scale)) {
    QWidget* previous = nullptr;
    for (const Stop& stop : stops_) {
        // Keys only: a click leaves the focus where it is, so a press under way is never
        // released early by a focus move.
        stop.control->setFocusPolicy(Qt::TabFocus);
        stop.control->installEventFilter(this);
        if (stop.outline != stop.control) {
            stop.outline->installEventFilter(this);
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, stop.control);
        }
        previous = stop.control;
    }
    form_.installEventFilter(this);
    watchWindow();
    // A moveTo() from here also raises this signal, but `current_` is already the new control by
    // then and nothing more happens. When the window loses the focus `now` is null, which is no
    // stop, so `current_` is remembered.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
        // The window system gives the focus back when the window is activated again.
        if (now != current_ && stopOf(now) != nullptr) {
            follow(now);
        }
    });
    moveTo(stops_.front().control);
}

KeyboardFocus::~KeyboardFocus() = default;

void KeyboardFocus::moveTo(QWidget* control) {
    if (stopOf(control) == nullptr || !takesPress(control)) {
        return;
    }
    // Before setFocus(), whose focusChanged would otherwise find another `current_` and follow a
    // second time, reporting the arrival twice.
    follow(control);
    control->setFocus(Qt::OtherFocusReason);
}

// A control that was hidden and then shown again still counts as waiting: only follow() clears the
// hidden flag. One that was merely disabled stops waiting as soon as it is enabled.
bool KeyboardFocus::isWaiting() const {
    return current_ == nullptr || hiddenSinceFocused_ || !takesPress(current_);
}

void KeyboardFocus::scanStep() {
    if (isWaiting()) {
        return;  // a verdict, the recheck of a formula, the start screen's wait for a press
    }
    showRing(true);
    step(1, true);
}

void KeyboardFocus::showRing(bool shown) {
    if (ringShown_ != shown) {
        ringShown_ = shown;
        refresh();
    }
}

void KeyboardFocus::setScale(DesignScale scale) {
    if (ring_ != nullptr) {
        ring_->setScale(scale);
    }
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event) {
    // Filtering the window, not the widgets, catches a key before Qt hands it to the focused
    // widget. True ends it here; presses of mouse and touch only hide the ring and go on to their
    // control.
    if (watched == window_) {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                return handleKey(event);
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::TouchBegin:
                showRing(false);
                break;
            default:
                break;
        }
        return false;
    }
    if (watched == &form_) {
        if (event->type() == QEvent::Show) {
            watchWindow();
        }
        return false;
    }
    // A stop or the box its ring traces.
    switch (event->type()) {
        // Sent for a widget's own hiding, not for that of a parent, so hiding the whole window
        // does not make the focus wait.
        case QEvent::HideToParent:
            if (watched == current_) {
                hiddenSinceFocused_ = true;
            }
            refresh();
            break;
        case QEvent::ShowToParent:
        case QEvent::EnabledChange:
        case QEvent::Move:
        case QEvent::Resize:
            refresh();
            break;
        default:
            break;
    }
    return false;
}

// Releases of the handled keys are swallowed along with their presses, so a focused button never
// sees half a key stroke and clicks by itself.
bool KeyboardFocus::handleKey(QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool pressed = event->type() == QEvent::KeyPress;
    if (pressed) {
        showRing(true);
    }
    switch (key->key()) {
        case Qt::Key_Tab:
            if (pressed) {
                step((key->modifiers() & Qt::ShiftModifier) != 0 ? -1 : 1, false);
            }
            return true;
        case Qt::Key_Backtab:
        case Qt::Key_Left:
        case Qt::Key_Up:
            if (pressed) {
                step(-1, false);
            }
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            if (pressed) {
                step(1, false);
            }
            return true;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Held down it is still one press, as a held mouse button is one click.
            if (pressed && !key->isAutoRepeat()) {
                press();
            }
            return true;
        case Qt::Key_Escape:
            return true;  // children press it by accident: it must not end or change anything
        default:
            return false;
    }
}

void KeyboardFocus::step(int direction, bool scannedOnly) {
    const int n = static_cast<int>(stops_.size());
    const auto at = std::find_if(stops_.begin(), stops_.end(),
                                 [this](const Stop& stop) { return stop.control == current_; });
    // Without a current stop the search begins just outside the row: with 5 stops, forward starts
    // from 4 and tries 0 first, backward starts from 0 and tries 4 first.
    int from = static_cast<int>(at - stops_.begin());
    if (at == stops_.end()) {
        from = direction > 0 ? n - 1 : 0;
    }
    // The last round, k = n, comes back to the starting stop, so a lone usable stop is moved to
    // again and its arrival reported again. The added n is needed because % keeps the sign: from 0
    // back by one of 5 gives -1, then 4.
    for (int k = 1; k <= n; ++k) {
        const Stop& stop =
            stops_.at(static_cast<std::size_t>(((from + direction * k) % n + n) % n));
        if ((stop.scanned || !scannedOnly) && takesPress(stop.control)) {
            moveTo(stop.control);
            return;
        }
    }
}

void KeyboardFocus::press() {
    QWidget* control = current_;
    // What a click could not reach, a key does not press either.
    if (control == nullptr || !control->isVisibleTo(&form_)) {
        return;
    }
    // Each checks that it is enabled, as a click does.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->click();
    } else if (auto* label = qobject_cast<DesignLabel*>(control)) {
        label->click();
    }
}

// Records the control without giving it Qt's focus; that is left to moveTo(), or has already
// happened when focusChanged calls this.
void KeyboardFocus::follow(QWidget* control) {
    current_ = control;
    hiddenSinceFocused_ = false;
    wasWaiting_ = true;  // so that arriving is reported
    refresh();
}

void KeyboardFocus::refresh() {
    const bool waiting = isWaiting();
    if (ring_ != nullptr) {
        const Stop* stop = stopOf(current_);
        ring_->trace(stop != nullptr ? stop->outline : nullptr, ringShown_ && !waiting);
    }
    const bool arriving = wasWaiting_ && !waiting;
    // Stored before the signal goes out, so a slot that moves the focus on re-enters refresh()
    // with the state up to date.
    wasWaiting_ = waiting;
    if (arriving) {
        emit arrived();
    }
}

// Visibility is judged relative to the form, so a control counts as shown even while the form
// itself is not yet on screen.
bool KeyboardFocus::takesPress(const QWidget* control) const {
    return control->isVisibleTo(&form_) && control->isEnabled();
}

// The pointer leads into `stops_`, which must not change after construction.
const KeyboardFocus::Stop* KeyboardFocus::stopOf(const QWidget* control) const {
    if (control == nullptr) {
        return nullptr;
    }
    const auto at = std::find_if(stops_.begin(), stops_.end(),
                                 [control](const Stop& stop) { return stop.control == control; });
    return at != stops_.end() ? &*at : nullptr;
}

// A widget has no window handle until its native window is created, so the constructor's call may
// find none; the form's Show event tries again. If the handle has changed, the filter moves from
// the old window to the new one.
void KeyboardFocus::watchWindow() {
    QWindow* window = form_.windowHandle();
    if (window == nullptr || window == window_) {
        return;
    }
    if (window_ != nullptr) {
        window_->removeEventFilter(this);
    }
    window_ = window;
    window_->installEventFilter(this);
}

}  // namespace sansu::window
