// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard on the real window, on virtual time: keys go in through the window as the
// window system hands them over. The focus takes the controls a child may click in reading
// order, Space and Enter press exactly as a click does, the focus waits while the run
// holds its control and never moves to the exit button by itself, and Escape does nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <QFocusFrame>
#include <QPainter>
#include <QPointingDevice>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <memory>

#include "platform/qt_platform.h"
#include "support/controls.h"
#include "support/drill_fixture.h"
#include "support/window_snapshot.h"
#include "window/design_scale.h"
#include "window/fonts.h"

using namespace sansu::test::controls;

using sansu::platform::VirtualPlatform;
using sansu::test::DrillFixture;
using sansu::test::snapshot;

namespace {

// The situations a child meets, reached by keys alone.
enum class Moment { StartScreen, NumberQuestion, FormulaStep, AnswerStep, Finished };

// Story questions that take candies away.
constexpr int kSubtractionStory = 40;

void activate(Form1& form) {
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
        qFatal("the window never became active");
    }
}

std::unique_ptr<DrillFixture> shownFixture() {
    auto f = std::make_unique<DrillFixture>();
    activate(*f->form);
    return f;
}

// The drill drawn at `factor` of its design, on virtual time, shown and active.
std::unique_ptr<DrillFixture> scaledFixture(double factor) {
    const QSize screen(static_cast<int>(std::lround(1920 * factor)),
                       static_cast<int>(std::lround(1080 * factor)));
    auto f = std::make_unique<DrillFixture>(screen, 0, 1, DrillFixture::Painting::On,
                                            sansu::window::DesignScale(factor));
    activate(*f->form);
    return f;
}

// The focus as the window system reports each move, while it lives.
class FocusMoves final : public QObject {
  public:
    FocusMoves() {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
            names << (now != nullptr ? now->objectName() : QStringLiteral("(nothing)"));
            times << clock.elapsed();
        });
        clock.start();
    }
    QStringList names;
    QList<qint64> times;  // ms since it was made
    QElapsedTimer clock;
};

void press(const Form1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

// "Tab S-Tab Backtab Down Up Left Right Space Return Enter Escape 5", one key a word.
void pressAll(const Form1& form, const QString& keys) {
    for (const QString& word : keys.split(u' ', Qt::SkipEmptyParts)) {
        if (word == QLatin1String("S-Tab")) {
            press(form, Qt::Key_Tab, Qt::ShiftModifier);
            continue;
        }
        static const QHash<QString, Qt::Key> kKeys{
            {QStringLiteral("Tab"), Qt::Key_Tab},     {QStringLiteral("Backtab"), Qt::Key_Backtab},
            {QStringLiteral("Down"), Qt::Key_Down},   {QStringLiteral("Up"), Qt::Key_Up},
            {QStringLiteral("Left"), Qt::Key_Left},   {QStringLiteral("Right"), Qt::Key_Right},
            {QStringLiteral("Space"), Qt::Key_Space}, {QStringLiteral("Return"), Qt::Key_Return},
            {QStringLiteral("Enter"), Qt::Key_Enter}, {QStringLiteral("Escape"), Qt::Key_Escape},
            {QStringLiteral("5"), Qt::Key_5},
        };
        if (!kKeys.contains(word)) {
            qFatal("no key %s", qPrintable(word));
        }
        press(form, kKeys.value(word));
    }
}

// The window's focus, whether or not it is the active window.
QString focused(const Form1& form) {
    const QWidget* w = form.focusWidget();
    return w != nullptr ? w->objectName() : QStringLiteral("(nothing)");
}

const QFocusFrame* ring(const Form1& form) {
    return form.findChild<QFocusFrame*>();
}

// Scripts the story's draws: N = 6, M = 2 and the arrangement that puts the right formula
// second.
void scriptSubtractionStory(VirtualPlatform& platform) {
    platform.script({VirtualPlatform::drawValue(3, 3), VirtualPlatform::drawValue(2, 3),
                     VirtualPlatform::drawValue(2, 3)});
}

// Brings the run to `moment` by keys alone.
void reach(DrillFixture& f, Moment moment) {
    switch (moment) {
        case Moment::StartScreen:
            return;
        case Moment::NumberQuestion:
            pressAll(*f.form, QStringLiteral("Space"));
            return;
        case Moment::FormulaStep:
            f.state().questionCount = kSubtractionStory;
            scriptSubtractionStory(f.platform);
            pressAll(*f.form, QStringLiteral("Space"));
            return;
        case Moment::AnswerStep:
            reach(f, Moment::FormulaStep);
            pressAll(*f.form, QStringLiteral("Down Space"));
            return;
        case Moment::Finished:
            f.state().questionCount = 99;
            pressAll(*f.form, QStringLiteral("Space Space"));
            return;
    }
}

}  // namespace

Q_DECLARE_METATYPE(Moment)

class TestKeyboard : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { sansu::window::installFontSubstitutions(); }

    void keysMoveTheFocusInReadingOrder_data() {
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("focus");
        const auto row = [](const char* name, Moment m, const char* keys, const char* focus) {
            QTest::newRow(name) << m << QString::fromLatin1(keys) << QString::fromLatin1(focus);
        };
        const Moment start = Moment::StartScreen;
        const Moment number = Moment::NumberQuestion;
        const Moment formula = Moment::FormulaStep;
        const Moment answer = Moment::AnswerStep;
        row("start screen: on the start button", start, "", "Command1");
        row("start screen: Tab, past what is hidden or disabled", start, "Tab", "Command2");
        row("start screen: Tab wraps round", start, "Tab Tab", "Command1");
        row("start screen: Shift+Tab wraps back", start, "S-Tab", "Command2");
        row("start screen: a digit moves nothing", start, "5", "Command1");
        row("question: on the first answer", number, "", "Command3(0)");
        row("question: Tab to the next answer", number, "Tab", "Command3(1)");
        row("question: the hint line after the answers", number, "Tab Tab Tab", "Label3");
        row("question: the exit button last", number, "Tab Tab Tab Tab", "Command2");
        row("question: wraps past the disabled start", number, "Tab Tab Tab Tab Tab",
            "Command3(0)");
        row("question: Shift+Tab back to the exit button", number, "S-Tab", "Command2");
        row("question: Backtab as Shift+Tab", number, "Backtab Backtab", "Label3");
        row("question: Down steps on", number, "Down Down", "Command3(2)");
        row("question: Right steps on", number, "Right", "Command3(1)");
        row("question: Up steps back", number, "Down Down Up", "Command3(1)");
        row("question: Left steps back", number, "Left Left", "Label3");
        row("formula step: on the first formula", formula, "", "Command4(0)");
        row("formula step: formulas, then the hidden answers skipped", formula, "Tab Tab Tab",
            "Label3");
        row("answer step: on the first answer", answer, "", "Command3(0)");
        row("answer step: the disabled formulas skipped", answer, "S-Tab S-Tab", "Label3");
        row("finished: from the hidden answer to the hint line", Moment::Finished, "Tab", "Label3");
    }
    void keysMoveTheFocusInReadingOrder() {
        QFETCH(Moment, moment);
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        auto f = shownFixture();
        reach(*f, moment);
        pressAll(*f->form, keys);
        QCOMPARE(focused(*f->form), focus);
    }

    // The same press by key in one run and by click in another, twin of it: both runs end
    // in the same state, control for control.
    void aKeyPressesAsAClickDoes_data() {
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<QString>("steps");    // keys that bring the focus to the control
        QTest::addColumn<QString>("control");  // what the twin clicks
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("during");  // ms after the first press, -1: no second press
        const auto row = [](const char* name, Moment m, const char* steps, const char* control,
                            const char* key, int during = -1) {
            QTest::newRow(name) << m << QString::fromLatin1(steps) << QString::fromLatin1(control)
                                << QString::fromLatin1(key) << during;
        };
        const Moment number = Moment::NumberQuestion;
        const Moment formula = Moment::FormulaStep;
        row("Space on the start button", Moment::StartScreen, "", "Command1", "Space");
        row("Return on the start button", Moment::StartScreen, "", "Command1", "Return");
        row("Enter on the start button", Moment::StartScreen, "", "Command1", "Enter");
        row("Space on the second answer", number, "Down", "Command3(1)", "Space");
        row("Return on the third answer", number, "Down Down", "Command3(2)", "Return");
        row("Space on the hint line", number, "Up Up", "Label3", "Space");
        row("Enter on the hint line", number, "Up Up", "Label3", "Enter");
        row("Space on a wrong formula", formula, "", "Command4(0)", "Space");
        row("Return on the right formula", formula, "Down", "Command4(1)", "Return");
        row("Space on the exit button", number, "Up", "Command2", "Space");
        // The run holds the control meanwhile: the second press is what a click then does.
        row("the answer again during its verdict", number, "", "Command3(0)", "Space", 500);
        row("a wrong formula again during its recheck", formula, "", "Command4(0)", "Space", 200);
        row("the right formula again during the reveal", formula, "Down", "Command4(1)", "Space",
            1000);
    }
    void aKeyPressesAsAClickDoes() {
        QFETCH(Moment, moment);
        QFETCH(QString, steps);
        QFETCH(QString, control);
        QFETCH(QString, key);
        QFETCH(int, during);
        auto byKey = shownFixture();
        auto byClick = shownFixture();
        for (DrillFixture* f : {byKey.get(), byClick.get()}) {
            reach(*f, moment);
        }
        pressAll(*byKey->form, steps);
        QCOMPARE(focused(*byKey->form), control);
        QCOMPARE(snapshot(*byKey->form, byKey->state()),
                 snapshot(*byClick->form, byClick->state()));

        if (during >= 0) {
            byKey->platform.after(during, [&] { pressAll(*byKey->form, key); });
            byClick->platform.after(during, [&] { byClick->click(control); });
        }
        pressAll(*byKey->form, key);
        byClick->click(control);
        QCOMPARE(snapshot(*byKey->form, byKey->state()),
                 snapshot(*byClick->form, byClick->state()));
        QCOMPARE(byKey->platform.exitRequests(), byClick->platform.exitRequests());
        QCOMPARE(byKey->platform.now(), byClick->platform.now());
    }

    // Where the run takes the focus, and where it waits, through one story question.
    void theFocusFollowsTheRun() {
        auto f = shownFixture();
        auto& form = *f->form;
        QStringList seen;  // the focus and whether the ring shows, at given moments
        const auto look = [&](const char* when) {
            seen << QStringLiteral("%1: %2 ring=%3")
                        .arg(QLatin1String(when), focused(*f->form))
                        .arg(ring(*f->form)->isVisible());
        };
        reach(*f, Moment::FormulaStep);
        look("formula step");
        f->platform.after(200, [&] { look("recheck"); });
        pressAll(*f->form, QStringLiteral("Space"));  // the first formula is wrong
        look("after the recheck");
        QCOMPARE(f->state().formulaMissed, 1);
        f->platform.after(1000, [&] { look("reveal"); });
        pressAll(*f->form, QStringLiteral("Down Space"));
        look("answer step");
        f->platform.after(500, [&] { look("verdict"); });
        pressAll(*f->form, QStringLiteral("Space"));
        look("next question");
        // One line a moment, so a failure shows where the focus went astray.
        QCOMPARE(seen.join(u'\n'),
                 QStringList({
                                 QStringLiteral("formula step: Command4(0) ring=1"),
                                 QStringLiteral("recheck: Command4(0) ring=0"),
                                 QStringLiteral("after the recheck: Command4(0) ring=1"),
                                 QStringLiteral("reveal: Command4(1) ring=0"),
                                 QStringLiteral("answer step: Command3(0) ring=1"),
                                 QStringLiteral("verdict: Command3(0) ring=0"),
                                 QStringLiteral("next question: Command4(0) ring=1"),
                             })
                     .join(u'\n'));
        QVERIFY(formulaButton(form, 0)->isEnabled() && formulaButton(form, 0)->isVisible());
    }

    // A whole run by keys alone, a different answer every time: after every question is set
    // up the focus is on its first button, and at no event processing on the exit button.
    void aWholeRunByKeysNeverFocusesTheExitButton() {
        auto f = shownFixture();
        auto& form = *f->form;
        auto& s = f->state();
        QStringList exitFocused;
        QStringList ringWhileSettingUp;  // a question half set up shows no ring
        f->platform.setEventHook([&] {
            const QString where = QStringLiteral("question %1").arg(s.questionCount + 1);
            if (focused(*f->form) == QLatin1String("Command2")) {
                exitFocused << where;
            }
            if (f->platform.insideReseed() && ring(*f->form)->isVisible()) {
                ringWhileSettingUp << where + QStringLiteral(" on ") + focused(*f->form);
            }
        });
        pressAll(*f->form, QStringLiteral("Space"));
        int score = 0;
        int wrongFormulas = 0;
        for (int question = 1; question <= 100; ++question) {
            QCOMPARE(s.questionCount, question - 1);
            const bool story = formulaButton(form, 0)->isVisible();
            QCOMPARE(focused(*f->form),
                     story ? QStringLiteral("Command4(0)") : QStringLiteral("Command3(0)"));
            if (story) {
                // Down to each formula in turn until the right one takes it on.
                const int correct = s.correctFormula;
                for (int pick = 0; pick <= correct; ++pick) {
                    if (pick > 0) {
                        pressAll(*f->form, QStringLiteral("Down"));
                    }
                    pressAll(*f->form, QStringLiteral("Space"));
                }
                wrongFormulas += correct;
                QCOMPARE(focused(*f->form), QStringLiteral("Command3(0)"));
            }
            const int choice = question % 3;
            for (int i = 0; i < choice; ++i) {
                pressAll(*f->form, QStringLiteral("Down"));
            }
            const bool right =
                answerButton(form, choice)->text() == QString::number(f->answerValue()) &&
                !(story && s.formulaMissed != 0);
            score += right ? 1 : 0;
            pressAll(*f->form, QStringLiteral("Return"));
            QCOMPARE(f->colouredCells(), question);
            QCOMPARE(f->cellColour(question),
                     right ? sansu::test::kRightCell : sansu::test::kNotCountedCell);
        }
        QCOMPARE(s.score, score);
        QCOMPARE(f->platform.messages().size(), std::size_t{1});
        QVERIFY(wrongFormulas > 0);
        QCOMPARE(exitFocused, QStringList());
        QCOMPARE(ringWhileSettingUp, QStringList());
    }

    void escapeChangesNothing_data() {
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<int>("during");  // ms into the run's wait after a Space, -1: none
        QTest::newRow("start screen") << Moment::StartScreen << -1;
        QTest::newRow("question") << Moment::NumberQuestion << -1;
        QTest::newRow("during a verdict") << Moment::NumberQuestion << 300;
        QTest::newRow("formula step") << Moment::FormulaStep << -1;
        QTest::newRow("during the recheck") << Moment::FormulaStep << 200;
        QTest::newRow("finished") << Moment::Finished << -1;
    }
    void escapeChangesNothing() {
        QFETCH(Moment, moment);
        QFETCH(int, during);
        auto f = shownFixture();
        reach(*f, moment);
        QStringList before;
        QStringList after;
        QString focusBefore;
        QString focusAfter;
        const auto escape = [&] {
            before = snapshot(*f->form, f->state());
            focusBefore = focused(*f->form);
            pressAll(*f->form, QStringLiteral("Escape Escape"));
            after = snapshot(*f->form, f->state());
            focusAfter = focused(*f->form);
        };
        if (during >= 0) {
            f->platform.after(during, escape);
            pressAll(*f->form, QStringLiteral("Space"));
        } else {
            escape();
        }
        QVERIFY(!before.isEmpty());
        QCOMPARE(after, before);
        QCOMPARE(focusAfter, focusBefore);
        QCOMPARE(f->platform.exitRequests(), 0);
    }

    // A key shows the ring on the focused control, a band along the edges of the box it
    // traces, as thick as the design is scaled; a click or a touch hides it again and leaves
    // no trace.
    void theRingShowsOnlyOnceAKeyIsPressed_data() {
        QTest::addColumn<double>("factor");
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("thickness");
        QTest::addColumn<bool>("touch");
        QTest::addColumn<double>("laterAt");  // the window drawn at another scale later; 0: no
        const auto row = [](const char* name, double factor, Moment moment, const char* steps,
                            const char* box, int thickness, bool touch, double laterAt = 0) {
            QTest::newRow(name) << factor << moment << QString::fromLatin1(steps)
                                << QString::fromLatin1(box) << thickness << touch << laterAt;
        };
        row("start button at 1x, a click hides it", 1.0, Moment::StartScreen, "", "Command1", 3,
            false);
        row("exit button at 1x", 1.0, Moment::StartScreen, "Tab", "Command2", 3, false);
        row("first answer at 2x, a touch hides it", 2.0, Moment::NumberQuestion, "", "Command3(0)",
            6, true);
        row("first formula at 0.75x", 0.75, Moment::FormulaStep, "", "Command4(0)", 2, false);
        row("hint line: around the frame it shows in", 1.0, Moment::NumberQuestion, "Up Up",
            "Label8", 3, true);
        row("first answer at 1x, then the window at 2x", 1.0, Moment::NumberQuestion, "",
            "Command3(0)", 6, false, 2.0);
    }
    void theRingShowsOnlyOnceAKeyIsPressed() {
        QFETCH(double, factor);
        QFETCH(Moment, moment);
        QFETCH(QString, steps);
        QFETCH(QString, box);
        QFETCH(int, thickness);
        QFETCH(bool, touch);
        QFETCH(double, laterAt);
        auto f = scaledFixture(factor);
        Form1& form = *f->form;
        const QImage untouched = form.grab().toImage();
        reach(*f, moment);
        pressAll(form, steps);
        if (laterAt > 0) {
            form.setDesignScale(sansu::window::DesignScale(laterAt));
        }
        const auto hide = [&] {
            const QPoint onTheBand(2, 2);  // the band across the top takes no clicks
            if (touch) {
                static QPointingDevice* const screen = QTest::createTouchDevice();
                QTest::touchEvent(form.windowHandle(), screen).press(0, onTheBand);
                QTest::touchEvent(form.windowHandle(), screen).release(0, onTheBand);
            } else {
                QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, onTheBand);
            }
        };
        hide();
        const QImage plain = form.grab().toImage();
        if (moment == Moment::StartScreen && steps.isEmpty() && laterAt == 0) {
            QVERIFY2(untouched == plain, "a ring before any key");
        }

        pressAll(form, QStringLiteral("5"));  // a key that does nothing else
        const QImage ringed = form.grab().toImage();
        const QWidget* traced = form.control(box);
        const QRect r(traced->mapTo(&form, QPoint(0, 0)), traced->size());
        QImage expected = plain;
        {
            QPainter painter(&expected);
            const QRect inner = r.adjusted(thickness, thickness, -thickness, -thickness);
            painter.setClipRegion(QRegion(r) - QRegion(inner));
            painter.fillRect(r, Qt::black);
        }
        QVERIFY2(expected != plain, "the band was black already");
        QVERIFY(ringed == expected);

        hide();
        QVERIFY(form.grab().toImage() == plain);
    }

    void theScanStepsThroughTheChoices_data() {
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<QString>("steps");  // the focus after each step; none: it rests
        QTest::newRow("start screen: it rests on the start button") << Moment::StartScreen << "";
        QTest::newRow("question: the answers, the hint line, round again")
            << Moment::NumberQuestion << "Command3(1) Command3(2) Label3 Command3(0) Command3(1)";
        QTest::newRow("formula step")
            << Moment::FormulaStep << "Command4(1) Command4(2) Label3 Command4(0)";
        QTest::newRow("answer step: past the disabled formulas")
            << Moment::AnswerStep << "Command3(1) Command3(2) Label3 Command3(0)";
        QTest::newRow("finished: it rests") << Moment::Finished << "";
    }
    void theScanStepsThroughTheChoices() {
        QFETCH(Moment, moment);
        QFETCH(QString, steps);
        auto f = shownFixture();
        reach(*f, moment);
        const QString before = focused(*f->form);
        const FocusMoves moves;
        constexpr std::chrono::milliseconds kPeriod{20};
        f->form->startFocusScan(kPeriod);
        // Before any key: the child has to see where the focus is.
        QCOMPARE(ring(*f->form)->isVisible(), moment != Moment::Finished);
        const QStringList expected = steps.split(u' ', Qt::SkipEmptyParts);
        if (expected.isEmpty()) {
            QTest::qWait(static_cast<int>(10 * kPeriod.count()));
            QCOMPARE(moves.names, QStringList());
            QCOMPARE(focused(*f->form), before);
            return;
        }
        QTRY_VERIFY(moves.names.size() >= expected.size());
        QCOMPARE(moves.names.mid(0, expected.size()), expected);
    }

    // On real time: the scan holds still through a verdict, and the next question's first
    // button keeps the focus a whole period before the scan moves on.
    void theScanRestsWhileAVerdictShows() {
        sansu::platform::QtPlatform platform(QStringLiteral("t"), sansu::window::messageFont());
        Form1 form(platform);
        sansu::drill::RunController run(form, platform);
        run.Load(QRect(0, 0, 1920, 1080));
        activate(form);
        constexpr std::chrono::milliseconds kPeriod{200};
        form.startFocusScan(kPeriod);
        pressAll(form, QStringLiteral("Space"));
        QCOMPARE(focused(form), QStringLiteral("Command3(0)"));

        const FocusMoves moves;
        pressAll(form, QStringLiteral("Space"));  // the verdict's pause runs inside
        const qint64 verdictEnded = moves.clock.elapsed();
        QCOMPARE(run.state().questionCount, 1);
        QVERIFY2(verdictEnded > 1000, qPrintable(QString::number(verdictEnded)));
        // Through the verdict on the pressed answer, then on the same first answer.
        QCOMPARE(moves.names, QStringList());
        QTRY_COMPARE(moves.names, QStringList{QStringLiteral("Command3(1)")});
        const qint64 held = moves.times.constFirst() - verdictEnded;
        QVERIFY2(held >= kPeriod.count() * 9 / 10, qPrintable(QString::number(held)));
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
