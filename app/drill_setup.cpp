#include "app/drill_setup.h"

#include <QApplication>
#include <QScreen>
#include <QStyleFactory>

#include "drill/run_controller.h"
#include "platform/qt_platform.h"
#include "window/fonts.h"
#include "window/form1.h"
#include "window/load_geometry.h"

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
    platform::QtPlatform platform(applicationTitle());
    const QRect monitor = QGuiApplication::primaryScreen()->geometry();
    const bool fit = QCoreApplication::arguments().contains(QLatin1String(kFitOption));
    window::Form1 form(platform, window::DesignScale(window::designScale(monitor.size(), fit)));
    drill::RunController run(form, platform);
    run.Load(monitor);
    if (beforeShow) {
        beforeShow(form);
    }
    form.showFullScreenOnItsMonitor();
    return QApplication::exec();
}

}  // namespace sansu::app
