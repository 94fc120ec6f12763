#include "window/fonts.h"

#include <QStringList>
#include <algorithm>

namespace sansu::window {

void installFontSubstitutions() {
    QFont::insertSubstitutions(QString::fromUtf8(kGothicFace),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    QFont::insertSubstitutions(QString::fromUtf8(kMinchoFace),
                               {QStringLiteral("IPAPMincho"), QStringLiteral("Noto Serif CJK JP"),
                                QStringLiteral("IPAPGothic")});
}

QFont designFont(const FontDesign& design, DesignScale scale) {
    QFont font(QString::fromUtf8(design.face));
    font.setPixelSize(std::max(1, scale.notAbove(fontPixelSize(design.centipoints))));
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}

QFont defaultWindowFont(DesignScale scale) {
    QFont font(QString::fromUtf8(kGothicFace));
    font.setPixelSize(std::max(1, scale.notAbove(11)));
    return font;
}

QFont messageFont(DesignScale scale) {
    return designFont(FontDesign{.face = kGothicFace, .centipoints = 1575, .bold = true}, scale);
}

}  // namespace sansu::window
