#include "app/drill_setup.h"

#include <QApplication>
#include <QScreen>
#include <QStyleFactory>

#include "drill/run_controller.h"
#include "platform/qt_platform.h"
#include "window/fonts.h"
#include "window/form1.h"

namespace sansu::app {

QString applicationTitle() {
    return QStringLiteral("ぴよまめ さんすう");
}

void configureApplication() {
    QApplication::setApplicationDisplayName(applicationTitle());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    window::installFontSubstitutions();
}

int runDrill(const std::function<void(QWidget&)>& beforeShow) {
    configureApplication();
    platform::QtPlatform platform(applicationTitle(), window::messageFont());
    window::Form1 form(platform);
    drill::RunController run(form, platform);
    run.Load(QGuiApplication::primaryScreen()->geometry().size());
    if (beforeShow) {
        beforeShow(form);
    }
    form.show();
    return QApplication::exec();
}

}  // namespace sansu::app
