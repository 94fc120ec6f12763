// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves what the screen shows at three moments of a run, played by clicks on virtual time
// as make_screenshot plays it: start.png, the start screen; bond.png, the first story
// problem's bond diagram once its formula is picked; hint.png, the first centimetre
// question with its hint shown, red and grey cells on the board. The window is laid out
// for the primary screen as the program lays it out, with the program's options after
// OUT_DIR (--fit). scripts/compare_screens.sh compares two builds' pictures with it.
#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <cstdio>

#include "app/drill_setup.h"
#include "drill/category_table.h"
#include "drill/run_controller.h"
#include "platform/virtual_platform.h"
#include "play_by_clicks.h"
#include "window/fonts.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [--fit]\n", argv[0]);
        return 2;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    sansu::window::installFontSubstitutions();
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QStringList options = QCoreApplication::arguments().mid(2);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    sansu::platform::VirtualPlatform platform(0, 2026);
    sansu::window::Form1 form(platform, sansu::app::designScaleFor(screen, options));
    sansu::drill::RunController run(form, platform);
    run.Load(screen);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    bool saved = true;
    const auto save = [&](const char* name) {
        QTest::qWait(300);
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        saved = shot.save(QStringLiteral("%1/%2.png").arg(out, QLatin1String(name))) && saved;
    };
    using sansu::drill::Category;
    save("start");
    sansu::tools::clickControl(form, QStringLiteral("Command1"));
    const int firstStory = sansu::drill::categoryEntry(Category::AppliedAddition).firstCount();
    sansu::tools::playUpTo(form, run, firstStory, [] {});
    sansu::tools::playUpTo(form, run, firstStory + 1, [&] { save("bond"); });
    sansu::tools::playUpTo(form, run, sansu::drill::categoryEntry(Category::CmMm).firstCount(),
                           [] {});
    sansu::tools::clickControl(form, QStringLiteral("Label3"));  // the hint and the ruler
    save("hint");
    return saved ? 0 : 1;
}
