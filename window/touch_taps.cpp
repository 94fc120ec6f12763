// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/touch_taps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLineF>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWidget>
#include <algorithm>

#include "window/design_label.h"

namespace sansu::window {
namespace {

// Turns touch into clicks on the registered buttons and labels, each finger on its own. The filter
// on the window passes every touch point to land, follow or lift, which keep a record per finger;
// the filter on the controls cancels records when a control is disabled or hidden. Clicks wait
// until all points of an event are taken in, then run by serial, since a click's handler can
// change the records. How a button looks is worked out from the records, not stored.
constexpr double kSlopDesignPixels = 12.0;

}  // namespace

TouchTaps::TouchTaps(QWidget& window, DesignScale scale)
    : QObject(&window), window_(window), scale_(scale) {
    window_.setAttribute(Qt::WA_AcceptTouchEvents);
    window_.installEventFilter(this);
}

void TouchTaps::addButton(QAbstractButton& button) {
    controls_.push_back({&button, &button, std::nullopt});
    button.installEventFilter(this);
}

void TouchTaps::addLabel(DesignLabel& label) {
    // The null button is what tells tap() that this is a label, to be clicked through its signal.
    controls_.push_back({&label, nullptr, std::nullopt});
    label.installEventFilter(this);
}

double TouchTaps::slop() const {
    // At a scale of 2 the slop is 24 pixels; at 0.5 it would be 6, so a drag distance of 10 would
    // win.
    return std::max(kSlopDesignPixels * scale_.factor(),
                    static_cast<double>(QApplication::startDragDistance()));
}

bool TouchTaps::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        switch (event->type()) {
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TouchCancel:
                // Taken here, so Qt makes no mouse events of the first finger.
                event->accept();
                handleTouch(*static_cast<QTouchEvent*>(event));
                return true;
            default:
                return false;
        }
    }
    // Besides the window, the filter is installed only on the widgets given to addButton and
    // addLabel, so the cast holds.
    const auto* control = static_cast<QWidget*>(watched);
    if ((event->type() == QEvent::EnabledChange && !control->isEnabled()) ||
        event->type() == QEvent::Hide) {
        // Whatever comes next on this control is another question: a finger resting on it
        // must not answer that.
        cancelOn(control);
    }
    return false;
}

void TouchTaps::handleTouch(QTouchEvent& event) {
    if (event.type() == QEvent::TouchCancel) {
        // Fingers already lifted keep their records: their taps are complete and may still be
        // waiting for their turn.
        forgetFingersDown();
        return;
    }
    std::vector<std::uint64_t> taps;
    for (const QEventPoint& point : event.points()) {
        switch (point.state()) {
            case QEventPoint::State::Pressed:
                land(point.id(), point.globalPosition(), event.timestamp());
                break;
            case QEventPoint::State::Updated:
                follow(point.id(), point.globalPosition());
                break;
            case QEventPoint::State::Released:
                if (const auto serial = lift(point.id(), point.globalPosition())) {
                    taps.push_back(*serial);
                }
                break;
            default:
                break;
        }
    }
    // Each tap's handler may wait and take in more touch meanwhile; a tap whose control
    // changed in an earlier one's handler is cancelled by then.
    for (const std::uint64_t serial : taps) {
        tap(serial);
    }
}

void TouchTaps::land(int id, QPointF at, std::uint64_t timestamp) {
    if (const Finger* stale = fingerDown(id)) {
        // Copied first, because erasing the record leaves the pointer to it dangling. A new press
        // under an id still down replaces the old finger, which then clicks nothing.
        const QPointer<QWidget> control = stale->control;
        erase(stale->serial);
        showPressed(control);
    }
    const Control* control = controlAt(at);
    if (control == nullptr || !control->widget->isEnabled()) {
        return;  // a palm, the background, a disabled control: nothing to click
    }
    // The id only identifies a finger while it is down; a new finger may bring the same id while
    // this one's tap still waits, so the tap goes by serial.
    fingers_.push_back({nextSerial_++, id, control->widget, at, timestamp, true, false});
    showPressed(control->widget);
}

void TouchTaps::follow(int id, QPointF at) {
    Finger* f = fingerDown(id);
    if (f == nullptr || !f->live || QLineF(f->landedAt, at).length() <= slop()) {
        return;
    }
    f->live = false;  // a drag, not a tap, even if it comes back
    showPressed(f->control);
}

std::optional<std::uint64_t> TouchTaps::lift(int id, QPointF at) {
    Finger* f = fingerDown(id);
    if (f == nullptr) {
        return std::nullopt;
    }
    f->lifted = true;
    const QPointer<QWidget> control = f->control;
    const std::uint64_t serial = f->serial;
    // The distance is checked again here, since the finger may lift farther away than its last
    // update showed.
    const bool clicks = f->live && control != nullptr && QLineF(f->landedAt, at).length() <= slop();
    // A finger that clicks keeps its record until tap(), so that cancelOn can still reach it in
    // between.
    if (!clicks) {
        erase(serial);
    }
    showPressed(control);
    return clicks ? std::optional(serial) : std::nullopt;
}

void TouchTaps::tap(std::uint64_t serial) {
    const Finger* f = finger(serial);
    if (f == nullptr) {
        return;
    }
    const bool live = f->live;
    const std::uint64_t pressedAt = f->pressedAt;
    Control* control = registered(f->control);
    // The record goes before the click, whose handler may take in more touch and change the list;
    // what is needed from it was copied above.
    erase(serial);
    if (!live || control == nullptr || control->widget == nullptr ||
        !control->widget->isEnabled() || !control->widget->isVisible()) {
        return;
    }
    if (control->button != nullptr) {
        control->button->click();
        return;
    }
    // The second tap of a double tap is swallowed, and the one after it starts afresh.
    const auto interval =
        static_cast<std::uint64_t>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const std::optional<std::uint64_t> previous = control->lastTapPress;
    // With an interval of 400 ms, presses at 1000, 1300 and 1500 click, are swallowed and click:
    // the second clears the stored time, so the third has nothing to compare with. The order check
    // keeps the unsigned difference from wrapping.
    if (previous && pressedAt >= *previous && pressedAt - *previous < interval) {
        control->lastTapPress.reset();
        return;
    }
    // Stored before the signal, as the handler may let the next tap in and that one must see this
    // press.
    control->lastTapPress = pressedAt;
    auto* label = static_cast<DesignLabel*>(control->widget.data());
    emit label->clicked();
}

// Reaches lifted fingers too, so a tap still waiting its turn is cancelled. The records stay, no
// longer live, until the lift or the tap removes them.
void TouchTaps::cancelOn(const QWidget* control) {
    bool any = false;
    for (Finger& f : fingers_) {
        if (f.control == control && f.live) {
            f.live = false;
            any = true;
        }
    }
    if (any) {
        showPressed(control);
    }
}

void TouchTaps::forgetFingersDown() {
    // The controls are noted before the records go, and redrawn after, because showPressed reads
    // what is left.
    std::vector<QPointer<QWidget>> touched;
    for (const Finger& f : fingers_) {
        if (!f.lifted) {
            touched.push_back(f.control);
        }
    }
    fingers_.erase(
        std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.lifted; }),
        fingers_.end());
    for (const QPointer<QWidget>& control : touched) {
        showPressed(control);
    }
}

// A button stays down as long as any live finger rests on it: with two on it, lifting one does not
// release it. Labels have no pressed look and are passed over.
void TouchTaps::showPressed(const QWidget* control) {
    const Control* c = registered(control);
    if (c == nullptr || c->button == nullptr) {
        return;
    }
    const bool down = std::any_of(fingers_.begin(), fingers_.end(), [control](const Finger& f) {
        return f.control == control && f.live && !f.lifted;
    });
    if (c->button->isDown() != down) {
        c->button->setDown(down);
    }
}

TouchTaps::Control* TouchTaps::controlAt(QPointF global) {
    // The control itself or a child of it; anything else in front of it (the shield over a
    // disabled control) is not it.
    for (QWidget* w = window_.childAt(window_.mapFromGlobal(global.toPoint())); w != nullptr;
         w = w->parentWidget()) {
        if (Control* c = registered(w)) {
            return c;
        }
        if (w == &window_) {
            break;
        }
    }
    return nullptr;
}

TouchTaps::Control* TouchTaps::registered(const QWidget* widget) {
    // A control whose widget was deleted holds a null pointer, which a null argument would
    // otherwise match.
    if (widget == nullptr) {
        return nullptr;
    }
    const auto it = std::find_if(controls_.begin(), controls_.end(),
                                 [widget](const Control& c) { return c.widget == widget; });
    // Points into the list, so it is good only until another control is added.
    return it != controls_.end() ? &*it : nullptr;
}

// Lifted fingers are left out, so an id in use again finds the finger now down and not one whose
// tap is waiting.
TouchTaps::Finger* TouchTaps::fingerDown(int id) {
    const auto it = std::find_if(fingers_.begin(), fingers_.end(),
                                 [id](const Finger& f) { return f.id == id && !f.lifted; });
    return it != fingers_.end() ? &*it : nullptr;
}

TouchTaps::Finger* TouchTaps::finger(std::uint64_t serial) {
    const auto it = std::find_if(fingers_.begin(), fingers_.end(),
                                 [serial](const Finger& f) { return f.serial == serial; });
    return it != fingers_.end() ? &*it : nullptr;
}

void TouchTaps::erase(std::uint64_t serial) {
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                  [serial](const Finger& f) { return f.serial == serial; }),
                   fingers_.end());
}

}  // namespace sansu::window
