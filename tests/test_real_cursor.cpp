// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The pointer the X server shows over the controls that want the hand: moved there through
// the server, read back through XFIXES, before the first question, during a question and
// during the verdict after an answer. Qt itself shows no widget cursor over a disabled
// control, and the hint line and the start button are disabled for part of a run.
#include <QTest>
#include <QTimer>
#include <memory>

#include "support/real_window.h"
#include "support/server_pointer.h"
#include "window/design_label.h"
#include "window/hand_pointer.h"

using sansu::test::RealWindow;
using sansu::test::ServerPointer;

enum class Moment { BeforeFirstQuestion, Question, Verdict };
Q_DECLARE_METATYPE(Moment)

namespace {

// The hand as the window's resource draws it, as a cursor image on the server.
bool isHand(const ServerPointer::Cursor& cursor) {
    static const QImage hand = sansu::window::handPointer().pixmap().toImage().convertToFormat(
        QImage::Format_ARGB32_Premultiplied);
    return cursor.size == QSize(32, 32) && cursor.hotSpot == QPoint(11, 11) && cursor.image == hand;
}

// The frontmost control with a design name at `p` (in `parent`'s coordinates): what the
// child sees there.
QWidget* frontmostControlAt(QWidget* parent, QPoint p) {
    const QObjectList& children = parent->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (w != nullptr && !w->isWindow() && !w->objectName().isEmpty() && !w->isHidden() &&
            w->geometry().contains(p)) {
            QWidget* inner = frontmostControlAt(w, p - w->pos());
            return inner != nullptr ? inner : w;
        }
    }
    return nullptr;
}

}  // namespace

class TestRealCursor : public QObject {
    Q_OBJECT

    struct Probe {
        bool leftTheHand = false;  // the neutral place showed something else first
        bool handShown = false;
        bool duringVerdict = false;
        ServerPointer::Cursor seen;
    };

    [[nodiscard]] QWidget* control(const QString& name) const {
        return window_->form.findChild<QWidget*>(name);
    }

    // A screen point where `target` is the frontmost control, or a null point.
    [[nodiscard]] QPoint uncoveredPointOf(QWidget* target) const {
        QWidget& form = window_->form;
        const QRect area = target->rect().adjusted(2, 2, -2, -2);
        const auto uncovered = [&](QPoint local) {
            return frontmostControlAt(&form, target->mapTo(&form, local)) == target;
        };
        if (uncovered(area.center())) {
            return target->mapToGlobal(area.center());
        }
        for (int y = area.top(); y <= area.bottom(); y += 2) {
            for (int x = area.left(); x <= area.right(); x += 2) {
                if (uncovered(QPoint(x, y))) {
                    return target->mapToGlobal(QPoint(x, y));
                }
            }
        }
        return {};
    }

    // The pointer first on the question strip, which keeps the plain pointer, then onto
    // `target`; the cursor shown there once it is the hand, or after a second.
    Probe probe(QWidget* target) {
        Probe result;
        QWidget* strip = control(QStringLiteral("Label2"));
        pointer_->moveTo(strip->mapToGlobal(strip->rect().center()));
        result.leftTheHand =
            QTest::qWaitFor([&] { return !isHand(pointer_->shownCursor()); }, 1000);
        const QPoint over = uncoveredPointOf(target);
        if (over.isNull()) {
            return result;
        }
        pointer_->moveTo(over);
        result.handShown = QTest::qWaitFor(
            [&] {
                result.seen = pointer_->shownCursor();
                return isHand(result.seen);
            },
            1000);
        return result;
    }

    // Grading disables the answer buttons and shows its verdict for a second or more.
    [[nodiscard]] bool verdictShowing() const {
        const auto* strip = window_->form.findChild<sansu::window::DesignLabel*>("Label2");
        for (int i = 0; i < 3; ++i) {
            if (control(QStringLiteral("Command3(%1)").arg(i))->isEnabled()) {
                return false;
            }
        }
        return strip->caption().startsWith(QStringLiteral("せいかい")) ||
               strip->caption().startsWith(QStringLiteral("あれれ"));
    }

    // The window in `moment`; before the first question needs a window never started.
    void arrive(Moment moment) {
        if (window_ == nullptr || (moment == Moment::BeforeFirstQuestion && started_)) {
            window_.reset();
            window_ = std::make_unique<RealWindow>();
            QVERIFY(window_->showExposed());
            started_ = false;
        }
        if (moment != Moment::BeforeFirstQuestion && !started_) {
            QWidget* start = control(QStringLiteral("Command1"));
            pointer_->moveTo(start->mapToGlobal(start->rect().center()));
            pointer_->click(1, 0);
            QTRY_VERIFY_WITH_TIMEOUT(window_->run.questionReady(), 5000);
            started_ = true;
        }
    }

  private slots:
    void initTestCase() {
        SANSU_PREPARE_REAL_DISPLAY();
        pointer_ = std::make_unique<ServerPointer>();
        QVERIFY(pointer_->usable());
    }

    void handOverEveryHandControl_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<bool>("enabled");  // the hand must not come from enabling it
        const std::pair<Moment, const char*> moments[] = {
            {Moment::BeforeFirstQuestion, "before the first question"},
            {Moment::Question, "during a question"},
            {Moment::Verdict, "during a verdict"}};
        for (const auto& [moment, when] : moments) {
            const bool started = moment != Moment::BeforeFirstQuestion;
            const std::pair<const char*, bool> controls[] = {{"Command1", !started},
                                                             {"Command2", true},
                                                             {"Label3", started},
                                                             {"Label8", true},
                                                             {"Label9", true}};
            for (const auto& [name, enabled] : controls) {
                QTest::addRow("%s %s", name, when)
                    << QString::fromLatin1(name) << moment << enabled;
            }
        }
    }
    void handOverEveryHandControl() {
        QFETCH(QString, target);
        QFETCH(Moment, moment);
        QFETCH(bool, enabled);
        arrive(moment);
        if (QTest::currentTestFailed()) {
            return;
        }
        QWidget* widget = control(target);

        Probe seen;
        if (moment == Moment::Verdict) {
            // The verdict's pause runs inside the answer click's handler: probe from a timer
            // that fires in that pause.
            QTimer during;
            during.setSingleShot(true);
            bool enabledDuring = !enabled;
            connect(&during, &QTimer::timeout, [&] {
                seen = probe(widget);
                seen.duringVerdict = verdictShowing();
                enabledDuring = widget->isEnabled();
            });
            const int countBefore = window_->run.state().questionCount;
            QWidget* answer = control(QStringLiteral("Command3(0)"));
            QVERIFY(answer->isVisible() && answer->isEnabled());
            pointer_->moveTo(answer->mapToGlobal(answer->rect().center()));
            pointer_->click(1, 0);
            during.start(300);
            QTRY_VERIFY_WITH_TIMEOUT(window_->run.state().questionCount == countBefore + 1 &&
                                         window_->run.questionReady(),
                                     5000);
            QVERIFY(seen.duringVerdict);
            QCOMPARE(enabledDuring, enabled);
        } else {
            seen = probe(widget);
            QCOMPARE(widget->isEnabled(), enabled);
        }
        QVERIFY(seen.leftTheHand);
        QVERIFY2(seen.handShown,
                 qPrintable(QStringLiteral("shown: ") + ServerPointer::describe(seen.seen)));
    }

  private:
    std::unique_ptr<ServerPointer> pointer_;
    std::unique_ptr<RealWindow> window_;
    bool started_ = false;
};

QTEST_MAIN(TestRealCursor)
#include "test_real_cursor.moc"
