// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/drill_setup.h"

#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <optional>

#include "app/command_line.h"
#include "app/monitor_follower.h"
#include "drill/run_controller.h"
#include "platform/qt_platform.h"
#include "platform/xlib_answers.h"
#include "window/backing_store_ahead.h"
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

window::DesignScale designScaleFor(QRect monitor, const QStringList& arguments) {
    return window::DesignScale(window::designScale(monitor.size(), readCommandLine(arguments).fit));
}

int runDrill(const BeforeShow& beforeShow) {
    configureApplication();
    std::optional<platform::XlibAnswersAhead> xlibAnswers(std::in_place);
    const QRect monitor = QGuiApplication::primaryScreen()->geometry();
    const QStringList arguments = QCoreApplication::arguments();
    const window::DesignScale scale = designScaleFor(monitor, arguments);
    platform::QtPlatform platform(applicationTitle(), window::messageFont(scale));
    window::Form1 form(platform, scale);
    drill::RunController run(form, platform);
    run.Load(monitor);
    const MonitorFollower follower(form, platform, arguments);
    if (const auto scan = readCommandLine(arguments).scanPeriod) {
        form.startFocusScan(*scan);
    }
    if (beforeShow) {
        beforeShow(form, run);
    }
    {
        // The installed fonts are read on a thread while all this is built and the window is
        // mapped; its first paint lays out the first text. Its backing store is readied
        // meanwhile.
        const window::BackingStoreTouchedAhead store(form);
        xlibAnswers.reset();
        form.showFullScreenOnItsMonitor();
        window::settleDesignFaces();
    }
    return QApplication::exec();
}

}  // namespace sansu::app
