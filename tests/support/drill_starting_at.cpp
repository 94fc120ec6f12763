// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program exactly as main() starts it, but with its question count set from its first
// argument: `drill_starting_at 50` asks the first centimetre question at the start button,
// `drill_starting_at 99` the last question, after which a click on any answer leads to the
// final message. For tests that meet a question from outside the process, as a person would,
// without answering all before it in real time.
// With --answer it clicks the start and the first answer button itself once its window is
// on the screen, for desks where a test has no pointer to click with (a headless Wayland
// compositor has no input devices).
// Both are taken out before the program reads its arguments, which holds anything else it
// does not know for a mistake.
#include <QAbstractButton>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <vector>

#include "app/program.h"
#include "drill/run_controller.h"
#include "drill/run_shape.h"

namespace {

constexpr const char* kAnswerOption = "--answer";

void click(QWidget& form, const char* name) {
    if (auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name))) {
        button->click();
    }
}

// Answers once, after the first expose of the window.
class AnswerWhenShown final : public QObject {
  public:
    explicit AnswerWhenShown(QWidget& form) : QObject(&form), form_(form) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && form_.windowHandle() != nullptr &&
            form_.windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                &form_,
                [form = &form_] {
                    click(*form, "Command1");
                    click(*form, "Command3(0)");
                },
                Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QWidget& form_;
};

}  // namespace

int main(int argc, char* argv[]) {
    // Read before the application, which may take arguments of its own out of argv.
    bool isCount = false;
    const int count = argc > 1 ? QByteArray(argv[1]).toInt(&isCount) : 0;
    if (!isCount || count < 0 || count >= sansu::drill::kQuestionsPerRun) {
        std::fprintf(stderr, "usage: %s COUNT [%s], COUNT from 0 to %d\n", argv[0], kAnswerOption,
                     sansu::drill::kQuestionsPerRun - 1);
        return 2;
    }
    bool answer = false;
    std::vector<char*> programArguments{argv[0]};
    for (int i = 2; i < argc; ++i) {
        if (QByteArray(argv[i]) == kAnswerOption) {
            answer = true;
        } else {
            programArguments.push_back(argv[i]);
        }
    }
    // The application keeps both for its whole life, as it does main()'s.
    int programCount = static_cast<int>(programArguments.size());
    programArguments.push_back(nullptr);
    return sansu::app::runProgram(
        programCount, programArguments.data(), [count, answer](QWidget& form, auto& run) {
            run.state().questionCount = count;
            if (answer) {
                form.winId();
                form.windowHandle()->installEventFilter(new AnswerWhenShown(form));
            }
        });
}
