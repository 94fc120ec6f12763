// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QRect>
#include <QStringList>
#include <QTimer>

class QScreen;

namespace sansu::platform {
class QtPlatform;
}
namespace sansu::window {
class Form1;
}

namespace sansu::app {

// Keeps the drill on the primary monitor, laid out for it as the load lays it out (the
// panels shifted, then the whole design scaled, and --fit), when that monitor changes size,
// another becomes primary, or monitors come and go. The window follows a resized screen by
// itself but nothing lays it out again. A burst of changes settles into one layout.
// Qt 6.4 on X11 tells monitors apart by name: a monitor set by a client (xrandr
// --setmonitor) that moves or resizes under the same name goes unreported, and its screen
// keeps the old geometry; outputs changing their mode are reported.
class MonitorFollower final : public QObject {
    Q_OBJECT
  public:
    // How long the monitors must stay still before the window is laid out again.
    static constexpr int kSettleMs = 250;

    MonitorFollower(window::Form1& form, platform::QtPlatform& platform, QStringList arguments);

  signals:
    // The window has been laid out for `monitor`, the primary one.
    void followed(QRect monitor);

  private:
    void watch(QScreen* screen);
    void follow();
    void bringOpenBoxesOnto(QRect monitor);

    window::Form1& form_;
    platform::QtPlatform& platform_;
    QStringList arguments_;
    QTimer settle_;
};

}  // namespace sansu::app
