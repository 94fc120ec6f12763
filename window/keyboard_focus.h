// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "window/design_scale.h"

class QWindow;

namespace sansu::window {

class FocusRing;

// The keyboard's way through the window. The controls a child may click take the focus in
// a fixed order; Tab, Shift+Tab and the arrow keys move it among those shown and enabled,
// Space and Enter press the focused one exactly as a click does, and Escape does nothing.
// When the run hides or disables the focused control the focus waits on it: it comes back
// when the control is enabled again, or the run moves it on to what is shown next. A ring
// shows the focus once a key has been pressed; a mouse click or a touch hides it, so a child
// who only clicks sees the window as designed.
class KeyboardFocus final : public QObject {
    Q_OBJECT
  public:
    struct Stop {
        QWidget* control;
        // What the ring traces: the control itself, or the visible box a transparent control
        // lies in.
        QWidget* outline;
        // Whether the scan steps onto it.
        bool scanned;
    };

    // `form` is the window the stops lie in; the focus starts on the first stop.
    KeyboardFocus(QWidget& form, std::vector<Stop> stops, DesignScale scale);
    ~KeyboardFocus() override;
    KeyboardFocus(const KeyboardFocus&) = delete;
    KeyboardFocus& operator=(const KeyboardFocus&) = delete;

    // The focus goes to `control`, a stop, when it is shown and enabled.
    void moveTo(QWidget* control);
    // The control the focus is on or waits on.
    [[nodiscard]] QWidget* current() const { return current_; }
    // Whether the focused control takes a press now, or the focus waits.
    [[nodiscard]] bool isWaiting() const;

    // One step on among the scanned stops, unless the focus waits.
    void scanStep();
    void showRing(bool shown);
    [[nodiscard]] bool ringShown() const { return ringShown_; }
    // The window is drawn at another scale now: so is the ring.
    void setScale(DesignScale scale);

  signals:
    // The focus arrived on a control that takes a press: moved there, or the control it
    // waited on came back.
    void arrived();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool handleKey(QEvent* event);
    void step(int direction, bool scannedOnly);
    void press();
    void follow(QWidget* control);
    void refresh();
    [[nodiscard]] bool takesPress(const QWidget* control) const;
    [[nodiscard]] const Stop* stopOf(const QWidget* control) const;
    void watchWindow();

    QWidget& form_;
    std::vector<Stop> stops_;
    QPointer<FocusRing> ring_;
    QPointer<QWidget> current_;
    QPointer<QWindow> window_;
    bool ringShown_ = false;
    // Set when the focused control was hidden: what is shown next takes the focus.
    bool hiddenSinceFocused_ = false;
    bool wasWaiting_ = true;
};

}  // namespace sansu::window
