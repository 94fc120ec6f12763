// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "app/drill_setup.h"
#include "window/form1.h"  // whole, so a `beforeShow` may take the window as a QWidget

namespace sansu::app {

// The program as main() runs it: the application, the requests from the desk around the
// drill answered, then the drill (see runDrill; `beforeShow` sees the loaded window).
int runProgram(int& argc, char* argv[], const BeforeShow& beforeShow = {});

// Clicks the window's exit button, so the program ends exactly the way a child ends it,
// from wherever the drill is waiting.
void exitLikeTheExitButton(window::Form1& form);

}  // namespace sansu::app
