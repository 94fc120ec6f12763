// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/fonts.h"

#include <QStringList>
#include <algorithm>
#include <string_view>

namespace sansu::window {
namespace {

// The faces Debian ships for each design face (metric-compatible), best first.
QStringList standInsFor(std::string_view face) {
    if (face == kMinchoFace) {
        return {QStringLiteral("IPAPMincho"), QStringLiteral("Noto Serif CJK JP"),
                QStringLiteral("IPAPGothic")};
    }
    return {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
}

// The stand-ins, then the design face itself. The toolkit draws in the first that is
// installed, and sends the design face through the substitutions and its own fallback only
// when none is: a face it must look up by substitution costs a fallback search for every
// font and script, an installed family is found at once. Nothing here reads the installed
// fonts, so the window's fonts are made while they are still being read.
QStringList familiesFor(std::string_view face) {
    return standInsFor(face) << QString::fromUtf8(face.data(), std::ssize(face));
}

QFont designFace(std::string_view face) {
    QFont font;
    font.setFamilies(familiesFor(face));
    return font;
}

}  // namespace

void installFontSubstitutions() {
    for (const char* face : {kGothicFace, kMinchoFace}) {
        QFont::insertSubstitutions(QString::fromUtf8(face), standInsFor(face));
    }
}

QFont designFont(const FontDesign& design, DesignScale scale) {
    QFont font = designFace(design.face);
    font.setPixelSize(std::max(1, scale.notAbove(fontPixelSize(design.centipoints))));
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}

QFont defaultWindowFont(DesignScale scale) {
    QFont font = designFace(kGothicFace);
    font.setPixelSize(std::max(1, scale.notAbove(11)));
    return font;
}

QFont messageFont(DesignScale scale) {
    return designFont(FontDesign{.face = kGothicFace, .centipoints = 1575, .bold = true}, scale);
}

}  // namespace sansu::window
