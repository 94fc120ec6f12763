// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

namespace sansu::window {

class KeyboardFocus;

// For a child who plays with one switch: the focus moves on by itself, one step every
// period, through the choices of the question and the hint line, so that Space or Enter
// can press whichever the child wants. It rests while the focus waits (before the first
// question, during a verdict or the recheck of a formula), and each control it arrives on
// keeps the focus a whole period.
class FocusScan final : public QObject {
    Q_OBJECT
  public:
    FocusScan(KeyboardFocus& focus, std::chrono::milliseconds period);

  private:
    QTimer timer_;
};

}  // namespace sansu::window
