// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/fonts.h"

#include <QFontDatabase>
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

// The first installed stand-in. Without one, the design face itself, which the toolkit then
// sends through the substitutions and its own fallback, as it always has.
QString resolveFace(std::string_view face) {
    const QStringList installed = QFontDatabase::families();
    const QStringList standIns = standInsFor(face);
    const auto found = std::find_if(standIns.begin(), standIns.end(), [&](const QString& family) {
        return installed.contains(family, Qt::CaseInsensitive);
    });
    return found != standIns.end() ? *found : QString::fromUtf8(face.data(), std::ssize(face));
}

}  // namespace

void installFontSubstitutions() {
    for (const char* face : {kGothicFace, kMinchoFace}) {
        QFont::insertSubstitutions(QString::fromUtf8(face), standInsFor(face));
    }
}

const QString& installedFace(std::string_view face) {
    // A face the toolkit must look up by substitution costs a fallback search for every font
    // and script; the installed family is found at once.
    static const QString gothic = resolveFace(kGothicFace);
    static const QString mincho = resolveFace(kMinchoFace);
    return face == kMinchoFace ? mincho : gothic;
}

void settleDesignFaces() {
    for (const char* face : {kGothicFace, kMinchoFace}) {
        const QString& installed = installedFace(face);
        const QString first = standInsFor(face).constFirst();
        if (installed != first) {
            QFont::insertSubstitution(first, installed);
        }
    }
}

QFont designFont(const FontDesign& design, DesignScale scale) {
    QFont font(standInsFor(design.face).constFirst());
    font.setPixelSize(std::max(1, scale.notAbove(fontPixelSize(design.centipoints))));
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}

QFont defaultWindowFont(DesignScale scale) {
    QFont font(standInsFor(kGothicFace).constFirst());
    font.setPixelSize(std::max(1, scale.notAbove(11)));
    return font;
}

QFont messageFont(DesignScale scale) {
    return designFont(FontDesign{.face = kGothicFace, .centipoints = 1575, .bold = true}, scale);
}

}  // namespace sansu::window
