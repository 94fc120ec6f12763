// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The run spine: the start state after load, the dispatch by questionCount, clicks that
// must do nothing, and an exit that ends the program in the middle of a wait.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "drill/category_table.h"
#include "platform/qt_platform.h"
#include "support/controls.h"
#include "support/drill_fixture.h"
#include "window/fonts.h"

using namespace sansu::test::controls;

using sansu::drill::Category;
using sansu::drill::categoryForCount;
using sansu::test::DrillFixture;

// Clicks through the drill's window and checks the run's counters, captions and control states
// after each step. Most tests build a fresh DrillFixture, so nothing carries over between them;
// its platform records messages and exit requests and can run a callback at a chosen moment of a
// wait. The dispatch tests set questionCount by hand before the start click, which reaches any
// point of the run without playing up to it. The last test leaves the fixture for QtPlatform and a
// running event loop, to show that an exit in the middle of a wait also ends exec().
class TestRunController : public QObject {
    Q_OBJECT
  private slots:
    void loadLeavesTheStartState() {
        DrillFixture f;
        auto& form = *f.form;
        QCOMPARE(f.state().questionCount, 0);
        QCOMPARE(f.state().score, 0);
        QCOMPARE(f.state().formulaMissed, 0);
        QCOMPARE(form.hintShown(), 0);
        QVERIFY(startButton(form)->isVisible() && startButton(form)->isEnabled());
        QVERIFY(!hintLine(form)->isEnabled());
        // Index 3 is the fourth answer button. The other per-choice controls come in threes, hence
        // the separate loop below.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!answerButton(form, i)->isEnabled());
            QVERIFY(!answerButton(form, i)->isVisible());
        }
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!bondBox(form, i)->isVisible());
            QVERIFY(!bondMark(form, i)->isVisible());
            QVERIFY(!formulaButton(form, i)->isVisible());
        }
        // The position matters as well as the hiding: the start click later moves some pictures by
        // one coordinate only, so the (1000, 500) expected after it gets its 500 from here.
        for (auto* picture : pictures(form)) {
            QVERIFY(!picture->isVisible());
            QCOMPARE(picture->pos(), QPoint(2000, 500));
        }
    }

    // The rows sit on both sides of a boundary where they can: 9 is still counting and 10 is
    // already addition. Both ends are stepped over too, since 100 and -1 belong to no category.
    void categoryTableCoversTheRun_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("category");  // -1: none
        QTest::newRow("first") << 0 << int(Category::Counting);
        QTest::newRow("9") << 9 << int(Category::Counting);
        QTest::newRow("10") << 10 << int(Category::Addition);
        QTest::newRow("29") << 29 << int(Category::Subtraction);
        QTest::newRow("30") << 30 << int(Category::AppliedAddition);
        QTest::newRow("49") << 49 << int(Category::AppliedSubtraction);
        QTest::newRow("50") << 50 << int(Category::CmMm);
        QTest::newRow("65") << 65 << int(Category::LitreDecilitre);
        QTest::newRow("70") << 70 << int(Category::KmM);
        QTest::newRow("89") << 89 << int(Category::KgG);
        QTest::newRow("99") << 99 << int(Category::MmDecimal);
        QTest::newRow("100") << 100 << -1;
        QTest::newRow("-1") << -1 << -1;
    }
    void categoryTableCoversTheRun() {
        QFETCH(int, count);
        QFETCH(int, category);
        const auto* entry = categoryForCount(count);
        // A count outside the run gives a null entry, which is turned into the -1 of the data rows
        // before anything is read through it.
        QCOMPARE(entry == nullptr ? -1 : int(entry->category), category);
    }

    // A click on the start button prepares the window and hands over to the category's
    // routine, or to the final result.
    void startButtonDispatchesByQuestionCount_data() {
        // Counts 100 to 109 lead to the final message, shown by a row at each end. 110 and -1 lie
        // just outside the accepted counts and start nothing, so their rows expect the seeded
        // caption back.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("question");  // what Label2 starts with afterwards
        QTest::addColumn<bool>("finalMessage");
        QTest::newRow("0 counting") << 0 << QStringLiteral(" １ が ") << false;
        QTest::newRow("9 counting") << 9 << QStringLiteral(" １ が ") << false;
        QTest::newRow("10 addition") << 10 << QStringLiteral("1") << false;
        QTest::newRow("29 subtraction") << 29 << QStringLiteral("10から ") << false;
        // The strip's start is not compared for a row with no question text; count 99 has its
        // caption's ending checked instead.
        QTest::newRow("99 decimals") << 99 << QString() << false;
        QTest::newRow("100 final") << 100 << QString() << true;
        QTest::newRow("109 final") << 109 << QString() << true;
        QTest::newRow("110 nothing") << 110 << QStringLiteral("untouched") << false;
        QTest::newRow("-1 nothing") << -1 << QStringLiteral("untouched") << false;
    }
    void startButtonDispatchesByQuestionCount() {
        QFETCH(int, count);
        QFETCH(QString, question);
        QFETCH(bool, finalMessage);
        DrillFixture f;
        auto& form = *f.form;
        f.state().questionCount = count;
        // Known values go in before the click, so that a change can be told from a control that
        // was left alone. The picture is pulled to (0, 0) for the same reason: its later position
        // can then only come from the preparation.
        questionStrip(form)->setCaption(QStringLiteral("untouched"));
        hintLine(form)->setCaption(QStringLiteral("old hint"));
        picture(form, sansu::window::Picture::Kilometre)->move(0, 0);
        f.click(QStringLiteral("Command1"));

        QVERIFY(!startButton(form)->isEnabled());
        QVERIFY(hintLine(form)->isEnabled());
        // Three pictures, three treatments: this one is moved in both coordinates, from (0, 0) to
        // (1000, 1000), the ruler goes from x 2000 to 1000 and keeps its y, and the last stays
        // where loading put it.
        QCOMPARE(picture(form, sansu::window::Picture::Kilometre)->pos(), QPoint(1000, 1000));
        QCOMPARE(picture(form, sansu::window::Picture::CentimetreRuler)->pos(),
                 QPoint(1000, 500));  // only its left moves
        QCOMPARE(picture(form, sansu::window::Picture::NeverShown)->pos(), QPoint(2000, 500));
        // Enabled and visible are separate here: the preparation enables the fourth answer button
        // and the formula buttons but leaves them hidden, so a test of only one property would
        // miss half of the state.
        QVERIFY(answerButton(form, 3)->isEnabled());
        QVERIFY(!answerButton(form, 3)->isVisible());
        for (int i = 0; i < sansu::window::kChoices; ++i) {
            QVERIFY(formulaButton(form, i)->isEnabled() && !formulaButton(form, i)->isVisible());
        }
        QVERIFY2(questionStrip(form)->caption().startsWith(question) || question.isEmpty(),
                 qPrintable(questionStrip(form)->caption()));
        if (count == 99) {
            QVERIFY(questionStrip(form)->caption().endsWith(
                QStringLiteral("cm(ｾﾝﾁ) は なんmm(ﾐﾘ)でしょうか")));
        }
        // The message count is compared for every row, so an ordinary question that raised a
        // message would fail as surely as a final result without one.
        QCOMPARE(f.platform.messages().size(), std::size_t(finalMessage ? 1 : 0));
        if (count >= 110 || count < 0) {
            QVERIFY(hintLine(form)->caption().isEmpty());  // the preparation still ran
            QVERIFY(!answerButton(form, 0)->isVisible());
        }

        // The start button stays disabled whatever happens next.
        f.click(QStringLiteral("Command1"));
        QVERIFY(!startButton(form)->isEnabled());
    }

    // Calls the run directly, because no answer button can be clicked at this point. Count 100 has
    // no category, so the index 2 is kept while the question count stays at 100.
    void submitAnswerStoresTheIndexEvenWhenItGradesNothing() {
        DrillFixture f;
        f.state().questionCount = 100;
        f.run->SubmitAnswer(2);
        QCOMPARE(f.state().clickedAnswer, std::int16_t{2});
        QCOMPARE(f.state().questionCount, 100);
    }

    // All names are clicked in the state right after loading, before any question, when the hint
    // line and the answer buttons are still disabled.
    void clicksOnInertControlsDoNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("prompt") << QStringLiteral("Label9");
        QTest::newRow("hint frame") << QStringLiteral("Label8");
        QTest::newRow("hint line before the first question") << QStringLiteral("Label3");
        QTest::newRow("disabled answer button") << QStringLiteral("Command3(0)");
        QTest::newRow("hidden fourth answer button") << QStringLiteral("Command3(3)");
        QTest::newRow("hidden formula button") << QStringLiteral("Command4(1)");
        QTest::newRow("a cell") << QStringLiteral("Label4(5)");
        QTest::newRow("a caption") << QStringLiteral("Label10(3)");
        QTest::newRow("question strip") << QStringLiteral("Label2");
    }
    void clicksOnInertControlsDoNothing() {
        QFETCH(QString, name);
        DrillFixture f;
        // Each call reads the form and the state anew. Turning every value into text lets one
        // comparison cover them all, and a failure names the first entry that differs.
        const auto snapshot = [&f] {
            return QStringList{QString::number(f.state().questionCount),
                               QString::number(f.state().score),
                               QString::number(f.form->hintShown()),
                               questionStrip(*f.form)->caption(),
                               hintLine(*f.form)->caption(),
                               hintLine(*f.form)->foreColour().name(),
                               QString::number(f.colouredCells()),
                               QString::number(startButton(*f.form)->isEnabled())};
        };
        const QStringList before = snapshot();
        f.click(name);
        QCOMPARE(snapshot(), before);
        // Exit requests are not part of the snapshot, so they are checked apart.
        QCOMPARE(f.platform.exitRequests(), 0);
    }

    void exitDuringAPauseStopsTheHandlerInVirtualTime() {
        DrillFixture f;
        f.click(QStringLiteral("Command1"));
        // At count 0 the question is a counting one, whose right answer is operandA. A negative
        // index means no button shows it, and the check stops the test before that index is used.
        const int right = f.answerButtonShowing(f.state().operandA);
        QVERIFY(right >= 0);
        // Inside the one-second verdict pause.
        f.platform.after(500, [&f] { f.click(QStringLiteral("Command2")); });
        f.click(answerButton(*f.form, right));
        QCOMPARE(f.platform.exitRequests(), 1);
        QCOMPARE(questionStrip(*f.form)->caption(), QStringLiteral("せいかい！"));  // never emptied
        // The answer was counted before the pause began, so the count has gone from 0 to 1
        // although the handler never finished.
        QCOMPARE(f.state().questionCount, 1);
        QVERIFY(!answerButton(*f.form, 0)->isEnabled());  // the common end never ran
        QVERIFY(!f.form->isVisible());
    }

    // The real loop: the exit lands in exec(), which returns 0, and the handler that was
    // waiting runs no further.
    void exitDuringARealPauseEndsTheProgramWithStatusZero() {
        sansu::window::installFontSubstitutions();
        sansu::platform::QtPlatform platform(QStringLiteral("t"), QFont());
        // The form refers to the platform and the run to both, so they are declared in this order
        // and destroyed in the reverse one.
        sansu::window::Form1 form(platform);
        sansu::drill::RunController run(form, platform);
        run.Load(QRect(0, 0, 1024, 768));
        form.show();
        // Put off until exec() is running, so that the exit has an event loop to end.
        QTimer::singleShot(0, &form, [&] {
            QTest::mouseClick(startButton(form), Qt::LeftButton);
            for (int i = 0; i < 3; ++i) {
                if (answerButton(form, i)->text().toInt() == run.state().operandA) {
                    // The exit click is timed before the answer click, which does not return until
                    // its handler is done. 300 ms falls well inside the one-second verdict pause.
                    QTimer::singleShot(
                        300, &form, [&] { QTest::mouseClick(exitButton(form), Qt::LeftButton); });
                    QTest::mouseClick(answerButton(form, i), Qt::LeftButton);
                }
            }
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(platform.exitRequested());
        QCOMPARE(run.state().questionCount, 1);
        QCOMPARE(questionStrip(form)->caption(), QStringLiteral("せいかい！"));
        QVERIFY(!form.isVisible());
    }
};

// The forms are widgets, so this main creates a QApplication.
QTEST_MAIN(TestRunController)
#include "test_run_controller.moc"
