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
#include "window/fonts.h"
#include "window/form1.h"
#include "window/roles.h"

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
    using sansu::window::designName;
    const auto click = [&form](const QString& name) {
        QTest::mouseClick(form.control(name), Qt::LeftButton);
    };
    save("start");
    click(QStringLiteral("Command1"));
    auto& s = run.state();
    const int firstStory = sansu::drill::categoryEntry(Category::AppliedAddition).firstCount();
    const int firstCentimetres = sansu::drill::categoryEntry(Category::CmMm).firstCount();
    while (s.questionCount < firstCentimetres) {
        if (form.control(designName("Command4", 0))->isVisible()) {
            click(designName("Command4", s.correctFormula));
            if (s.questionCount == firstStory) {
                save("bond");
            }
        }
        const std::int32_t answer =
            sansu::drill::comparedValue(*sansu::drill::categoryForCount(s.questionCount), s);
        // About one in four wrong, for grey cells among the red.
        const bool wrong = s.questionCount % 4 == 2;
        for (int i = 0; i < sansu::window::kChoices; ++i) {
            if ((form.answerCaption(i) == QString::number(answer)) != wrong) {
                click(designName("Command3", i));
                break;
            }
        }
    }
    click(QStringLiteral("Label3"));  // the hint and the ruler
    save("hint");
    return saved ? 0 : 1;
}
