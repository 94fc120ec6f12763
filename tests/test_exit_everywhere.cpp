// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// An exit can come at any moment a handler waits or handles events. For each handler we
// count those moments, then exit at each one in turn: the program must be ending and
// nothing on the window or in the state may change after the exit.
#include <QTest>
#include <functional>

#include "support/controls.h"
#include "support/drill_fixture.h"
#include "support/window_snapshot.h"

using namespace sansu::test::controls;

using sansu::test::DrillFixture;

namespace {

using Step = std::function<void(DrillFixture&)>;

struct Scenario {
    Step setup;  // brings the run to the moment before the handler
    Step act;    // the click whose handler is interrupted
};

void clickAnswer(DrillFixture& f, bool right) {
    const std::int32_t answer = f.answerValue();
    int index = f.answerButtonShowing(answer);
    if (!right) {
        index = (index + 1) % 3;
    }
    f.click(answerButton(*f.form, index));
}

// Puts the run at question `count` + 1 with a counting question on the buttons whose
// right answer grading of any category would also accept.
Step askedAt(std::int32_t count) {
    return [count](DrillFixture& f) {
        f.click(QStringLiteral("Command1"));
        f.state().questionCount = count;
        f.state().expectedAnswer = f.state().operandA;
    };
}

// Starts the run at question `count` + 1, with that category's own question.
Step startedAt(std::int32_t count) {
    return [count](DrillFixture& f) {
        f.state().questionCount = count;
        f.click(QStringLiteral("Command1"));
    };
}

void clickFormula(DrillFixture& f, bool right) {
    const std::int32_t fitting = f.state().correctFormula;
    f.click(formulaButton(*f.form, right ? fitting : (fitting + 1) % 3));
}

long processingsDuring(const Scenario& scenario) {
    DrillFixture f;
    scenario.setup(f);
    const long before = f.platform.eventProcessings();
    scenario.act(f);
    return f.platform.eventProcessings() - before;
}

}  // namespace

Q_DECLARE_METATYPE(Scenario)

class TestExitEverywhere : public QObject {
    Q_OBJECT
  private slots:
    void exitStopsEveryHandlerWhereItWaits_data() {
        QTest::addColumn<Scenario>("scenario");
        const auto answer = [](bool right) {
            return [right](DrillFixture& f) { clickAnswer(f, right); };
        };
        QTest::newRow("start: first question's reseed") << Scenario{
            [](DrillFixture&) {}, [](DrillFixture& f) { f.click(QStringLiteral("Command1")); }};
        QTest::newRow("right answer, no extra pause") << Scenario{askedAt(0), answer(true)};
        QTest::newRow("right answer, extra pause") << Scenario{askedAt(8), answer(true)};
        QTest::newRow("wrong answer, extra pause") << Scenario{askedAt(9), answer(false)};
        QTest::newRow("story verdict after a missed formula")
            << Scenario{[](DrillFixture& f) {
                            askedAt(38)(f);
                            f.state().formulaMissed = 1;
                        },
                        answer(true)};
        const auto formula = [](bool right) {
            return [right](DrillFixture& f) { clickFormula(f, right); };
        };
        QTest::newRow("story: wrong formula, the recheck wait")
            << Scenario{startedAt(40), formula(false)};
        QTest::newRow("story: right formula, the reveal and its reseed")
            << Scenario{startedAt(30), formula(true)};
        QTest::newRow("story: answer, into the next story question")
            << Scenario{[](DrillFixture& f) {
                            startedAt(41)(f);
                            clickFormula(f, true);
                        },
                        answer(false)};
        QTest::newRow("unit answer, into the next unit question's reseed")
            << Scenario{startedAt(55), answer(true)};
        QTest::newRow("last category, right, extra pause") << Scenario{askedAt(98), answer(true)};
        QTest::newRow("last answer into the final message") << Scenario{askedAt(99), answer(false)};
    }
    void exitStopsEveryHandlerWhereItWaits() {
        QFETCH(Scenario, scenario);
        const long moments = processingsDuring(scenario);
        QVERIFY(moments > 0);
        qInfo("exit tried at each of %ld moments", moments);
        for (long moment = 1; moment <= moments; ++moment) {
            DrillFixture f;
            scenario.setup(f);
            long seen = 0;
            QStringList atExit;
            f.platform.setEventHook([&] {
                if (++seen == moment) {
                    f.click(QStringLiteral("Command2"));
                    atExit = sansu::test::snapshot(*f.form, f.state());
                }
            });
            scenario.act(f);
            QCOMPARE(f.platform.exitRequests(), 1);
            QVERIFY(!f.form->isVisible());
            const QStringList after = sansu::test::snapshot(*f.form, f.state());
            for (int i = 0; i < after.size(); ++i) {
                QVERIFY2(after.at(i) == atExit.value(i),
                         qPrintable(QStringLiteral("exit at moment %1 of %2: [%3] became [%4]")
                                        .arg(moment)
                                        .arg(moments)
                                        .arg(atExit.value(i), after.at(i))));
            }
        }
    }
};

QTEST_MAIN(TestExitEverywhere)
#include "test_exit_everywhere.moc"
