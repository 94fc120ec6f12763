// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill exactly as the program starts it, ending at its first frame on screen: what
// scripts/profile_first_frame.sh counts the instructions of.
#include "app/frame_probe.h"
#include "app/program.h"

int main(int argc, char* argv[]) {
    return sansu::app::runProgram(
        argc, argv, [](QWidget& window, auto& /*run*/) { sansu::app::exitAtFirstFrame(window); });
}
