// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace sansu::platform {

// Holds back the windows' repaints while pending events are handled, so that what the steps of
// a handler change reaches the screen in one frame when the program next waits, not in a frame
// per step: a verdict need not queue behind a frame of the buttons its click disabled. What is
// held is asked for again when the outermost handling ends, and whenever the event loop is
// about to sleep inside it (a wait, a modal box), so nothing is lost and every wait shows
// everything that came before it.
class RepaintsHeld final : public QObject {
  public:
    // Needs the application.
    RepaintsHeld();

    // Marks the handling of pending events; nested handlings hold until the outermost ends.
    // A repaint the toolkit asks for at once (QWidget::repaint) is held too.
    void begin();
    void end();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void release();

    int depth_ = 0;
    bool holding_ = false;
    std::vector<QPointer<QWidget>> held_;
};

}  // namespace sansu::platform
