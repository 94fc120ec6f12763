#include "window/fonts.h"

#include <QStringList>

namespace sansu::window {

void installFontSubstitutions() {
    QFont::insertSubstitutions(QString::fromUtf8(kGothicFace),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    QFont::insertSubstitutions(QString::fromUtf8(kMinchoFace),
                               {QStringLiteral("IPAPMincho"), QStringLiteral("Noto Serif CJK JP"),
                                QStringLiteral("IPAPGothic")});
}

QFont designFont(const FontDesign& design) {
    QFont font(QString::fromUtf8(design.face));
    font.setPixelSize(fontPixelSize(design.centipoints));
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}

QFont defaultWindowFont() {
    QFont font(QString::fromUtf8(kGothicFace));
    font.setPixelSize(11);
    return font;
}

QFont messageFont() {
    return designFont(FontDesign{.face = kGothicFace, .centipoints = 1575, .bold = true});
}

}  // namespace sansu::window
