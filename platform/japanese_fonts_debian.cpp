// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFontDatabase>
#include <QStringList>
#include <cstdio>

#include "platform/japanese_fonts.h"

namespace sansu::platform {

bool japaneseFontInstalled() {
    return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
}

void warnWhenJapaneseFontsMissing(const char* programName) {
    if (japaneseFontInstalled()) {
        return;
    }
    // IPA P Gothic and IPA P Mincho are the faces the window maps the design's fonts to.
    std::fprintf(stderr,
                 "%s: no Japanese font is installed, so the drill's texts cannot be shown; "
                 "install the Debian packages fonts-ipafont-gothic and fonts-ipafont-mincho\n",
                 programName);
}

JapaneseFontsCheckedAhead::JapaneseFontsCheckedAhead(const char* programName)
    : checking_([programName] { warnWhenJapaneseFontsMissing(programName); }) {}

JapaneseFontsCheckedAhead::~JapaneseFontsCheckedAhead() {
    checking_.join();
}

}  // namespace sansu::platform
