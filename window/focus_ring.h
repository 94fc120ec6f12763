// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFocusFrame>

#include "window/design_scale.h"

namespace sansu::window {

// Where the keyboard focus is: a thick black band along the edges of the box it traces,
// laid over it. Black stands out on every face the design gives a control that takes the
// focus: the pale yellow, pink, orange and grey buttons and the pale blue hint box. A
// QFocusFrame, which assistive tools leave out when they list a panel's controls; it takes
// no clicks.
class FocusRing final : public QFocusFrame {
    Q_OBJECT
  public:
    FocusRing(QWidget* parent, DesignScale scale);
    void setScale(DesignScale scale);

    // Over `box` when `shown`, else hidden.
    void trace(QWidget* box, bool shown);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int thickness_;
};

}  // namespace sansu::window
