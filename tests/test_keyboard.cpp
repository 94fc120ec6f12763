// The keyboard on the real window, on virtual time: keys go in through the window as the
// window system hands them over. The focus takes the controls a child may click in reading
// order, Space and Enter press exactly as a click does, the focus waits while the run
// holds its control and never moves to the exit button by itself, and Escape does nothing.
#include <QApplication>
#include <QFocusFrame>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

#include "support/controls.h"
#include "support/drill_fixture.h"
#include "support/window_snapshot.h"

using namespace sansu::test::controls;

using sansu::platform::VirtualPlatform;
using sansu::test::DrillFixture;
using sansu::test::snapshot;

namespace {

// The situations a child meets, reached by keys alone.
enum class Moment { StartScreen, NumberQuestion, FormulaStep, AnswerStep, Finished };

// Story questions that take candies away, whose right formula is the second button.
constexpr int kSubtractionStory = 40;
constexpr int kRightFormula = 1;

std::unique_ptr<DrillFixture> shownFixture() {
    auto f = std::make_unique<DrillFixture>();
    f->form->activateWindow();
    if (!QTest::qWaitForWindowActive(f->form.get())) {
        qFatal("the window never became active");
    }
    return f;
}

void press(DrillFixture& f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(f.form->windowHandle(), key, modifiers);
}

// "Tab S-Tab Backtab Down Up Left Right Space Return Enter Escape 5", one key a word.
void pressAll(DrillFixture& f, const QString& keys) {
    for (const QString& word : keys.split(u' ', Qt::SkipEmptyParts)) {
        if (word == QLatin1String("S-Tab")) {
            press(f, Qt::Key_Tab, Qt::ShiftModifier);
            continue;
        }
        static const QHash<QString, Qt::Key> kKeys{
            {QStringLiteral("Tab"), Qt::Key_Tab},       {QStringLiteral("Backtab"), Qt::Key_Backtab},
            {QStringLiteral("Down"), Qt::Key_Down},     {QStringLiteral("Up"), Qt::Key_Up},
            {QStringLiteral("Left"), Qt::Key_Left},     {QStringLiteral("Right"), Qt::Key_Right},
            {QStringLiteral("Space"), Qt::Key_Space},   {QStringLiteral("Return"), Qt::Key_Return},
            {QStringLiteral("Enter"), Qt::Key_Enter},   {QStringLiteral("Escape"), Qt::Key_Escape},
            {QStringLiteral("5"), Qt::Key_5},
        };
        if (!kKeys.contains(word)) {
            qFatal("no key %s", qPrintable(word));
        }
        press(f, kKeys.value(word));
    }
}

// The window's focus, whether or not it is the active window.
QString focused(const DrillFixture& f) {
    const QWidget* w = f.form->focusWidget();
    return w != nullptr ? w->objectName() : QStringLiteral("(nothing)");
}

const QFocusFrame* ring(const DrillFixture& f) {
    return f.form->findChild<QFocusFrame*>();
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
            pressAll(f, QStringLiteral("Space"));
            return;
        case Moment::FormulaStep:
            f.state().questionCount = kSubtractionStory;
            scriptSubtractionStory(f.platform);
            pressAll(f, QStringLiteral("Space"));
            return;
        case Moment::AnswerStep:
            reach(f, Moment::FormulaStep);
            pressAll(f, QStringLiteral("Down Space"));
            return;
        case Moment::Finished:
            f.state().questionCount = 99;
            pressAll(f, QStringLiteral("Space Space"));
            return;
    }
}

}  // namespace

Q_DECLARE_METATYPE(Moment)

class TestKeyboard : public QObject {
    Q_OBJECT
  private slots:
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
        row("finished: from the hidden answer to the hint line", Moment::Finished, "Tab",
            "Label3");
    }
    void keysMoveTheFocusInReadingOrder() {
        QFETCH(Moment, moment);
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        auto f = shownFixture();
        reach(*f, moment);
        pressAll(*f, keys);
        QCOMPARE(focused(*f), focus);
    }

    // The same press by key in one run and by click in another, twin of it: both runs end
    // in the same state, control for control.
    void aKeyPressesAsAClickDoes_data() {
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<QString>("steps");   // keys that bring the focus to the control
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
        row("a wrong formula again during its recheck", formula, "", "Command4(0)", "Space",
            200);
        row("the right formula again during the reveal", formula, "Down", "Command4(1)",
            "Space", 1000);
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
        pressAll(*byKey, steps);
        QCOMPARE(focused(*byKey), control);
        QCOMPARE(snapshot(*byKey->form, byKey->state()),
                 snapshot(*byClick->form, byClick->state()));

        if (during >= 0) {
            byKey->platform.after(during, [&] { pressAll(*byKey, key); });
            byClick->platform.after(during, [&] { byClick->click(control); });
        }
        pressAll(*byKey, key);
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
                        .arg(QLatin1String(when), focused(*f))
                        .arg(ring(*f)->isVisible());
        };
        reach(*f, Moment::FormulaStep);
        look("formula step");
        f->platform.after(200, [&] { look("recheck"); });
        pressAll(*f, QStringLiteral("Space"));  // the first formula is wrong
        look("after the recheck");
        QCOMPARE(f->state().formulaMissed, 1);
        f->platform.after(1000, [&] { look("reveal"); });
        pressAll(*f, QStringLiteral("Down Space"));
        look("answer step");
        f->platform.after(500, [&] { look("verdict"); });
        pressAll(*f, QStringLiteral("Space"));
        look("next question");
        // One line a moment, so a failure shows where the focus went astray.
        QCOMPARE(seen.join(u'\n'), QStringList({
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
        f->platform.setEventHook([&] {
            if (focused(*f) == QLatin1String("Command2")) {
                exitFocused << QStringLiteral("question %1").arg(s.questionCount + 1);
            }
        });
        pressAll(*f, QStringLiteral("Space"));
        int score = 0;
        int wrongFormulas = 0;
        for (int question = 1; question <= 100; ++question) {
            QCOMPARE(s.questionCount, question - 1);
            const bool story = formulaButton(form, 0)->isVisible();
            QCOMPARE(focused(*f), story ? QStringLiteral("Command4(0)")
                                      : QStringLiteral("Command3(0)"));
            if (story) {
                // Down to each formula in turn until the right one takes it on.
                const int correct = s.correctFormula;
                for (int pick = 0; pick <= correct; ++pick) {
                    if (pick > 0) {
                        pressAll(*f, QStringLiteral("Down"));
                    }
                    pressAll(*f, QStringLiteral("Space"));
                }
                wrongFormulas += correct;
                QCOMPARE(focused(*f), QStringLiteral("Command3(0)"));
            }
            const int choice = question % 3;
            for (int i = 0; i < choice; ++i) {
                pressAll(*f, QStringLiteral("Down"));
            }
            const bool right =
                answerButton(form, choice)->text() == QString::number(f->answerValue()) &&
                !(story && s.formulaMissed != 0);
            score += right ? 1 : 0;
            pressAll(*f, QStringLiteral("Return"));
            QCOMPARE(f->colouredCells(), question);
            QCOMPARE(f->cellColour(question), right ? sansu::test::kRightCell
                                                    : sansu::test::kNotCountedCell);
        }
        QCOMPARE(s.score, score);
        QCOMPARE(f->platform.messages().size(), std::size_t{1});
        QVERIFY(wrongFormulas > 0);
        QCOMPARE(exitFocused, QStringList());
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
            focusBefore = focused(*f);
            pressAll(*f, QStringLiteral("Escape Escape"));
            after = snapshot(*f->form, f->state());
            focusAfter = focused(*f);
        };
        if (during >= 0) {
            f->platform.after(during, escape);
            pressAll(*f, QStringLiteral("Space"));
        } else {
            escape();
        }
        QVERIFY(!before.isEmpty());
        QCOMPARE(after, before);
        QCOMPARE(focusAfter, focusBefore);
        QCOMPARE(f->platform.exitRequests(), 0);
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
