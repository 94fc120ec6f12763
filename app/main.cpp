#include <QApplication>
#include <QScreen>

#include "app/drill_setup.h"
#include "app/frame_probe.h"
#include "drill/run_controller.h"
#include "platform/qt_platform.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    sansu::app::configureApplication();

    sansu::platform::QtPlatform platform(sansu::app::applicationTitle());
    sansu::window::Form1 form(platform);
    sansu::drill::RunController run(form, platform);
    run.Load(QGuiApplication::primaryScreen()->geometry().size());
    sansu::app::exitAtFirstFrameIfAsked(form);
    form.show();
    return QApplication::exec();
}
