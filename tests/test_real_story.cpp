// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// A story problem on a real X display, after the right formula was picked and the bond
// diagram has filled in: probed by pixel in a screenshot of the whole screen.
#include <QTest>
#include <memory>

#include "support/controls.h"
#include "support/real_window.h"

using namespace sansu::test::controls;

using sansu::test::pixelsOf;
using sansu::test::RealWindow;

// Drives one story problem to its answer choice, reveals the hint and takes a single screenshot;
// every check after that reads the same picture. The live window is then asked only where its
// controls lie, so a test that clicked or moved anything would put those places out of step with
// the shot. Functions ending in _data fill the rows for the test of the same name, which Qt runs
// once per row.
class TestRealStory : public QObject {
    Q_OBJECT
  private slots:
    // A check that fails in here ends the set-up, and Qt Test then skips the test functions, so
    // none of them has to cope with a missing shot.
    void initTestCase() {
        SANSU_PREPARE_REAL_DISPLAY();
        window_ = std::make_unique<RealWindow>();
        QVERIFY(window_->showExposed());

        auto& form = window_->form;
        auto& run = window_->run;
        // Written before the start click, so that the question which opens is one with formula
        // buttons; the wait below depends on that.
        run.state().questionCount = 40;
        QTest::mouseClick(startButton(form), Qt::LeftButton);
        QTRY_VERIFY(formulaButton(form, 0)->isVisible());
        // The reveal runs its real pauses inside this click.
        QTest::mouseClick(formulaButton(form, run.state().correctFormula), Qt::LeftButton);
        // The answer buttons come up after the formula step, so seeing one is the sign that the
        // diagram is complete and the hint can be opened.
        QTRY_VERIFY(answerButton(form, 2)->isVisible());
        QTest::mouseClick(hintLine(form), Qt::LeftButton);  // reveal the explanation
        QTRY_COMPARE(form.hintShown(), 1);
        // hintShown() is the form's own state and says nothing of the display; the pause lets the
        // repaint reach the screen before the grab.
        QTest::qWait(200);
        shot_ = sansu::test::grabScreen();
        sansu::test::saveScreenshot(
            shot_,
            QStringLiteral("story-answer-choice-%1x%2").arg(shot_.width()).arg(shot_.height()));
    }

    void boxesAndButtonsShowTheirColours_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("offset");  // inside that control
        QTest::addColumn<QColor>("colour");
        const auto row = [](const char* name, const char* control, QPoint p, const QColor& c) {
            QTest::newRow(name) << QString::fromUtf8(control) << p << c;
        };
        using sansu::test::designBack;
        using sansu::test::kBorder;
        // Backs are probed a few pixels in from a corner, borders each on another side: the left
        // edge at x = 0, the top at y = 0, and for the rest box x = 80, right of the back still
        // found at x = 76.
        row("whole box back", "Label1(0)", {4, 4}, designBack("Label1(0)"));
        row("whole box border", "Label1(0)", {0, 24}, kBorder);
        row("part box back", "Label1(1)", {4, 4}, designBack("Label1(1)"));
        row("part box border", "Label1(1)", {40, 0}, kBorder);
        row("rest box back", "Label1(2)", {76, 44}, designBack("Label1(2)"));
        row("rest box border", "Label1(2)", {80, 24}, kBorder);
        row("answer button face", "Command3(1)", {10, 6}, designBack("Command3(1)"));
        row("formula button face", "Command4(2)", {10, 6}, designBack("Command4(2)"));
        row("work panel beside the diagram", "Picture2", {400, 200}, designBack("Picture2"));
    }
    void boxesAndButtonsShowTheirColours() {
        QFETCH(QString, control);
        QFETCH(QPoint, offset);
        QFETCH(QColor, colour);
        QWidget* w = window_->form.control(control);
        QVERIFY(w != nullptr);
        // The shot spans the whole screen, so a control's place plus the offset is directly a
        // pixel of the image.
        const QPoint at = window_->placeOf(w) + offset;
        // name() gives the colour as #rrggbb, which leaves alpha out of the comparison and makes a
        // failure readable.
        QCOMPARE(shot_.pixelColor(at).name(), colour.name());
    }

    // Each box shows its text in its own colour, and the marks behind the boxes stay out
    // of sight.
    void diagramTextsShowAndMarksStayCovered_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("whole") << QStringLiteral("Label1(0)");
        QTest::newRow("part") << QStringLiteral("Label1(1)");
        QTest::newRow("rest") << QStringLiteral("Label1(2)");
    }
    void diagramTextsShowAndMarksStayCovered() {
        QFETCH(QString, control);
        const QColor textColour = sansu::test::designFore(control);
        QWidget* w = window_->form.control(control);
        const QRect area(window_->placeOf(w), w->size());
        QVERIFY(pixelsOf(shot_, area, textColour) > 20);
        // Works only while the marks' colour differs from each box's text colour: with equal
        // colours the count could not be above 20 and also 0.
        QCOMPARE(pixelsOf(shot_, area, sansu::test::designFore(QStringLiteral("Label7(0)"))), 0);
    }

    // Three lines in the revealed hint colour: the explanation, an empty line, the question.
    void explanationIsShownInTheHintLine_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("inked");
        QTest::newRow("explanation") << 0 << true;
        QTest::newRow("empty line") << 1 << false;
        QTest::newRow("question") << 2 << true;
    }
    void explanationIsShownInTheHintLine() {
        QFETCH(int, line);
        QFETCH(bool, inked);
        const auto* hint = hintLine(window_->form);
        const int spacing = QFontMetrics(hint->font()).lineSpacing();
        const QPoint origin = window_->placeOf(hint);
        const QRect band(origin.x(), origin.y() + line * spacing, hint->width(), spacing);
        const int ink = pixelsOf(shot_, band, sansu::test::kHintShown);
        // The empty line must have no ink at all, so an explanation that wrapped into a second
        // line fails here as well.
        QVERIFY2(inked ? ink > 50 : ink == 0, qPrintable(QString::number(ink)));
    }

  private:
    // Kept for the whole test case, since each check still asks it for positions and fonts.
    std::unique_ptr<RealWindow> window_;
    QImage shot_;
};

QTEST_MAIN(TestRealStory)
#include "test_real_story.moc"
