// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a run: the praise chosen by score, what the strips hold around the box, the
// still window for two seconds after it, and that afterwards only exit and hint react.
#include <QStringList>
#include <QTest>
#include <vector>

#include "support/controls.h"
#include "support/drill_fixture.h"
#include "support/posed_question.h"

using namespace sansu::test::controls;

using sansu::test::DrillFixture;
using sansu::test::PosedQuestion;
using sansu::test::poseQuestion;
using sansu::window::CellMark;

namespace {

// The box text is compared with these strings character by character, so the ideographic spaces
// and full-width marks belong to what is checked.
const QString kFirst = QStringLiteral("ぴよまめ　がんばれば　もっとおぼえられるよ！");
const QString kSecond = QStringLiteral("もうちょっとで　ぜんぶ　赤くなるね") + QChar(u'"');
const QString kThird = QStringLiteral("がんばったね！　このちょうしで　がんばろう！！");
// Virtual milliseconds the message box stays open. The tests work out the moment it closes as its
// shownAt plus this value.
constexpr qint64 kBoxOpenMs = 3000;

// Everything a click could change, as one comparable value.
QStringList snapshot(const DrillFixture& f) {
    // The order of these first eight entries matters: onlyExitAndHintReactAfterwards overwrites
    // index 2 (hintShown) and index 5 (the hint line's colour) by number. A new entry goes after
    // them, or those indices must move with it.
    QStringList out{QString::number(f.run->state().questionCount),
                    QString::number(f.run->state().score),
                    QString::number(f.form->hintShown()),
                    questionStrip(*f.form)->caption(),
                    hintLine(*f.form)->caption(),
                    hintLine(*f.form)->foreColour().name(),
                    QString::number(startButton(*f.form)->isEnabled()),
                    QString::number(f.platform.messages().size())};
    // The bound is inclusive, which takes in one answer button beyond the choices. Visibility and
    // text share one entry, so a visible button showing 7 gives "17".
    for (int i = 0; i <= sansu::window::kChoices; ++i) {
        const auto* button = answerButton(*f.form, i);
        out << QString::number(button->isVisible()) + button->text();
    }
    for (int i = 0; i < sansu::window::kChoices; ++i) {
        out << QString::number(formulaButton(*f.form, i)->isVisible());
    }
    for (int k = 1; k <= 100; ++k) {
        out << f.cellColour(k).name();
    }
    return out;
}

// A board of 100 answered questions, `score` of them right, the last one still to answer.
void fillBoard(DrillFixture& f, int score) {
    // With a score of 94, cells 1 to 94 become Right and cells 95 to 100 NotCounted. Cell 100 is
    // coloured too, so a test that watches it being graded must first set it back to Unanswered.
    // The question count is left to the caller.
    for (int k = 1; k <= 100; ++k) {
        f.form->markCell(k, k <= score ? CellMark::Right : CellMark::NotCounted);
    }
    f.state().score = score;
}

}  // namespace

class TestFinalResult : public QObject {
    Q_OBJECT
  private slots:
    void praisesByScore_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("message");  // empty: no box
        QTest::addColumn<QString>("questionAfter");
        // The rows sit on both sides of each boundary: 50 and 51, 94 and 95. The scores just
        // outside 0 to 100 expect no box. In the lowest band the question strip ends up holding a
        // single space, not an empty caption.
        QTest::newRow("0") << 0 << kFirst << QStringLiteral(" ");
        QTest::newRow("50") << 50 << kFirst << QStringLiteral(" ");
        QTest::newRow("51") << 51 << kSecond << QString();
        QTest::newRow("94") << 94 << kSecond << QString();
        QTest::newRow("95") << 95 << kThird << QString();
        QTest::newRow("100") << 100 << kThird << QString();
        QTest::newRow("-1") << -1 << QString() << QString();
        QTest::newRow("101") << 101 << QString() << QString();
    }
    void praisesByScore() {
        QFETCH(int, score);
        QFETCH(QString, message);
        QFETCH(QString, questionAfter);
        DrillFixture f;
        // The finished state is written directly, so a press of Command1 reaches the ending
        // without playing a hundred questions.
        f.state().questionCount = 100;
        f.state().score = score;
        // Both strips start with some text, so that finding them empty later proves they were
        // cleared and not just untouched.
        questionStrip(*f.form)->setCaption(QStringLiteral("question"));
        hintLine(*f.form)->setCaption(QStringLiteral("hint"));
        QStringList stripsDuringBox;
        f.platform.setMessageOpenMs(kBoxOpenMs);
        f.platform.setMessageHook([&] {
            stripsDuringBox = {questionStrip(*f.form)->caption(), hintLine(*f.form)->caption()};
        });
        // Samples of the window from the moment the box closes.
        std::vector<std::pair<qint64, QStringList>> afterBox;
        // Negative until the box has been seen; the event hook uses the sign to tell whether
        // sampling has begun.
        qint64 closed = -1;
        f.platform.setEventHook([&] {
            if (closed < 0 && f.platform.messages().size() == 1) {
                // Taken from the box's own opening time, not from now(), so that the later
                // comparison with the first sample's time is a real check that events resume
                // exactly when the box closes.
                closed = f.platform.messages().front().shownAt + kBoxOpenMs;
            }
            // A separate test rather than an else branch, so the event that sets `closed` is
            // itself sampled.
            if (closed >= 0) {
                afterBox.emplace_back(f.platform.now(), snapshot(f));
            }
        });

        const qint64 start = f.platform.now();
        f.click(QStringLiteral("Command1"));
        const qint64 end = f.platform.now();
        // The hook holds references to locals of this function, and the click it was watching is
        // over.
        f.platform.setEventHook({});

        QCOMPARE(questionStrip(*f.form)->caption(), questionAfter);
        QVERIFY(hintLine(*f.form)->caption().isEmpty());
        if (message.isEmpty()) {
            QVERIFY(f.platform.messages().empty());
            // Without a box the closing wait still runs: a pause of 2000 ends at the first tick
            // after it, hence 2001.
            QCOMPARE(end - start, qint64(2001));
            return;
        }
        QCOMPARE(f.platform.messages().size(), std::size_t(1));
        const auto& box = f.platform.messages().front();
        QCOMPARE(box.text, message);
        QCOMPARE(box.parent, static_cast<QWidget*>(f.form.get()));
        // No virtual time may pass between the click and the box.
        QCOMPARE(box.shownAt, start);
        // While the box is open both strips are empty, even for scores where the question strip
        // shows a space afterwards.
        QCOMPARE(stripsDuringBox, (QStringList{QString(), QString()}));

        // Two seconds of stillness after the box, and then the click is fully handled.
        QCOMPARE(end - closed, qint64(2001));
        QVERIFY(!afterBox.empty());
        // The first and last samples must fall on the two ends of the wait; otherwise the loop
        // below could pass on samples that cover just a part of it.
        QCOMPARE(afterBox.front().first, closed);
        QCOMPARE(afterBox.back().first, end);
        // Comparing with the window as it is now catches a change that happened in the middle as
        // well as one made at the end.
        for (const auto& [at, seen] : afterBox) {
            QCOMPARE(seen, snapshot(f));
        }
        QCOMPARE(f.state().questionCount, 100);
        QCOMPARE(f.state().score, score);
    }

    // The hundredth answer is graded, then the praise follows at once, and the click that
    // answered returns only after it.
    void lastAnswerEndsTheRun_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint64>("grading");  // from the click to the box
        QTest::addColumn<QColor>("cell");
        // The board starts with 94 right. A right answer makes 95 and reaches the third text after
        // 1902 ms; a wrong one leaves 94 and the second text after 2202 ms.
        QTest::newRow("right: 95")
            << true << kThird << qint64(1001 + 901) << sansu::test::kRightCell;
        QTest::newRow("wrong: 94")
            << false << kSecond << qint64(1201 + 1001) << sansu::test::kNotCountedCell;
    }
    void lastAnswerEndsTheRun() {
        QFETCH(bool, right);
        QFETCH(QString, message);
        QFETCH(qint64, grading);
        QFETCH(QColor, cell);
        DrillFixture f;
        poseQuestion(f, 99, false);
        fillBoard(f, 94);
        // fillBoard has just marked this cell NotCounted, which is the very colour the wrong row
        // expects. Without the reset that row would pass even if grading left the cell alone.
        f.form->markCell(100, CellMark::Unanswered);
        f.platform.setMessageOpenMs(kBoxOpenMs);

        const qint64 start = f.platform.now();
        f.click(answerButton(*f.form,
                             right ? PosedQuestion::kRightButton : PosedQuestion::kWrongButton));
        QCOMPARE(f.platform.messages().size(), std::size_t(1));
        QCOMPARE(f.platform.messages().front().text, message);
        QCOMPARE(f.platform.messages().front().shownAt - start, grading);
        // For the right answer this is 1902 + 3000 + 2001 = 6903 ms, for the wrong one 2202 + 3000
        // + 2001 = 7203 ms.
        QCOMPARE(f.platform.now() - start, grading + kBoxOpenMs + 2001);
        QCOMPARE(f.cellColour(100), cell);
        QCOMPARE(f.state().questionCount, 100);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!answerButton(*f.form, i)->isVisible());
        }
        QVERIFY(questionStrip(*f.form)->caption().isEmpty());
    }

    // After the final message the window is finished: clicks change nothing, except the
    // hint line's toggle and the exit button.
    void onlyExitAndHintReactAfterwards_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reaction");  // "none", "hint" or "exit"
        for (const char* name :
             {"Command1", "Command3(0)", "Command3(1)", "Command3(2)", "Command3(3)", "Command4(0)",
              "Command4(1)", "Command4(2)", "Label2", "Label4(100)", "Label8", "Label9",
              "Label10(4)", "Picture2"}) {
            QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral("none");
        }
        QTest::newRow("Label3") << QStringLiteral("Label3") << QStringLiteral("hint");
        QTest::newRow("Command2") << QStringLiteral("Command2") << QStringLiteral("exit");
    }
    void onlyExitAndHintReactAfterwards() {
        QFETCH(QString, name);
        QFETCH(QString, reaction);
        DrillFixture f;
        poseQuestion(f, 99, false);
        fillBoard(f, 60);
        // Plays the real ending, so the state under test is the one the program leaves behind. The
        // single message checked next shows that the run is over.
        f.click(answerButton(*f.form, PosedQuestion::kRightButton));
        QCOMPARE(f.platform.messages().size(), std::size_t(1));
        const QStringList before = snapshot(f);
        const qint64 now = f.platform.now();

        f.click(name);
        QCOMPARE(f.platform.exitRequests(), reaction == QLatin1String("exit") ? 1 : 0);
        // An ignored click must not start a pause either, and neither may the hint or the exit
        // button.
        QCOMPARE(f.platform.now(), now);
        QStringList expected = before;
        if (reaction == QLatin1String("hint")) {
            // These indices follow the order in which snapshot() lists its entries.
            expected[2] = QStringLiteral("1");             // hintShown
            expected[5] = sansu::test::kHintShown.name();  // the hint line's text colour
        }
        // Holds for the exit row as well: the request is counted by the platform, and the window
        // itself stays as it was.
        QCOMPARE(snapshot(f), expected);
    }
};

QTEST_MAIN(TestFinalResult)
#include "test_final_result.moc"
