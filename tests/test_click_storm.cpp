// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// Children click fast, twice, everywhere. Whole runs on virtual time with random clicks
// on every control but the exit button, at random moments: inside every pause, every
// reseed and the last event processing of grading. An oracle that knows only what the
// child saw checks every grading.
#include <QElapsedTimer>
#include <QTest>
#include <map>
#include <optional>
#include <random>

#include "support/controls.h"
#include "support/drill_fixture.h"

using namespace sansu::test::controls;

using sansu::test::DrillFixture;

namespace {

// What the child was shown for one question, taken once its answer buttons were live.
struct Shown {
    // Kept in button order, because checkGrading looks a caption up by the index of the clicked
    // button.
    std::array<QString, 3> captions;
    std::int32_t answer = 0;
    std::int32_t formulaMissed = 0;
    // Lets recordShown compare a later look at the question with the first one, field by field.
    bool operator==(const Shown&) const = default;
};

// Totals over all the runs. Each Storm adds to the same object by reference, so they outlive the
// single run and can be printed at the end.
struct Figures {
    long runs = 0;
    long clicks = 0;
    long gradings = 0;
};

// One whole run made from one seed. The event hook and the main loop both call observe(), which
// records the question on screen and, once the count has moved on, checks the verdict against that
// record. The first failure is kept and ends the run.
class Storm {
  public:
    // Both the fixture's numbers and the click generator come from the seed, so the same seed
    // plays the same run again.
    Storm(std::uint64_t seed, Figures& figures)
        : f_(QSize(1920, 1080), static_cast<std::uint32_t>(seed * 7919U), seed,
             DrillFixture::Painting::Off),
          random_(seed),
          figures_(figures) {
        // Widgets without an object name are left out. The exit button is too, since a click on it
        // would end the run before its final message.
        for (QWidget* w : f_.form->findChildren<QWidget*>()) {
            if (!w->objectName().isEmpty() && w != exitButton(*f_.form)) {
                targets_.push_back(w);
            }
        }
        // Set after targets_ is filled, since clickAnywhere needs at least one target. A click
        // made here can process events itself and so enter the hook again, which puts clicks
        // inside the handlers of other clicks.
        f_.platform.setEventHook([this] {
            observe();
            if (chance(0.35)) {
                clickAnywhere();
            }
        });
    }

    // Plays until the final message; returns an empty string or what went wrong.
    QString play() {
        f_.click(QStringLiteral("Command1"));
        // The limit of 5000 steps turns a run that gets stuck into a failure instead of an endless
        // loop.
        for (int step = 0; step < 5000 && failure_.isEmpty(); ++step) {
            observe();
            if (!f_.platform.messages().empty()) {
                break;
            }
            // Scheduled before the answer, so that stray clicks can fall due during the pauses of
            // the handler the answer starts.
            scheduleStrayClicks();
            answerLikeAChild();
        }
        // When the step limit ends the loop, the last answer has not been looked at yet.
        observe();
        // Exactly one message is accepted: none means an unfinished run, and a second one fails as
        // well.
        if (failure_.isEmpty() && f_.platform.messages().size() != 1) {
            fail(QStringLiteral("the run did not reach the final message"));
        }
        if (failure_.isEmpty() && f_.state().questionCount != 100) {
            fail(QStringLiteral("the run ended at %1").arg(f_.state().questionCount));
        }
        return failure_;
    }

  private:
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    // Both bounds of the distribution are inclusive, so pick(3) gives 0, 1 or 2. n must be at
    // least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    void click(QWidget* w) {
        ++figures_.clicks;
        f_.click(w);
    }
    void clickAnywhere() {
        click(targets_.at(static_cast<std::size_t>(pick(int(targets_.size())))));
    }

    // Adds no, one or two clicks, each after a delay of 0 to 2499 on the platform's virtual clock.
    void scheduleStrayClicks() {
        for (int i = pick(3); i > 0; --i) {
            f_.platform.after(pick(2500), [this] { clickAnywhere(); });
        }
    }

    // A live formula button is taken four times in five. Otherwise an answer button is tried, and
    // a random control when neither kind is live. Button 0 stands for its whole group.
    void answerLikeAChild() {
        auto& form = *f_.form;
        if (formulaButton(form, 0)->isVisibleTo(&form) && formulaButton(form, 0)->isEnabled() &&
            chance(0.8)) {
            click(formulaButton(form, pick(3)));
        } else if (answerButton(form, 0)->isVisibleTo(&form) &&
                   answerButton(form, 0)->isEnabled()) {
            click(answerButton(form, pick(3)));
        } else {
            clickAnywhere();
        }
    }

    // Later failures are usually consequences of the first, so only the first is kept, with the
    // question count at that moment.
    void fail(const QString& what) {
        if (failure_.isEmpty()) {
            failure_ = QStringLiteral("question %1: %2").arg(f_.state().questionCount).arg(what);
        }
    }

    // Runs at every event processing and between clicks: the invariants hold at each.
    void observe() {
        const auto& s = f_.state();
        const std::int32_t count = s.questionCount;
        // Between two looks at most one question may be graded. With lastCount_ at 4, a count of 4
        // or 5 passes, while 3 or 6 fails.
        if (count < lastCount_ || count > lastCount_ + 1) {
            fail(QStringLiteral("questionCount jumped from %1").arg(lastCount_));
            return;
        }
        // Must come before the colour loop below, because checkGrading stores the new cell's
        // colour that the loop compares with.
        if (count == lastCount_ + 1) {
            checkGrading(count);
            lastCount_ = count;
        }
        if (f_.redCells() != s.score) {
            fail(QStringLiteral("score %1 but %2 red cells").arg(s.score).arg(f_.redCells()));
        }
        if (f_.colouredCells() != count) {
            fail(QStringLiteral("%1 coloured cells").arg(f_.colouredCells()));
        }
        for (int k = 1; k <= count; ++k) {
            if (f_.cellColour(k) != colours_.at(static_cast<std::size_t>(k))) {
                fail(QStringLiteral("cell %1 changed colour").arg(k));
            }
        }
        // An Ask routine reseeds before the question is ready; by then the missed formula of
        // the question before must be forgotten.
        if (f_.platform.insideReseed() && !f_.run->questionReady() && s.formulaMissed != 0) {
            fail(QStringLiteral("formulaMissed still set when the next question is asked"));
        }
        // Comes last, so a grading is checked against the old record before the next question is
        // written down under the new count.
        recordShown(count);
    }

    void recordShown(std::int32_t count) {
        const auto& form = *f_.form;
        if (!f_.run->questionReady() || count >= 100 ||
            !answerButton(form, 0)->isVisibleTo(&form)) {
            return;
        }
        const auto& s = f_.state();
        Shown now{{answerButton(form, 0)->text(), answerButton(form, 1)->text(),
                   answerButton(form, 2)->text()},
                  f_.answerValue(),
                  s.formulaMissed};
        // The first sighting stays in the map. A later look under the same count must equal it, or
        // the question changed in front of the child.
        auto [it, inserted] = shown_.try_emplace(count, now);
        if (!inserted && !(it->second == now)) {
            fail(QStringLiteral("the question changed while it was on screen"));
        }
    }

    void checkGrading(std::int32_t cell) {
        ++figures_.gradings;
        // Questions are stored under the count before their grading: the one that colours cell 4
        // was seen while the count was 3.
        const auto it = shown_.find(cell - 1);
        if (it == shown_.end()) {
            fail(QStringLiteral("graded a question the child never saw"));
            return;
        }
        const Shown& shown = it->second;
        // A negative index becomes a huge unsigned number here, so the test below rejects it
        // before at() is reached.
        const auto clicked = static_cast<std::size_t>(f_.state().clickedAnswer);
        // Right means that the clicked caption reads as the answer and that no formula was missed.
        // The program's own verdict plays no part.
        const bool right = clicked < 3 &&
                           shown.captions.at(clicked) == QString::number(shown.answer) &&
                           shown.formulaMissed == 0;
        const QColor expected = right ? sansu::test::kRightCell : sansu::test::kNotCountedCell;
        if (f_.cellColour(cell) != expected) {
            fail(QStringLiteral("cell coloured %1, the child's answer makes it %2")
                     .arg(f_.cellColour(cell).name(), expected.name()));
        }
        // Stores the colour seen, not the one expected, so that observe() tests only whether it
        // changes later.
        colours_.at(static_cast<std::size_t>(cell)) = f_.cellColour(cell);
    }

    DrillFixture f_;
    std::mt19937_64 random_;
    Figures& figures_;
    std::vector<QWidget*> targets_;
    std::map<std::int32_t, Shown> shown_;
    // Indexed by cell number from 1 to 100; slot 0 stays unused.
    std::array<QColor, 101> colours_{};
    std::int32_t lastCount_ = 0;
    QString failure_;
};

}  // namespace

class TestClickStorm : public QObject {
    Q_OBJECT
  private slots:
    void everyRunSurvivesTheStorm() {
        const qint64 runs = qEnvironmentVariableIsSet("SANSU_STORM_RUNS")
                                ? qEnvironmentVariableIntValue("SANSU_STORM_RUNS")
                                : 1000;
        // Reads as 0 when the variable is not set, so a plain run starts at seed 0.
        const qint64 first = qEnvironmentVariableIntValue("SANSU_STORM_FIRST_SEED");
        Figures figures;
        QElapsedTimer wall;
        wall.start();
        for (qint64 seed = first; seed < first + runs; ++seed) {
            // The storm gets the loop's seed plus one. The failure message names the loop's seed,
            // so a replay adds the same one and meets the same run.
            Storm storm(static_cast<std::uint64_t>(seed) + 1, figures);
            const QString failure = storm.play();
            ++figures.runs;
            // Leaves the test at the first failing seed; the seeds after it are not played.
            QVERIFY2(failure.isEmpty(),
                     qPrintable(QStringLiteral("seed %1 (replay with SANSU_STORM_FIRST_SEED=%1 "
                                               "SANSU_STORM_RUNS=1): %2")
                                    .arg(seed)
                                    .arg(failure)));
        }
        qInfo("click storm: %ld runs, %ld clicks, %ld gradings checked, %lld ms", figures.runs,
              figures.clicks, figures.gradings, wall.elapsed());
    }
};

QTEST_MAIN(TestClickStorm)
#include "test_click_storm.moc"
