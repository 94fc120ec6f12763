// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sansu::platform {

// Held while the GUI application is made. Without a usable display, Qt ends the program
// there with an abort and advice to reinstall it; with this guard the program instead
// prints one line saying what is missing and how to start it, and ends with status 1.
// Qt's messages wait meanwhile: once the application exists they go out as usual, but for
// its notes on a platform it guessed and did not find when another one started, and the
// earlier message handler is back. One may exist at a time.
class DisplayStartGuard {
  public:
    // `programName` begins the line, as command-line programs begin their complaints.
    explicit DisplayStartGuard(const char* programName);
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;
};

}  // namespace sansu::platform
