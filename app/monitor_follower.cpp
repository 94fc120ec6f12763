// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/monitor_follower.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <utility>

#include "app/drill_setup.h"
#include "platform/qt_platform.h"
#include "window/fonts.h"
#include "window/form1.h"

namespace sansu::app {

// Lays the drill out again after the screens change. Every screen signal restarts one single-shot
// timer, and its timeout runs follow(), which rescales the form, places it on the primary monitor,
// moves open modal boxes there and then emits followed().
MonitorFollower::MonitorFollower(window::Form1& form, platform::QtPlatform& platform,
                                 QStringList arguments)
    : form_(form), platform_(platform), arguments_(std::move(arguments)) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &MonitorFollower::follow);
    // Starting a running timer begins its wait anew: changes at 0 and 200 ms give one layout at
    // 450 ms.
    const auto changed = [this] { settle_.start(); };
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, changed);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this, changed](QScreen* screen) {
        watch(screen);
        changed();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, changed);
    // screenAdded reports only later screens, so those already present are watched here.
    for (QScreen* screen : QGuiApplication::screens()) {
        watch(screen);
    }
}

void MonitorFollower::watch(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, &settle_, qOverload<>(&QTimer::start));
}

void MonitorFollower::follow() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    // With no screen left the layout stays; a screen added later starts the timer again.
    if (primary == nullptr) {
        return;
    }
    const QRect monitor = primary->geometry();
    const window::DesignScale scale = designScaleFor(monitor, arguments_);
    form_.setDesignScale(scale);
    platform_.setMessageFont(window::messageFont(scale));
    form_.applyLoadGeometry(monitor);
    form_.coverMonitor(monitor);
    bringOpenBoxesOnto(monitor);
    emit followed(monitor);
}

void MonitorFollower::bringOpenBoxesOnto(QRect monitor) {
    // The praise box stays where it opened, which may now lie off the screen or on a
    // monitor the drill has left.
    for (QWidget* box : QApplication::topLevelWidgets()) {
        if (box == &form_ || !box->isVisible() || !box->isModal()) {
            continue;
        }
        const QRect frame = box->frameGeometry();
        // A box even partly outside is centred: on 1920x1080 at the origin, a 400x200 frame goes
        // to (759, 439).
        if (!monitor.contains(frame)) {
            box->move(monitor.center() - QPoint(frame.width() / 2, frame.height() / 2));
        }
    }
}

}  // namespace sansu::app
