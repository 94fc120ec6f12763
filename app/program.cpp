#include "app/program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>
#include <optional>

#include "app/drill_setup.h"
#include "platform/display_start.h"
#include "platform/japanese_fonts.h"
#include "platform/termination_requests.h"

namespace sansu::app {
namespace {

constexpr const char* kProgramName = "sansu-drill";

}  // namespace

void exitLikeTheExitButton(QWidget& form) {
    // The button, not the handler behind it: whatever the exit button does stays the one
    // way out, and its object name is the design's.
    if (auto* exitButton = form.findChild<QAbstractButton*>(QStringLiteral("Command2"))) {
        exitButton->click();
    }
}

int runProgram(int& argc, char* argv[], const std::function<void(QWidget&)>& beforeShow) {
    std::optional<QApplication> app;
    {
        const platform::DisplayStartGuard guard(kProgramName);
        app.emplace(argc, argv);
    }
    platform::warnWhenJapaneseFontsMissing(kProgramName);
    // Made before the window, so a request during the start waits for the event loop.
    platform::TerminationRequests termination;
    return runDrill([&](QWidget& form) {
        QObject::connect(&termination, &platform::TerminationRequests::requested, &form,
                         [&form] { exitLikeTheExitButton(form); });
        if (beforeShow) {
            beforeShow(form);
        }
    });
}

}  // namespace sansu::app
