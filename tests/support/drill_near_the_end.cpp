// The program exactly as main() starts it, but put at its last question: a click on any
// answer button then leads to the final message. For tests that meet the end of a run from
// outside the process, as a person would, without answering 99 questions in real time first.
// With --answer it clicks the start and the first answer button itself once its window is
// on the screen, for desks where a test has no pointer to click with (a headless Wayland
// compositor has no input devices).
#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "app/program.h"
#include "drill/run_controller.h"
#include "drill/run_shape.h"

namespace {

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
    const bool answer = argc > 1 && QByteArray(argv[1]) == "--answer";
    return sansu::app::runProgram(argc, argv, [answer](QWidget& form, auto& run) {
        run.state().questionCount = sansu::drill::kQuestionsPerRun - 1;
        if (answer) {
            form.winId();
            form.windowHandle()->installEventFilter(new AnswerWhenShown(form));
        }
    });
}
