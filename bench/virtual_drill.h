// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGuiApplication>
#include <QScreen>

#include "drill/run_controller.h"
#include "platform/virtual_platform.h"
#include "window/form1.h"

namespace sansu::bench {

// The drill's real window on virtual time: its pauses cost no real time, while painting
// happens in the window as usual. Loaded for the primary screen, not shown yet; the
// application must be configured before.
struct VirtualDrill {
    platform::VirtualPlatform platform;
    window::Form1 form{platform};
    drill::RunController run{form, platform};

    VirtualDrill() { run.Load(QGuiApplication::primaryScreen()->geometry()); }
};

}  // namespace sansu::bench
