// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include <QApplication>
#include <QPushButton>
#include <QWindow>
#include <cstdio>
#include <optional>

#include "app/command_line.h"
#include "app/drill_setup.h"
#include "platform/desk.h"
#include "platform/display_start.h"
#include "platform/japanese_fonts.h"
#include "platform/session_bus.h"
#include "platform/single_instance.h"
#include "platform/termination_requests.h"
#include "window/form1.h"

namespace sansu::app {
namespace {

constexpr const char* kProgramName = "sansu-drill";

void bringToFront(window::Form1& form, const QString& token) {
    if (QWindow* window = form.windowHandle()) {
        platform::bringToFront(*window, token);
    }
}

}  // namespace

void exitLikeTheExitButton(window::Form1& form) {
    // The button, not the handler behind it: whatever the exit button does stays the one
    // way out.
    QPushButton* exitButton = form.exitButton();
    if (exitButton->isEnabled()) {
        exitButton->click();
        return;
    }
    // A disabled button takes no click; the system's request still ends the program.
    form.close();
    QCoreApplication::exit(0);
}

int runProgram(int& argc, char* argv[], const BeforeShow& beforeShow) {
    // Before the application: --help, --version and a mistyped option answer without a
    // display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const CommandLine line = readCommandLine(arguments);
    if (line.help) {
        std::fputs(usage().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (line.version) {
        std::fputs(versionText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", kProgramName, line.error.toLocal8Bit().constData());
        return 2;
    }
    // While no thread runs: it may set the environment.
    platform::forgoSessionBusThatCannotStart();
    std::optional<QApplication> app;
    {
        const platform::DisplayStartGuard guard(kProgramName);
        app.emplace(argc, argv);
    }
    // From here a request to end waits for the event loop, which answers it once the window
    // is there.
    platform::TerminationRequests termination;
    platform::SingleInstance instance(QString::fromLatin1(kProgramName));
    if (instance.alreadyRunning()) {
        return 0;  // that run came to the front; its board stays as it was
    }
    // The fonts are read and the bus is reached while the window is built. The fonts' thread
    // starts first: without a bus address libdbus forks a launcher, and the child allocates
    // before it runs it. An allocator that is not fork-safe (the sanitizers') can hang there,
    // holding this instance's socket, if a thread just started was taking its first blocks.
    const platform::JapaneseFontsCheckedAhead fontsChecked(kProgramName);
    const platform::SessionBusAhead sessionBus;
    return runDrill([&](window::Form1& form, drill::RunController& run) {
        QObject::connect(&termination, &platform::TerminationRequests::requested, &form,
                         [&form] { exitLikeTheExitButton(form); });
        QObject::connect(&instance, &platform::SingleInstance::activationRequested, &form,
                         [&form](const QString& token) { bringToFront(form, token); });
        if (beforeShow) {
            beforeShow(form, run);
        }
    });
}

}  // namespace sansu::app
