// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

#include "window/design_scale.h"

namespace sansu::drill {
class RunController;
}

namespace sansu::window {
class Form1;
}

namespace sansu::app {

// Sees the loaded window and its drill before the window is shown.
using BeforeShow = std::function<void(window::Form1& form, drill::RunController& run)>;

// The option that draws the whole design as large as the monitor holds.
inline constexpr const char* kFitOption = "--fit";

// The scale the whole design is drawn at on `monitor`, given the program's arguments.
window::DesignScale designScaleFor(QRect monitor, const QStringList& arguments);

// The title the message box carries.
QString applicationTitle();

// What the program sets on the application before it makes the window: title, style, fonts.
void configureApplication();

// Configures the application, makes the window and the drill, runs the load event, shows
// the window and runs the event loop.
int runDrill(const BeforeShow& beforeShow = {});

}  // namespace sansu::app
