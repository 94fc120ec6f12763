// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window on a real X display: what the child sees at start-up, probed by pixel
// in a screenshot of the whole screen.
#include <QScreen>
#include <QTest>
#include <memory>

#include "support/controls.h"
#include "support/real_window.h"

using namespace sansu::test::controls;

using sansu::test::RealWindow;

// Takes one screenshot of the untouched start-up window and compares single pixels of it with the
// design's colours. Nothing here clicks, so controls that start hidden stay hidden and their rows
// can expect the colour behind them. Points are given relative to a control and turned into image
// pixels through the form's layout, which holds only while the window fills the screen from its
// top left corner.
class TestRealWindow : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        SANSU_PREPARE_REAL_DISPLAY();
        window_ = std::make_unique<RealWindow>();
        QVERIFY(window_->showExposed());
        // Exposed does not yet mean fully painted on the display; the pause comes before the only
        // grab, which the tests below share.
        QTest::qWait(200);
        shot_ = sansu::test::grabScreen();
        sansu::test::saveScreenshot(
            shot_, QStringLiteral("start-%1x%2").arg(shot_.width()).arg(shot_.height()));
    }

    // The pixel tests use window coordinates as image coordinates. If this one fails, their
    // failures may come from a shifted window and not from wrong colours.
    void windowCoversTheScreen() {
        QCOMPARE(window_->form.geometry(), QGuiApplication::primaryScreen()->geometry());
        QCOMPARE(shot_.size(), QGuiApplication::primaryScreen()->geometry().size());
    }

    void pixelsStandWhereTheDesignPutsThem_data() {
        QTest::addColumn<QString>("control");  // empty: a point of the window itself
        QTest::addColumn<QPoint>("offset");    // inside that control
        QTest::addColumn<QColor>("colour");
        const auto row = [](const char* name, const char* control, QPoint p, const QColor& c) {
            QTest::newRow(name) << QString::fromUtf8(control) << p << c;
        };
        using sansu::test::designBack;
        using sansu::test::kBorder;
        using sansu::test::kUnansweredCell;
        row("dark band left of the title", "", {10, 60}, designBack("Label6"));
        // Read with the next row, this brackets the title panel's lower edge: at y = 100 the panel
        // still shows, at y = 118 the band does.
        row("dark band under the title panel", "Picture11", {5, 118}, designBack("Label6"));
        row("title panel", "Picture11", {6, 100}, designBack("Picture11"));
        row("start button face", "Command1", {10, 8}, designBack("Command1"));
        row("exit button face", "Command2", {6, 56}, designBack("Command2"));
        row("question strip", "Picture1", {400, 90}, designBack("Picture1"));
        row("main panel", "Picture3", {940, 300}, designBack("Picture3"));
        row("work panel", "Picture2", {800, 200}, designBack("Picture2"));
        row("work panel border", "Picture2", {400, 0}, kBorder);
        row("hint frame", "Label8", {600, 90}, designBack("Label8"));
        row("hint text hidden", "Label3", {20, 10}, designBack("Label8"));  // the frame shows
        // Cells 1, 57 and 100 stand for the board: both ends and one from the middle. The offset
        // of 8, 6 clears the border, which the next row finds at x = 0.
        row("first cell", "Label4(1)", {8, 6}, kUnansweredCell);
        row("first cell border", "Label4(1)", {0, 6}, kBorder);
        row("cell 57", "Label4(57)", {8, 6}, kUnansweredCell);
        row("last cell", "Label4(100)", {8, 6}, kUnansweredCell);
        row("caption counting", "Label10(6)", {2, 6}, designBack("Label10(6)"));
        row("caption subtraction", "Label10(8)", {2, 6}, designBack("Label10(8)"));
        row("caption km", "Label10(2)", {2, 6}, designBack("Label10(2)"));
        row("caption decimals", "Label10(4)", {2, 6}, designBack("Label10(4)"));
        row("illustration frame empty", "Picture4", {90, 56}, designBack("Picture4"));
        // Hidden controls leave what lies behind them.
        row("hidden answer button", "Command3(0)", {10, 20}, designBack("Picture2"));
        row("hidden fourth answer button", "Command3(3)", {10, 20}, designBack("Picture2"));
        row("hidden formula button", "Command4(1)", {10, 20}, designBack("Picture2"));
        row("hidden bond box", "Label1(0)", {10, 20}, designBack("Picture2"));
        // Cell zero lies over the dark band and not over the work panel, hence another expected
        // colour than in the rows above.
        row("hidden cell zero", "Label4(0)", {8, 20}, designBack("Label6"));
    }
    void pixelsStandWhereTheDesignPutsThem() {
        QFETCH(QString, control);
        QFETCH(QPoint, offset);
        QFETCH(QColor, colour);
        QPoint at = offset;
        if (!control.isEmpty()) {
            // An empty control name leaves the offset as a point of the window itself, as in the
            // first row, which probes 10, 60.
            at = areaIn(window_->form, control).topLeft() + offset;
        }
        // Some points, such as the one 940 pixels into the main panel, can fall outside a small
        // screen, where the image has no pixel to compare. The skip ends this row only; the others
        // still run.
        if (!shot_.rect().contains(at)) {
            QSKIP("off this screen");
        }
        QCOMPARE(shot_.pixelColor(at).name(), colour.name());
    }

    // On a narrow screen the exit button lies in front of the title panel's right end.
    void exitButtonLiesInFrontOfTheTitlePanel() {
        // pos() is relative to the parent, so the two rectangles can be compared only because both
        // controls are placed in the same coordinates.
        const QRect exit(exitButton(window_->form)->pos(), exitButton(window_->form)->size());
        const QRect title(titlePanel(window_->form)->pos(), titlePanel(window_->form)->size());
        // No overlap is accepted only from a width of 1280 up: on a screen 1024 wide, controls
        // that did not meet would fail here. On a wide screen the test ends without probing a
        // pixel.
        if (!exit.intersects(title)) {
            QVERIFY(QGuiApplication::primaryScreen()->geometry().width() >= 1280);
            return;
        }
        // The same point as in the exit button face row, 6 across and 56 down; the title panel's
        // colour here would mean that the stacking order is reversed.
        QCOMPARE(shot_.pixelColor(exit.left() + 6, exit.top() + 56).name(),
                 sansu::test::designBack(QStringLiteral("Command2")).name());
    }

  private:
    std::unique_ptr<RealWindow> window_;
    // The start-up picture, grabbed once and only read afterwards, so the tests can run in any
    // order.
    QImage shot_;
};

QTEST_MAIN(TestRealWindow)
#include "test_real_window.moc"
