// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

int main(int argc, char* argv[]) {
    return sansu::app::runProgram(argc, argv);
}
