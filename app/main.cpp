#include <QApplication>
#include <QScreen>
#include <QStyleFactory>

#include "drill/run_controller.h"
#include "platform/qt_platform.h"
#include "window/fonts.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString title = QStringLiteral("ぴよまめ さんすう");
    QApplication::setApplicationDisplayName(title);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    sansu::window::installFontSubstitutions();

    sansu::platform::QtPlatform platform(title);
    sansu::window::Form1 form(platform);
    sansu::drill::RunController run(form, platform);
    run.Load(QGuiApplication::primaryScreen()->geometry().size());
    form.show();
    return QApplication::exec();
}
