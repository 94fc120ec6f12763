// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill exactly as the program starts it, on the real clock, announcing to the
// benchmark the button a child would click next each time it waits for a click.
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "app/frame_probe.h"
#include "app/program.h"
#include "click_announcement.h"
#include "drill/run_controller.h"
#include "drill_moves.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    using sansu::window::Form1;
    std::optional<sansu::bench::MovePicker> moves;
    return sansu::app::runProgram(argc, argv, [&moves](Form1&, sansu::drill::RunController& run) {
        Form1& form = run.form();
        const QWidget& strip = *form.questionStrip();
        moves.emplace(run);
        sansu::app::whenFirstFrameShown(form, [&form, &strip] {
            sansu::bench::announceClick(*form.startButton(), false, strip);
        });
        // Connected after the drill's own handlers: each runs once a click has been handled
        // to its end, pauses and all, and the next question waits.
        const auto announceNext = [&moves, &strip] {
            const std::optional<sansu::bench::Move> move = moves->next();
            if (move) {
                sansu::bench::announceClick(*move->button, move->answer, strip);
            } else {
                sansu::bench::announceNoClick();
            }
        };
        QObject::connect(&form, &Form1::startClicked, &form, announceNext);
        QObject::connect(&form, &Form1::answerClicked, &form, announceNext);
        QObject::connect(&form, &Form1::formulaClicked, &form, announceNext);
    });
}
