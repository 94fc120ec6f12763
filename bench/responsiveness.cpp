// From a click on an answer button to the verdict on screen, in the real window, beside a
// bare window whose button writes a label. Clicks come through the X server (XTEST), as a
// mouse's do; the end is the first paint of the changed text, flushed and acknowledged by
// the server. Grading runs on virtual time: the verdict is painted at the first event
// processing of its pause, as on the real clock, but the pause then costs no real time.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "app/drill_setup.h"
#include "app/frame_probe.h"
#include "drill/run_shape.h"
#include "drill_moves.h"
#include "fake_pointer.h"
#include "figures.h"
#include "virtual_drill.h"

namespace {

using sansu::bench::FakePointer;
using sansu::bench::millisecondsBetween;
using sansu::bench::steadyNanoseconds;

struct Step {
    QWidget* button = nullptr;
    QLabel* answerShownIn = nullptr;  // null: a click that is not timed
};

// Clicks one button after another, each once the handler of the last has returned, and
// times each timed click from the release to the changed text on screen.
class ClickRun final : public QObject {
  public:
    using NextStep = std::function<std::optional<Step>()>;

    ClickRun(FakePointer& pointer, NextStep next) : pointer_(pointer), next_(std::move(next)) {
        watchdog_.setSingleShot(true);
        connect(&watchdog_, &QTimer::timeout, this, [this] {
            sansu::bench::note("a click was not handled and painted within 15 s");
            failed_ = true;
            finished_();
        });
    }

    void start(std::function<void()> finished) {
        finished_ = std::move(finished);
        schedule();
    }

    // Connected after the program's own handlers, so it runs once they have returned.
    void handlerReturned() {
        returned_ = true;
        continueWhenDone();
    }

    [[nodiscard]] const std::vector<double>& latencies() const { return latencies_; }
    [[nodiscard]] bool failed() const { return failed_; }

  private:
    // Let the screen settle and the pointer come to rest, as a child's hand would.
    void schedule() { QTimer::singleShot(50, this, &ClickRun::act); }

    // The next click waits for the handler to return and for a timed answer to be painted.
    void continueWhenDone() {
        if (!clickPending_ || !returned_ || (timed_ && !painted_)) {
            return;
        }
        clickPending_ = false;
        watchdog_.stop();
        schedule();
    }

    void act() {
        const std::optional<Step> step = next_();
        if (!step) {
            finished_();
            return;
        }
        QWidget* button = step->button;
        QLabel* label = step->answerShownIn;
        timed_ = label != nullptr;
        painted_ = false;
        returned_ = false;
        clickPending_ = true;
        watchdog_.start(15000);
        const QPoint centre = button->mapToGlobal(button->rect().center());
        pointer_.moveTo(centre * button->devicePixelRatio());
        QTimer::singleShot(30, this, [this] { pointer_.pressLeft(); });
        QTimer::singleShot(60, this, [this, label] {
            if (label != nullptr) {
                const QString before = label->text();
                sansu::app::whenPaintedOnScreen(
                    *label,
                    [label, before] { return !label->text().isEmpty() && label->text() != before; },
                    [this] {
                        latencies_.push_back(millisecondsBetween(released_, steadyNanoseconds()));
                        painted_ = true;
                        continueWhenDone();
                    });
            }
            released_ = steadyNanoseconds();
            pointer_.releaseLeft();
        });
    }

    FakePointer& pointer_;
    NextStep next_;
    std::function<void()> finished_;
    QTimer watchdog_;
    std::vector<double> latencies_;
    std::int64_t released_ = 0;
    bool timed_ = false;
    bool painted_ = false;
    bool returned_ = false;
    bool clickPending_ = false;
    bool failed_ = false;
};

// The toolkit's floor: a bare window whose one button writes a number into its label.
struct BareClickWindow {
    QWidget window{nullptr, Qt::Tool | Qt::FramelessWindowHint};
    QPushButton button{QStringLiteral("Click"), &window};
    QLabel label{&window};
    int clicks = 0;

    BareClickWindow() {
        window.setGeometry(0, 0, 400, 200);
        button.setGeometry(20, 20, 160, 60);
        label.setGeometry(20, 100, 360, 40);
        QObject::connect(&button, &QPushButton::clicked,
                         [this] { label.setText(QString::number(++clicks)); });
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    sansu::app::configureApplication();
    FakePointer pointer;
    if (!pointer.usable()) {
        sansu::bench::note("needs an X display with the XTEST extension");
        return 1;
    }
    const std::size_t clicks = sansu::bench::quickRun() ? 3 : 50;

    BareClickWindow bare;
    ClickRun bareRun(pointer, [&]() -> std::optional<Step> {
        if (bareRun.latencies().size() >= clicks) {
            return std::nullopt;
        }
        return Step{&bare.button, &bare.label};
    });

    sansu::bench::VirtualDrill drill;
    sansu::bench::MovePicker moves(drill.run);
    bool started = false;
    std::int32_t stalledAt = 0;
    ClickRun drillRun(pointer, [&]() -> std::optional<Step> {
        if (!started) {
            started = true;
            return Step{drill.form.startButton(), nullptr};
        }
        if (drillRun.latencies().size() >= clicks) {
            return std::nullopt;
        }
        const std::optional<sansu::bench::Move> move = moves.next();
        if (!move) {
            if (drill.run.state().questionCount < sansu::drill::kQuestionsPerRun) {
                stalledAt = drill.run.state().questionCount + 1;
            }
            return std::nullopt;
        }
        return Step{move->button, move->answer ? drill.form.questionStrip() : nullptr};
    });

    using sansu::window::Form1;
    QObject::connect(&bare.button, &QPushButton::clicked, &bareRun, &ClickRun::handlerReturned);
    QObject::connect(&drill.form, &Form1::startClicked, &drillRun, &ClickRun::handlerReturned);
    for (auto signal : {&Form1::answerClicked, &Form1::formulaClicked}) {
        QObject::connect(&drill.form, signal, &drillRun,
                         [&drillRun] { drillRun.handlerReturned(); });
    }

    const auto report = [&] {
        using sansu::bench::median;
        using sansu::bench::printFigure;
        using sansu::bench::worst;
        const std::vector<double>& verdict = drillRun.latencies();
        const std::vector<double>& floor = bareRun.latencies();
        printFigure("click_to_verdict_median", median(verdict), "ms");
        printFigure("click_to_paint_bare_window_median", median(floor), "ms");
        printFigure("click_to_verdict_ratio", median(verdict) / median(floor), "x");
        printFigure("click_to_verdict_worst", worst(verdict), "ms");
        printFigure("click_to_paint_bare_window_worst", worst(floor), "ms");
        sansu::bench::printCount("click_to_verdict_clicks", static_cast<long long>(verdict.size()),
                                 "clicks");
        if (stalledAt != 0) {
            const QByteArray text =
                QStringLiteral(
                    "the run stalled at question %1: no answer or formula button to click")
                    .arg(stalledAt)
                    .toUtf8();
            sansu::bench::note(text.constData());
        }
        QCoreApplication::exit(bareRun.failed() || drillRun.failed() || verdict.empty() ? 1 : 0);
    };

    // The bare window first, then the drill in front of it.
    sansu::app::whenFirstFrameShown(bare.window, [&] {
        bareRun.start([&] {
            bare.window.hide();
            if (bareRun.failed()) {
                QCoreApplication::exit(1);
                return;
            }
            sansu::app::whenFirstFrameShown(drill.form, [&] { drillRun.start(report); });
            drill.form.show();
        });
    });
    bare.window.show();
    return QApplication::exec();
}
