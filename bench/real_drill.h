// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGuiApplication>
#include <QScreen>

#include "app/drill_setup.h"
#include "drill/run_controller.h"
#include "platform/qt_platform.h"
#include "window/fonts.h"
#include "window/form1.h"

namespace sansu::bench {

// The drill as the program makes it, on the real clock and event loop, loaded for the
// primary screen but not shown yet. The application must be configured before.
struct RealDrill {
    platform::QtPlatform platform{app::applicationTitle(), window::messageFont()};
    window::Form1 form{platform};
    drill::RunController run{form, platform};

    RealDrill() { run.Load(QGuiApplication::primaryScreen()->geometry()); }
};

}  // namespace sansu::bench
