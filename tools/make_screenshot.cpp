// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the README's and the software centres' picture of the drill: the real window on
// a real X display, played by clicks on virtual time to a unit question with red and grey
// cells on the board, the hint shown.
#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <cstdio>

#include "drill/run_controller.h"
#include "platform/virtual_platform.h"
#include "play_by_clicks.h"
#include "window/fonts.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    sansu::window::installFontSubstitutions();
    sansu::platform::VirtualPlatform platform(0, 2026);
    sansu::window::Form1 form(platform);
    sansu::drill::RunController run(form, platform);
    run.Load(QGuiApplication::primaryScreen()->geometry());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }

    sansu::tools::clickControl(form, QStringLiteral("Command1"));
    // Fifty-two answers, about one in four wrong, then the next centimetre question.
    sansu::tools::playUpTo(form, run, 52, [] {});
    sansu::tools::clickControl(form, QStringLiteral("Label3"));  // show the hint and the ruler
    QTest::qWait(300);
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    return shot.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
