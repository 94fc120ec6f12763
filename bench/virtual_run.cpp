// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole run on virtual time: the real time from the click on the start button to the
// final message, with every question answered by a click, beside the same number of
// clicks on a bare window whose button writes a label. The pauses cost no real time here,
// so what is left is the drill's own work: building questions, grading, painting.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>

#include "app/drill_setup.h"
#include "app/frame_probe.h"
#include "drill_moves.h"
#include "figures.h"
#include "virtual_drill.h"

namespace {

using sansu::bench::millisecondsBetween;
using sansu::bench::steadyNanoseconds;

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

struct RunResult {
    double realMs = 0;
    int questions = 0;
    int clicks = 0;
    bool finished = false;
};

// Clicks through the run until the final message, or until no click moves it on.
RunResult playRun(sansu::drill::RunController& run, sansu::platform::VirtualPlatform& platform) {
    RunResult result;
    std::int64_t messageAt = 0;
    platform.setMessageHook([&messageAt] { messageAt = steadyNanoseconds(); });
    const std::int64_t start = steadyNanoseconds();
    click(run.form().startButton());
    ++result.clicks;
    sansu::bench::MovePicker moves(run);
    while (platform.messages().empty()) {
        const std::optional<sansu::bench::Move> move = moves.next();
        if (!move) {
            break;
        }
        const std::int32_t before = run.state().questionCount;
        click(move->button);
        ++result.clicks;
        if (move->answer && run.state().questionCount == before) {
            break;
        }
    }
    const std::int64_t end = messageAt != 0 ? messageAt : steadyNanoseconds();
    result.realMs = millisecondsBetween(start, end);
    result.questions = run.state().questionCount;
    result.finished = !platform.messages().empty();
    return result;
}

// The toolkit's floor for the same clicks: each writes a label, which is then painted.
double bareClicks(int clicks) {
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 400, 200);
    QPushButton button(QStringLiteral("Click"), &window);
    button.setGeometry(20, 20, 160, 60);
    QLabel label(&window);
    label.setGeometry(20, 100, 360, 40);
    int n = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        label.setText(QString::number(++n));
        QCoreApplication::processEvents();
    });
    window.show();
    QCoreApplication::processEvents();
    const std::int64_t start = steadyNanoseconds();
    for (int i = 0; i < clicks; ++i) {
        click(&button);
    }
    return millisecondsBetween(start, steadyNanoseconds());
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    sansu::app::configureApplication();
    sansu::bench::VirtualDrill drill;
    sansu::window::Form1& form = drill.form;
    sansu::platform::VirtualPlatform& platform = drill.platform;

    sansu::app::whenFirstFrameShown(form, [&] {
        const RunResult result = playRun(drill.run, platform);
        form.hide();
        const double floorMs = bareClicks(result.clicks);
        // Named by the display platform: offscreen is where the tests run, xcb adds the
        // traffic with a real X server.
        const std::string platformName = QGuiApplication::platformName().toStdString();
        const auto name = [&](const char* figure) {
            return "virtual_run_" + platformName + "_" + figure;
        };
        using sansu::bench::printCount;
        using sansu::bench::printFigure;
        printFigure(name("real_time").c_str(), result.realMs, "ms");
        printFigure(name("bare_window_clicks_real_time").c_str(), floorMs, "ms");
        printFigure(name("ratio").c_str(), result.realMs / floorMs, "x");
        printCount(name("questions").c_str(), result.questions, "questions");
        printCount(name("clicks").c_str(), result.clicks, "clicks");
        printFigure(name("virtual_time").c_str(), static_cast<double>(platform.now()) / 1000, "s");
        if (!result.finished) {
            const QByteArray text =
                QStringLiteral("the run stalled at question %1: no click moved it on")
                    .arg(result.questions + 1)
                    .toUtf8();
            sansu::bench::note(text.constData());
        }
        QCoreApplication::exit(result.questions > 0 ? 0 : 1);
    });
    form.show();
    return QApplication::exec();
}
