// The real window on a real X display: what the child sees at start-up, probed by pixel
// in a screenshot of the whole screen.
#include <QScreen>
#include <QTest>
#include <memory>

#include "support/controls.h"
#include "support/real_window.h"

using namespace sansu::test::controls;

using sansu::test::RealWindow;

class TestRealWindow : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        SANSU_PREPARE_REAL_DISPLAY();
        window_ = std::make_unique<RealWindow>();
        QVERIFY(window_->showExposed());
        QTest::qWait(200);
        shot_ = sansu::test::grabScreen();
        sansu::test::saveScreenshot(
            shot_, QStringLiteral("start-%1x%2").arg(shot_.width()).arg(shot_.height()));
    }

    void windowCoversTheScreen() {
        QCOMPARE(window_->form.geometry(), QGuiApplication::primaryScreen()->geometry());
        QCOMPARE(shot_.size(), QGuiApplication::primaryScreen()->geometry().size());
    }

    void pixelsStandWhereTheDesignPutsThem_data() {
        QTest::addColumn<QString>("control");  // empty: a point of the window itself
        QTest::addColumn<QPoint>("offset");    // inside that control
        QTest::addColumn<QString>("colour");
        const auto row = [](const char* name, const char* control, QPoint p, const char* c) {
            QTest::newRow(name) << QString::fromUtf8(control) << p << QString::fromUtf8(c);
        };
        row("dark band left of the title", "", {10, 60}, "#000080");
        row("dark band under the title panel", "Picture11", {5, 118}, "#000080");
        row("title panel", "Picture11", {6, 100}, "#000080");
        row("start button face", "Command1", {10, 8}, "#ffc080");
        row("exit button face", "Command2", {6, 56}, "#e0e0e0");
        row("question strip", "Picture1", {400, 90}, "#c0ffff");
        row("main panel", "Picture3", {940, 300}, "#c0c0ff");
        row("work panel", "Picture2", {800, 200}, "#8080ff");
        row("work panel border", "Picture2", {400, 0}, "#000000");
        row("hint frame", "Label8", {600, 90}, "#c0c0ff");
        row("hint text hidden", "Label3", {20, 10}, "#c0c0ff");
        row("first cell", "Label4(1)", {8, 6}, "#8080ff");
        row("first cell border", "Label4(1)", {0, 6}, "#000000");
        row("cell 57", "Label4(57)", {8, 6}, "#8080ff");
        row("last cell", "Label4(100)", {8, 6}, "#8080ff");
        row("caption counting", "Label10(6)", {2, 6}, "#ffffc0");
        row("caption subtraction", "Label10(8)", {2, 6}, "#ff8080");
        row("caption km", "Label10(2)", {2, 6}, "#00ffff");
        row("caption decimals", "Label10(4)", {2, 6}, "#ffffff");
        row("illustration frame empty", "Picture4", {90, 56}, "#8080ff");
        // Hidden controls leave what lies behind them.
        row("hidden answer button", "Command3(0)", {10, 20}, "#8080ff");
        row("hidden fourth answer button", "Command3(3)", {10, 20}, "#8080ff");
        row("hidden formula button", "Command4(1)", {10, 20}, "#8080ff");
        row("hidden bond box", "Label1(0)", {10, 20}, "#8080ff");
        row("hidden cell zero", "Label4(0)", {8, 20}, "#000080");
    }
    void pixelsStandWhereTheDesignPutsThem() {
        QFETCH(QString, control);
        QFETCH(QPoint, offset);
        QFETCH(QString, colour);
        QPoint at = offset;
        if (!control.isEmpty()) {
            QWidget* w = window_->form.control(control);
            QVERIFY(w != nullptr);
            at = window_->placeOf(w) + offset;
        }
        if (!shot_.rect().contains(at)) {
            QSKIP("off this screen");
        }
        QCOMPARE(shot_.pixelColor(at).name(), colour);
    }

    // On a narrow screen the exit button lies in front of the title panel's right end.
    void exitButtonLiesInFrontOfTheTitlePanel() {
        const QRect exit(exitButton(window_->form)->pos(), exitButton(window_->form)->size());
        const QRect title(titlePanel(window_->form)->pos(), titlePanel(window_->form)->size());
        if (!exit.intersects(title)) {
            QVERIFY(QGuiApplication::primaryScreen()->geometry().width() >= 1280);
            return;
        }
        QCOMPARE(shot_.pixelColor(exit.left() + 6, exit.top() + 56).name(),
                 QStringLiteral("#e0e0e0"));
    }

  private:
    std::unique_ptr<RealWindow> window_;
    QImage shot_;
};

QTEST_MAIN(TestRealWindow)
#include "test_real_window.moc"
