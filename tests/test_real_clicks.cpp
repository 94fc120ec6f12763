// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// Single, double and triple clicks through the X server on the real window, timed as a
// mouse makes them: on the hint line a double click counts as one click, so the hint a
// child double-clicks stays shown; an answer button grades a double click once, and a
// clicked answer button is painted next with what its click changed, not in a frame of its
// own before, and with nothing behind it painted first.
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QStyleHints>
#include <QTest>
#include <QWindow>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "support/controls.h"
#include "support/real_window.h"
#include "support/server_pointer.h"
#include "window/design_label.h"

using sansu::test::kHintShown;
using sansu::test::RealWindow;
using sansu::test::ServerPointer;
using sansu::window::DesignLabel;

namespace {

// The mouse buttons' events as the window receives them from the window system.
class ButtonLog final : public QObject {
  public:
    QStringList events;
    [[nodiscard]] int count(const QString& what) const {
        return static_cast<int>(events.count(what));
    }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                events << QStringLiteral("press");
                break;
            case QEvent::MouseButtonRelease:
                events << QStringLiteral("release");
                break;
            case QEvent::MouseButtonDblClick:
                events << QStringLiteral("double");
                break;
            default:
                break;
        }
        return false;
    }
};

// What a button goes through as the window handles a click on it: its release, and each
// painting with the state it was painted in; each painting of what lies behind it; each
// frame of the window, and each painting of the question strip in it.
class PaintLog final : public QObject {
  public:
    PaintLog(QWidget* button, QWidget* strip) : button_(button), strip_(strip) {
        for (QObject* watched : watched_()) {
            watched->installEventFilter(this);
        }
    }
    ~PaintLog() override {
        for (QObject* watched : watched_()) {
            watched->removeEventFilter(this);
        }
    }
    PaintLog(const PaintLog&) = delete;
    PaintLog& operator=(const PaintLog&) = delete;

    QStringList events;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == button_->window()) {
            if (event->type() == QEvent::UpdateRequest) {
                events << QStringLiteral("frame");
            }
        } else if (watched == strip_) {
            if (event->type() == QEvent::Paint) {
                events << QStringLiteral("strip painted");
            }
        } else if (watched != button_) {
            if (event->type() == QEvent::Paint) {
                events << QStringLiteral("behind painted");
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            events << QStringLiteral("release");
        } else if (event->type() == QEvent::Paint) {
            events << (button_->isEnabled() ? QStringLiteral("paint enabled")
                                            : QStringLiteral("paint disabled"));
        }
        return false;
    }

  private:
    [[nodiscard]] std::vector<QObject*> watched_() const {
        return {button_, button_->parentWidget(), strip_, button_->window()};
    }
    QWidget* button_;
    QWidget* strip_;
};

}  // namespace

class TestRealClicks : public QObject {
    Q_OBJECT

    [[nodiscard]] QWidget* control(const QString& name) const {
        return window_->form.findChild<QWidget*>(name);
    }
    [[nodiscard]] DesignLabel* hintLine() const {
        return window_->form.findChild<DesignLabel*>(QStringLiteral("Label3"));
    }
    [[nodiscard]] bool hintShown() const { return hintLine()->foreColour() == kHintShown; }

    // `count` clicks on the middle of `target`, the first one well after any earlier click,
    // the later ones inside the toolkit's double-click interval; returns once the window
    // has had every release and what it started has ended.
    void clickOn(QWidget* target, int count) {
        const QPoint middle = target->rect().center();
        QCOMPARE(window_->form.childAt(window_->form.mapFromGlobal(target->mapToGlobal(middle))),
                 target);
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        log_.events.clear();
        pointer_->moveTo(target->mapToGlobal(middle));
        pointer_->click(count, interval / 5, interval + 100);
        QTRY_COMPARE_WITH_TIMEOUT(log_.count(QStringLiteral("release")), count, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(window_->run.questionReady(), 5000);
    }

  private slots:
    void initTestCase() {
        SANSU_PREPARE_REAL_DISPLAY();
        pointer_ = std::make_unique<ServerPointer>();
        QVERIFY(pointer_->usable());
        window_ = std::make_unique<RealWindow>();
        QVERIFY(window_->showExposed());
        window_->form.windowHandle()->installEventFilter(&log_);
        clickOn(control(QStringLiteral("Command1")), 1);
        QVERIFY(!QTest::currentTestFailed() && hintLine()->isEnabled());
        QVERIFY(!hintShown());
    }

    void init() {
        if (hintShown()) {
            clickOn(hintLine(), 1);
        }
        QVERIFY(!QTest::currentTestFailed() && !hintShown());
    }

    void clicksTakeEffectOnce_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("graded");
        QTest::newRow("double click on the hint line") << "Label3" << 2 << true << 0;
        // A click, a double click, a click: the first and the last toggle.
        QTest::newRow("triple click on the hint line") << "Label3" << 3 << false << 0;
        QTest::newRow("single click on the hint line") << "Label3" << 1 << true << 0;
        QTest::newRow("double click on an answer button") << "Command3(0)" << 2 << false << 1;
    }
    void clicksTakeEffectOnce() {
        QFETCH(QString, target);
        QFETCH(int, clicks);
        QFETCH(bool, shown);
        QFETCH(int, graded);
        QWidget* widget = control(target);
        QVERIFY(widget->isVisible() && widget->isEnabled());
        const int countBefore = window_->run.state().questionCount;

        clickOn(widget, clicks);
        if (QTest::currentTestFailed()) {
            return;
        }
        // The toolkit saw a double click in every burst of two or three.
        QCOMPARE(log_.count(QStringLiteral("double")), clicks >= 2 ? 1 : 0);
        QCOMPARE(window_->run.state().questionCount - countBefore, graded);
        QCOMPARE(hintShown(), shown);

        // What the child sees: the hint's green on the hint line, or none of it.
        QTest::qWait(100);  // let the window system show the repaint
        const QImage line = sansu::test::grabScreen(sansu::test::onScreen(hintLine()));
        const int green = sansu::test::pixelsOf(line, line.rect(), kHintShown);
        QVERIFY2(shown ? green > 20 : green == 0, qPrintable(QString::number(green)));
    }

    void aClickedAnswerIsPaintedWithItsEffect() {
        QWidget* answer = control(QStringLiteral("Command3(0)"));
        QVERIFY(answer->isVisible() && answer->isEnabled());
        std::optional<PaintLog> paints(std::in_place, answer,
                                       sansu::test::controls::questionStrip(window_->form));
        clickOn(answer, 1);
        // The next question's frame comes as the drill next waits, just after it is set up.
        const auto lastPaint = [&paints] {
            const QStringList painted = paints->events.filter(QStringLiteral("paint "));
            return painted.isEmpty() ? QString() : painted.last();
        };
        QTRY_COMPARE_WITH_TIMEOUT(lastPaint(), QStringLiteral("paint enabled"), 5000);
        const QStringList events = paints->events;
        paints.reset();
        if (QTest::currentTestFailed()) {
            return;
        }
        // Grading disables the answers before anything else; the raised face of the
        // released button comes in the frame that shows it, already disabled, and nothing
        // behind the button is painted first.
        const qsizetype release = events.indexOf(QStringLiteral("release"));
        QVERIFY2(release >= 0, qPrintable(events.join(QStringLiteral(", "))));
        // Counting the window's frames from the release: the button's and the strip's first
        // paintings after it, and the frame each came in.
        int frame = 0;
        std::optional<std::pair<QString, int>> button;
        std::optional<int> verdictFrame;
        for (const QString& e : events.mid(release + 1)) {
            if (e == QLatin1String("frame")) {
                ++frame;
            } else if (e == QLatin1String("strip painted")) {
                verdictFrame = verdictFrame.value_or(frame);
            } else if (!button) {
                button = {e, frame};
            }
        }
        const QString seen = events.join(QStringLiteral(", "));
        QVERIFY2(button && button->first == QLatin1String("paint disabled"), qPrintable(seen));
        // The verdict in the strip comes in that frame too, not in one after it.
        QVERIFY2(verdictFrame == button->second, qPrintable(seen));
        // And it is painted again once the next question enables it (waited for above).
        QVERIFY(answer->updatesEnabled());
    }

  private:
    std::unique_ptr<ServerPointer> pointer_;
    std::unique_ptr<RealWindow> window_;
    ButtonLog log_;
};

QTEST_MAIN(TestRealClicks)
#include "test_real_clicks.moc"
