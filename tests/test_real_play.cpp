// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// A few answers played on the real window with real pauses, then the board and the next
// question probed by pixel in a screenshot of the whole screen.
#include <QElapsedTimer>
#include <QTest>
#include <memory>

#include "support/controls.h"
#include "support/real_window.h"

using namespace sansu::test::controls;

using sansu::test::RealWindow;

// Plays three answers once, before the tests, and keeps what came of them for the tests to read:
// how long each answer click took, the state of the run and one screenshot of the screen. A click
// returns only after the verdict's pause, so timing the click times the pause. The tests only read
// these results, so none depends on another having run. They all rest on the play in initTestCase,
// which Qt Test runs first and whose failure skips the rest.
class TestRealPlay : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        SANSU_PREPARE_REAL_DISPLAY();
        window_ = std::make_unique<RealWindow>(QStringLiteral("ぴよまめ さんすう"));
        QVERIFY(window_->showExposed());

        auto& form = window_->form;
        QTest::mouseClick(startButton(form), Qt::LeftButton);
        // Right, wrong, right: each click returns once the next question is up.
        for (const bool right : {true, false, true}) {
            // Looked up anew in each round, since the buttons and the expected value belong to the
            // question now on the screen.
            const int button = buttonShowing(right);
            QVERIFY(button >= 0);
            QElapsedTimer timer;
            timer.start();
            QTest::mouseClick(answerButton(form, button), Qt::LeftButton);
            verdictMs_.push_back(timer.elapsed());
        }
        QTRY_VERIFY(window_->run.questionReady());
        QTest::qWait(300);  // let the last paint reach the screen
        shot_ = sansu::test::grabScreen();
        sansu::test::saveScreenshot(
            shot_, QStringLiteral("play-%1x%2").arg(shot_.width()).arg(shot_.height()));
    }

    void pausesRanForReal() {
        QCOMPARE(verdictMs_.size(), 3);
        // Only lower bounds, as a slow machine may stretch a pause but a skipped one cannot reach
        // them. The second answer is the wrong one and has the higher bound.
        QVERIFY2(verdictMs_[0] > 1000, qPrintable(QString::number(verdictMs_[0])));
        QVERIFY2(verdictMs_[1] > 1200, qPrintable(QString::number(verdictMs_[1])));
        QVERIFY2(verdictMs_[2] > 1000, qPrintable(QString::number(verdictMs_[2])));
        // The fourth question is already up, yet the count is 3: it follows the answers given. Two
        // of those were right, hence the score of 2.
        QCOMPARE(window_->run.state().questionCount, 3);
        QCOMPARE(window_->run.state().score, 2);
    }

    void boardAndQuestionOnScreen_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QColor>("colour");
        using sansu::test::designBack;
        const auto row = [](const char* name, const char* control, QPoint p, const QColor& c) {
            QTest::newRow(name) << QString::fromUtf8(control) << p << c;
        };
        row("first answer right", "Label4(1)", {8, 6}, sansu::test::kRightCell);
        row("second answer wrong", "Label4(2)", {8, 6}, sansu::test::kNotCountedCell);
        row("third answer right", "Label4(3)", {8, 6}, sansu::test::kRightCell);
        // Offset 0 down is the cell's topmost row of pixels, where the border runs; 6 down, as in
        // the row for the same cell above, is its fill.
        row("grey cell's border", "Label4(2)", {8, 0}, sansu::test::kBorder);
        row("question 4 not yet", "Label4(4)", {8, 6}, sansu::test::kUnansweredCell);
        row("an answer button", "Command3(0)", {6, 30}, designBack("Command3(0)"));
        row("the last answer button", "Command3(2)", {6, 30}, designBack("Command3(2)"));
        row("start button stays", "Command1", {10, 8}, designBack("Command1"));
    }
    void boardAndQuestionOnScreen() {
        QFETCH(QString, control);
        QFETCH(QPoint, offset);
        QFETCH(QColor, colour);
        // Compared as "#rrggbb" names, so alpha and the way a QColor stores its value play no
        // part, and a failure prints readable colours.
        QCOMPARE(shot_.pixelColor(at(control, offset)).name(), colour.name());
    }

    // The fourth question's text stands in the question strip in its blue.
    void questionTextIsDrawn() {
        QVERIFY(questionStrip(window_->form)->caption().startsWith(QStringLiteral(" １ が ")));
        const QWidget* strip = questionStrip(window_->form);
        const QRect area(at(QStringLiteral("Label2"), QPoint()), strip->size());
        int blue = 0;
        // Scans 400 by 40 pixels from the strip's top left corner; of these 16000, more than 50
        // must be strongly blue with little red or green.
        for (int y = area.top(); y < area.top() + 40; ++y) {
            for (int x = area.left(); x < area.left() + 400; ++x) {
                const QColor c = shot_.pixelColor(x, y);
                blue += (c.blue() > 200 && c.red() < 80 && c.green() < 80) ? 1 : 0;
            }
        }
        QVERIFY2(blue > 50, qPrintable(QString::number(blue)));
    }

  private:
    // The right answer here is the question's first operand. With operandA 4 and buttons 3, 4, 5,
    // asking for right gives 1 and for wrong gives 0, the first that differs; -1 means no button
    // fits.
    int buttonShowing(bool right) const {
        const auto value = QString::number(window_->run.state().operandA);
        for (int i = 0; i < 3; ++i) {
            if ((answerButton(window_->form, i)->text() == value) == right) {
                return i;
            }
        }
        return -1;
    }
    QPoint at(const QString& name, QPoint offset) const {
        return areaIn(window_->form, name).topLeft() + offset;
    }

    std::unique_ptr<RealWindow> window_;
    QList<qint64> verdictMs_;
    QImage shot_;
};

QTEST_MAIN(TestRealPlay)
#include "test_real_play.moc"
