// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <cstdint>
#include <optional>
#include <vector>

#include "window/design_scale.h"

class QAbstractButton;
class QTouchEvent;
class QWidget;

namespace sansu::window {

class DesignLabel;

// Touch on the window, one finger at a time whatever the others do. Qt turns only the first
// finger into mouse events, so a palm resting anywhere would swallow every tap; instead the
// window takes all touch itself and gives each finger its own click on the control it landed
// on, through the control's own click and guards:
// - a finger that lifts within the slop of where it landed clicks there, even over a
//   neighbour; one that moved farther, or whose control was disabled or hidden while it was
//   down, clicks nothing;
// - two taps on a label whose presses are closer than the double-click interval toggle it
//   once, as a mouse double click does;
// - holding longer changes nothing: the tap counts when the finger lifts.
// A button shows itself pressed while a finger that may still click it is down.
class TouchTaps final : public QObject {
    Q_OBJECT
  public:
    TouchTaps(QWidget& window, DesignScale scale);

    // The window was laid out again at another scale.
    void setScale(DesignScale scale) { scale_ = scale; }

    void addButton(QAbstractButton& button);
    void addLabel(DesignLabel& label);

    // How far a finger may move and still click, in the window's pixels: about 12 design
    // pixels, or the platform's drag distance where that is larger.
    [[nodiscard]] double slop() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Control {
        QPointer<QWidget> widget;
        QAbstractButton* button = nullptr;  // else a label
        std::optional<std::uint64_t> lastTapPress;
    };
    struct Finger {
        std::uint64_t serial = 0;
        int id = 0;
        QPointer<QWidget> control;
        QPointF landedAt;  // global
        std::uint64_t pressedAt = 0;
        bool live = true;  // may still click
        bool lifted = false;
    };

    void handleTouch(QTouchEvent& event);
    void land(int id, QPointF at, std::uint64_t timestamp);
    void follow(int id, QPointF at);
    // The serial of a finger that lifted where it may click.
    [[nodiscard]] std::optional<std::uint64_t> lift(int id, QPointF at);
    void tap(std::uint64_t serial);
    void cancelOn(const QWidget* control);
    void forgetFingersDown();
    void showPressed(const QWidget* control);

    [[nodiscard]] Control* controlAt(QPointF global);
    [[nodiscard]] Control* registered(const QWidget* widget);
    [[nodiscard]] Finger* fingerDown(int id);
    [[nodiscard]] Finger* finger(std::uint64_t serial);
    void erase(std::uint64_t serial);

    QWidget& window_;
    DesignScale scale_;
    std::vector<Control> controls_;
    std::vector<Finger> fingers_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace sansu::window
