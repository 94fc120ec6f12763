#include "app/drill_setup.h"

#include <QApplication>
#include <QStyleFactory>

#include "window/fonts.h"

namespace sansu::app {

QString applicationTitle() {
    return QStringLiteral("ぴよまめ さんすう");
}

void configureApplication() {
    QApplication::setApplicationDisplayName(applicationTitle());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    window::installFontSubstitutions();
}

}  // namespace sansu::app
