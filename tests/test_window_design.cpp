// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as designed: every control in its container with its place, look and text,
// the progress board, the stacking, and the geometry computed at load.
#include <QTest>
#include <QTimer>

#include "support/controls.h"
#include "support/drill_fixture.h"
#include "window/load_geometry.h"

using namespace sansu::test::controls;

using sansu::test::DrillFixture;
using sansu::window::DesignButton;
using sansu::window::DesignLabel;
using sansu::window::DesignPanel;

namespace {

// Checks the window's layout against tables of expected values, and the load-time geometry and
// scale against worked numbers. Each test function builds a DrillFixture of its own, so no state
// passes from one row to the next and the tests need no order. Controls are looked up by design
// name or through the role helpers, then compared with the row. The last two table-driven tests
// check the layout functions by themselves, and the first of these also loads a form of the same
// size, so that the arithmetic and the real controls must agree.
QColor colourOf(QWidget* w) {
    if (auto* l = qobject_cast<DesignLabel*>(w)) {
        return l->backColour();
    }
    if (auto* p = qobject_cast<DesignPanel*>(w)) {
        return p->backColour();
    }
    // Whatever is neither a label nor a panel is taken for a button here, so a table row may name
    // only controls of these three kinds.
    return qobject_cast<DesignButton*>(w)->backColour();
}

}  // namespace

// Qt Test runs the private slots as tests. Before a slot it calls the one of the same name ending
// in _data, if there is one, and then runs the test once for each row. QFETCH finds a column by
// its name, so names and types must agree between the two.
class TestWindowDesign : public QObject {
    Q_OBJECT
  private slots:
    void controlsStandAsDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("geometry");  // pixels, at 1920 x 1080
        QTest::addColumn<QColor>("back");
        // With -1 the row leaves the font unchecked, weight as well as size, so the bold value
        // beside a -1 has no effect.
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("enabled");
        // The design's own colours as written in it; the role colours as the window has them.
        const auto row = [](const char* n, const char* c, QRect g, const QColor& back, int px,
                            bool bold, const QString& text, bool shown, bool enabled) {
            QTest::newRow(n) << QString::fromUtf8(n) << QString::fromUtf8(c) << g << back << px
                             << bold << text << shown << enabled;
        };
        using sansu::test::kUnansweredCell;
        // Exit button: left = 1920 - 1186.5 / 15.
        row("Command2", "Form1", {1841, 32, 49, 63}, "#e0e0e0", 48, true, "X", true, true);
        // Both panels start at 320, a sixth of 1920. Picture11 ends at 8 + 113 = 121, inside the
        // 129 pixels of Label6, which spans the whole width.
        row("Picture11", "Form1", {320, 8, 969, 113}, "#000080", -1, false, "", true, true);
        row("Picture3", "Form1", {320, 144, 977, 553}, "#c0c0ff", -1, false, "", true, true);
        row("Label6", "Form1", {0, 0, 1920, 129}, "#000080", -1, false, "Label6", true, true);
        row("Label4(0)", "Form1", {40, 0, 17, 33}, kUnansweredCell, -1, false, "", false, true);
        // The two lines of Picture11 overlap by a pixel: this one ends at 8 + 65 = 73 and the next
        // starts at 72. That one ends at 72 + 41 = 113, the panel's full height.
        row("Label11(0)", "Picture11", {0, 8, 969, 65}, "#c0c0ff", 48, true,
            "ぴよまめ で おぼえる！", true, true);
        row("Label11(1)", "Picture11", {0, 72, 969, 41}, "#c0c0ff", 27, false, "～ さんすう ① ～",
            true, true);
        // In window pixels the bottom of Picture2 is 144 + 208 + 281 = 633, the height the scale
        // test below asks the screen to hold.
        row("Picture2", "Picture3", {0, 208, 921, 281}, "#8080ff", -1, false, "", true, true);
        row("Command1", "Picture3", {0, 0, 113, 57}, "#ffc080", 16, true, "すたーと", true, true);
        row("Picture1", "Picture3", {0, 72, 921, 121}, "#c0ffff", -1, false, "", true, true);
        row("Label2", "Picture1", {16, 8, 897, 105}, "#c0c0ff", 21, true, "", true, true);
        row("Picture4", "Picture2", {720, 24, 185, 113}, "#8080ff", -1, false, "", true, true);
        // Numbered controls are sampled, not listed in full. Indexes 0 and 2 stand 80 pixels apart
        // in both Command4 and Command3, while Command3(3) has a place of its own at the left
        // edge.
        row("Command4(0)", "Picture2", {16, 144, 161, 41}, "#ffff80", 16, true, "", false, true);
        row("Command4(2)", "Picture2", {16, 224, 161, 41}, "#ffff80", 16, true, "", false, true);
        row("Command3(0)", "Picture2", {592, 144, 113, 41}, "#ffc0c0", 19, true, "", false, false);
        row("Command3(2)", "Picture2", {592, 224, 113, 41}, "#ffc0c0", 19, true, "", false, false);
        row("Command3(3)", "Picture2", {0, 240, 97, 33}, "#ffc0c0", 19, true, "", false, false);
        row("Label1(0)", "Picture2", {216, 168, 161, 49}, "#c0c0ff", 37, true, "", false, true);
        row("Label1(2)", "Picture2", {296, 216, 81, 49}, "#c0c0ff", 27, true, "", false, true);
        row("Label7(0)", "Picture2", {232, 196, 49, 33}, "#c0c0ff", 37, true, "-", false, true);
        row("Label7(2)", "Picture2", {280, 224, 33, 33}, "#c0c0ff", 32, true, "+", false, true);
        row("Label5(1)", "Picture2", {712, 192, 177, 33}, "#c0c0ff", 21, true, "", true, true);
        // Shown but disabled after load. Its right edge, 32 + 673 = 705, and its bottom, 32 + 97 =
        // 129, are those of Label8 as well: 16 + 689 and 24 + 105.
        row("Label3", "Picture2", {32, 32, 673, 97}, "#c0c0ff", 16, true, "", true, false);
        row("Label9", "Picture2", {200, 0, 337, 25}, "#c0c0ff", 16, false,
            " 　↓　クリック すると ヒント が でるよ　↓", true, true);
        row("Label8", "Picture2", {16, 24, 689, 105}, "#c0c0ff", 16, true, "", true, true);
        row("Label12", "Picture8", {0, 49, 169, 20}, "#c0c0ff", 13, true,
            "← ここから ここまで　1ｋ →", true, true);
        row("Label13", "Picture8", {0, 66, 169, 22}, "#c0c0ff", 13, true,
            "←　1000ｍ　ともいうよ 　→", true, true);
        row("Label7(3)", "Picture7", {96, 48, 57, 33}, "#c0c0ff", 21, true, "d l", true, true);
        row("Label1(3)", "Picture6", {4, 16, 15, 9}, "#0000ff", 19, true, "", true, true);
        row("Label1(4)", "Picture5", {30, 9, 6, 9}, "#0000ff", 19, true, "", true, true);
        // The place lies far outside Picture4, which is 185 x 113, so a child there would be
        // clipped away even if it were shown.
        row("Picture9", "Picture4", {2000, 500, 65, 33}, "#8080ff", -1, false, "", false, true);
        row("Picture10", "Picture4", {2000, 500, 65, 33}, "#8080ff", -1, false, "", false, true);
    }
    void controlsStandAsDesigned() {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, geometry);
        QFETCH(QColor, back);
        QFETCH(int, fontPixels);
        QFETCH(bool, bold);
        QFETCH(QString, text);
        QFETCH(bool, shown);
        QFETCH(bool, enabled);
        DrillFixture f;
        QWidget* w = f.control(name);
        QCOMPARE(w->objectName(), name);
        // A geometry is relative to the parent, so the numbers compared next mean something only
        // once the container is known to be the right one.
        QCOMPARE(w->parentWidget()->objectName(), container);
        QCOMPARE(w->geometry(), geometry);
        // Comparing names such as "#c0c0ff" leaves out alpha and makes a failure print both
        // colours readably.
        QCOMPARE(colourOf(w).name(), back.name());
        if (fontPixels > 0) {
            QCOMPARE(w->font().pixelSize(), fontPixels);
            QCOMPARE(w->font().bold(), bold);
        }
        // Panels match neither branch, so the empty text in their rows is not compared.
        if (auto* label = qobject_cast<DesignLabel*>(w)) {
            QCOMPARE(label->caption(), text);
        } else if (auto* button = qobject_cast<DesignButton*>(w)) {
            QCOMPARE(button->text(), text);
        }
        // isHidden() tells the control's own state. isVisible() would also be false for a control
        // that is itself shown while a parent, or the window, is not.
        QCOMPARE(!w->isHidden(), shown);
        // Unlike the check above, this one takes in the parents: Qt reports a child of a disabled
        // widget as disabled too.
        QCOMPARE(w->isEnabled(), enabled);
    }

    void labelLooks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("fore");
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("italic");
        const auto row = [](const char* n, const QColor& fore, bool opaque, bool border,
                            bool centred, bool italic) {
            QTest::newRow(n) << QString::fromUtf8(n) << fore << opaque << border << centred
                             << italic;
        };
        using sansu::test::kHintHidden;
        // Only the two title lines are italic, so these rows show that the italic flag is really
        // told apart.
        row("Label11(0)", "#ffffff", false, false, true, true);
        row("Label11(1)", "#ffff00", false, false, true, true);
        row("Label2", "#0000ff", false, false, false, false);
        row("Label3", kHintHidden, false, false, false, false);  // hidden after load
        row("Label8", "#c00000", true, false, false, false);
        row("Label1(0)", "#ff0000", true, true, true, false);
        row("Label1(1)", "#008000", true, true, true, false);
        row("Label7(1)", "#c04000", false, false, true, false);
        row("Label5(0)", "#004000", false, false, false, false);
        row("Label10(6)", "#000000", true, false, true, false);
        row("Label10(0)", "#404040", true, false, true, false);
        row("Label13", "#0000c0", false, false, false, false);
        row("Label12", "#800000", false, false, false, false);
        row("Label7(3)", "#c00000", false, false, true, false);
    }
    void labelLooks() {
        QFETCH(QString, name);
        QFETCH(QColor, fore);
        QFETCH(bool, opaque);
        QFETCH(bool, border);
        QFETCH(bool, centred);
        QFETCH(bool, italic);
        DrillFixture f;
        auto* label = qobject_cast<DesignLabel*>(f.control(name));
        // A failed check returns from the test function, so the lines below never use a null label
        // when the name belongs to another kind of control.
        QVERIFY(label != nullptr);
        QCOMPARE(label->foreColour().name(), fore.name());
        QCOMPARE(label->isOpaque(), opaque);
        QCOMPARE(label->hasBorder(), border);
        // The mask yields a flags value; the cast makes it a bool, which QCOMPARE needs to match
        // the type of the column. The vertical part has no column, as every label listed is
        // aligned to the top.
        QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), centred);
        QVERIFY(label->alignment() & Qt::AlignTop);
        QCOMPARE(label->font().italic(), italic);
        // A disabled label draws its text as an enabled one would.
        QCOMPARE(label->palette().color(QPalette::Disabled, QPalette::WindowText).name(),
                 fore.name());
    }

    void minchoLabelUsesTheMinchoFace() {
        // QFontInfo reports the face that was really found, while the font itself would only
        // repeat the family asked for. The test therefore needs both IPA faces on the machine;
        // with one missing, Qt falls back to another and the comparison fails.
        DrillFixture f;
        // The IPA faces stand in for "ＭＳ Ｐ明朝" and "ＭＳ Ｐゴシック".
        QCOMPARE(QFontInfo(f.control("Label7(3)")->font()).family(), QStringLiteral("IPAPMincho"));
        QCOMPARE(QFontInfo(f.control("Label2")->font()).family(), QStringLiteral("IPAPGothic"));
    }

    void progressCellsFollowTheCellRule() {
        DrillFixture f;
        for (int i = 1; i <= 100; ++i) {
            // Cells count from 1, in two rows of fifty. Cell 50 is column 49, at 120 + 16 * 49 =
            // 904 in the upper row; cell 51 is column 0 again, at 120 in the lower row. The cells
            // are 17 wide but 16 apart, so neighbours share one pixel column.
            const int column = i <= 50 ? i - 1 : i - 51;
            const QRect expected(120 + 16 * column, i <= 50 ? 13 : 45, 17, 13);
            QCOMPARE(cellPlace(*f.form, i), expected);
            QCOMPARE(f.cellColour(i), sansu::test::kUnansweredCell);
        }
        QCOMPARE(progressBoard(*f.form)->parentWidget(), mainPanel(*f.form));
        // Each row of fifty spans 1800 to 13815 twips.
        QCOMPARE(cellPlace(*f.form, 50).right() + 1, 13815 / 15);
    }

    void categoryCaptionsStandOverTheirCells_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("firstCell");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("caption");
        const auto row = [](int index, int cell, const char* back, const char* caption) {
            QTest::addRow("Label10(%d)", index)
                << index << cell << QString::fromUtf8(back) << QString::fromUtf8(caption);
        };
        // The label indexes do not follow the cells: 6 to 10 head the upper row and 0 to 4 the
        // lower one, each over ten cells.
        row(6, 1, "#ffffc0", "かずをおぼえる");
        row(7, 11, "#ffc080", " たすをおぼえる");
        row(8, 21, "#ff8080", "ひくをおぼえる");
        row(9, 31, "#ffc0c0", "おうよう (たしざん)");
        row(10, 41, "#ffe0c0", "おうよう (ひきざん)");
        row(0, 51, "#c0ffc0", "センチ⇔ミリ");
        row(1, 61, "#80ff80", "リットル⇔ｄ リットル");
        row(2, 71, "#00ffff", "km⇔m");
        row(3, 81, "#c0ffff", "ｋｇ⇔ｇ");
        row(4, 91, "#ffffff", "ミリと小数");
    }
    void categoryCaptionsStandOverTheirCells() {
        QFETCH(int, index);
        QFETCH(int, firstCell);
        QFETCH(QString, back);
        QFETCH(QString, caption);
        DrillFixture f;
        DesignLabel* captionLabel = label(*f.form, sansu::window::designName("Label10", index));
        QCOMPARE(captionLabel->caption(), caption);
        QCOMPARE(captionLabel->backColour().name(), back);
        // Ten cells at a step of 16, and the one pixel by which the last is wider than its step,
        // make 161.
        QCOMPARE(captionLabel->size(), QSize(161, 12));
        QCOMPARE(captionLabel->x(), cellPlace(*f.form, firstCell).x());
        // One pixel is left free between caption and cells. Over the upper row the caption ends at
        // 13 - 1 = 12 and so, being 12 high, starts at 0; over the lower row it ends at 44 and
        // starts at 32.
        QCOMPARE(captionLabel->y() + captionLabel->height(), cellPlace(*f.form, firstCell).y() - 1);
        // The window's default font fits the caption's height.
        QVERIFY(QFontMetrics(captionLabel->font()).height() <= captionLabel->height());
    }

    void panelsAndButtonsLieInFrontOfLabels() {
        DrillFixture f;
        // Qt paints sibling widgets in the order of the parent's child list, the later over the
        // earlier, and raise() and lower() change that order. Both widgets must share a parent:
        // indexOf gives -1 for a stranger, and the comparison would then say nothing about
        // stacking.
        const auto inFront = [](QWidget* front, QWidget* back) {
            const QObjectList& siblings = front->parentWidget()->children();
            return siblings.indexOf(front) > siblings.indexOf(back);
        };
        QVERIFY(inFront(titlePanel(*f.form), band(*f.form)));
        QVERIFY(inFront(exitButton(*f.form), titlePanel(*f.form)));
        QVERIFY(inFront(hintLine(*f.form), hintFrame(*f.form)));
        QVERIFY(inFront(bondBox(*f.form, 0), bondMark(*f.form, 0)));
        QVERIFY(inFront(bondBox(*f.form, 2), bondMark(*f.form, 2)));
        // With the checks before and after it this forms a chain: the mark lies behind its box,
        // the box behind the answer button, and the button behind the illustration frame.
        QVERIFY(inFront(answerButton(*f.form, 0), bondBox(*f.form, 0)));
        QVERIFY(inFront(illustrationFrame(*f.form), answerButton(*f.form, 0)));
        QVERIFY(inFront(workPanel(*f.form), startButton(*f.form)));
        QVERIFY(inFront(label(*f.form, sansu::window::designName("Label10", 4)),
                        progressBoard(*f.form)));
        QVERIFY(inFront(picture(*f.form, sansu::window::Picture::NeverShown),
                        picture(*f.form, sansu::window::Picture::MillimetreRuler)));
        // The hint line lies wholly inside its frame and shares its right and bottom edges.
        QVERIFY(hintFrame(*f.form)->geometry().contains(hintLine(*f.form)->geometry()));
        QCOMPARE(hintLine(*f.form)->geometry().bottomRight(),
                 hintFrame(*f.form)->geometry().bottomRight());
    }

    void loadGeometryFollowsTheScreenWidth_data() {
        QTest::addColumn<QRect>("monitor");
        QTest::addColumn<int>("exitButtonLeft");
        QTest::addColumn<int>("panelsLeft");
        // The button's left is the width less 79.1, rounded: 1366 - 79.1 = 1286.9 gives 1287. The
        // panels' left is a sixth of the width, rounded: 1366 / 6 = 227.7 gives 228.
        QTest::newRow("1920") << QRect(0, 0, 1920, 1080) << 1841 << 320;
        QTest::newRow("1366") << QRect(0, 0, 1366, 768) << 1287 << 228;
        QTest::newRow("2560") << QRect(0, 0, 2560, 1440) << 2481 << 427;
        // Where a sixth in would cut the main panel off, it moves left just enough.
        QTest::newRow("1024") << QRect(0, 0, 1024, 768) << 945 << 47;
        // 1173 / 6 = 195.5 rounds to 196, and 196 + 977 is exactly 1173. One pixel less gives 195
        // either way, as 1172 / 6 rounds to 195 and 1172 - 977 is 195.
        QTest::newRow("1173, the narrowest a sixth in") << QRect(0, 0, 1173, 768) << 1094 << 196;
        QTest::newRow("1172") << QRect(0, 0, 1172, 768) << 1093 << 195;
        // 800 - 977 is negative, but the panel stays at 0, so that its left part is the part that
        // remains on screen.
        QTest::newRow("narrower than the main panel") << QRect(0, 0, 800, 800) << 721 << 0;
        // A monitor right of another: the window covers it, its controls keep their places.
        QTest::newRow("1920 right of 1280") << QRect(1280, 0, 1920, 1080) << 1841 << 320;
    }
    void loadGeometryFollowsTheScreenWidth() {
        QFETCH(QRect, monitor);
        QFETCH(int, exitButtonLeft);
        QFETCH(int, panelsLeft);
        const auto g = sansu::window::computeLoadGeometry(monitor);
        // Only the form keeps the monitor's origin. The other values are relative to the form,
        // which is why the row at x = 1280 expects the same places as the plain 1920 one.
        QCOMPARE(g.form, monitor);
        QCOMPARE(g.exitButtonLeft, exitButtonLeft);
        QCOMPARE(g.mainPanelLeft, panelsLeft);
        QCOMPARE(g.titlePanelLeft, panelsLeft);
        QCOMPARE(g.bandWidth, monitor.width());

        // The fixture is given just the size, so the form is expected at the origin even for the
        // monitor that lies to the right.
        DrillFixture f(monitor.size());
        QCOMPARE(f.form->geometry(), QRect(QPoint(0, 0), monitor.size()));
        QCOMPARE(exitButton(*f.form)->x(), exitButtonLeft);
        QCOMPARE(mainPanel(*f.form)->x(), panelsLeft);
        QCOMPARE(titlePanel(*f.form)->x(), panelsLeft);
        QCOMPARE(band(*f.form)->width(), monitor.width());
        // Tops and sizes are not touched by the load.
        QCOMPARE(mainPanel(*f.form)->y(), 144);
        QCOMPARE(exitButton(*f.form)->geometry().size(), QSize(49, 63));
    }

    // The main panel is 977 pixels wide and the work panel's bottom lies 633 pixels down.
    void designScaleFitsTheWorkOnScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<double>("scale");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << false << 1.0;
        QTest::newRow("1024x768") << QSize(1024, 768) << false << 1.0;
        QTest::newRow("977x633, just fits") << QSize(977, 633) << false << 1.0;
        QTest::newRow("3840x2160 as designed") << QSize(3840, 2160) << false << 1.0;
        // Scales are cut to thousandths, not rounded. 800 / 977 = 0.8188 becomes 0.818; with 0.819
        // the screen would hold just 976 design pixels, one too few for the panel.
        QTest::newRow("800x600, too narrow") << QSize(800, 600) << false << 0.818;
        QTest::newRow("1024x600, too low") << QSize(1024, 600) << false << 0.947;
        // Fitting also leaves room for the sixth on the left, so the width needed is 977 * 6 / 5 =
        // 1172.4, and 3840 / 1172.4 = 3.2753 is cut to 3.275. The height would allow 2160 / 633 =
        // 3.41, so the width decides.
        QTest::newRow("fit 3840x2160") << QSize(3840, 2160) << true << 3.275;
        QTest::newRow("fit 1920x1080") << QSize(1920, 1080) << true << 1.637;
        QTest::newRow("fit 1280x1024") << QSize(1280, 1024) << true << 1.091;
        // Where the panels a sixth in would draw the work smaller than the start does, it
        // is drawn as at the start.
        QTest::newRow("fit 800x600") << QSize(800, 600) << true << 0.818;
        QTest::newRow("1080x1920, upright") << QSize(1080, 1920) << false << 1.0;
        // 1080 / 1172.4 would be 0.921, less than the 1.0 used without fitting, so 1.0 stands.
        QTest::newRow("fit 1080x1920, upright") << QSize(1080, 1920) << true << 1.0;
        QTest::newRow("fit 1440x2560, upright") << QSize(1440, 2560) << true << 1.228;
        QTest::newRow("fit 768x1024, upright") << QSize(768, 1024) << true << 0.786;
    }
    void designScaleFitsTheWorkOnScreen() {
        QFETCH(QSize, screen);
        QFETCH(bool, fit);
        QFETCH(double, scale);
        const double s = sansu::window::designScale(screen, fit);
        // QCOMPARE allows doubles only a tiny relative difference, so the table must hold the
        // exact thousandths.
        QCOMPARE(s, scale);
        // Scaled, the screen holds the main panel and the work panel's bottom.
        QVERIFY(int(screen.width() / s) >= 977);
        QVERIFY(int(screen.height() / s) >= 633);
        if (!fit) {
            return;
        }
        const double atStart = sansu::window::designScale(screen, false);
        QVERIFY2(s >= atStart, "--fit draws the work smaller than the start");
        // Only a scale above the one at the start promises panels a sixth in. At 800 x 600 both
        // are 0.818 and the panel may stand further left.
        if (s > atStart) {
            // Traced for 3840 x 2160: 3840 / 3.275 = 1172.5 rounds to 1173, and 1173 / 6 = 195.5
            // rounds to 196, the narrowest case of the table above.
            const QSize scaled = (QSizeF(screen) / s).toSize();
            const auto g = sansu::window::computeLoadGeometry(QRect(QPoint(0, 0), scaled));
            QCOMPARE(g.mainPanelLeft, std::lround(scaled.width() / 6.0));
        }
    }

    void windowIsBorderlessAndOffTheTaskBar() {
        DrillFixture f;
        QVERIFY(f.form->windowFlags() & Qt::FramelessWindowHint);
        // Off the task lists by the window manager's hints: the real-desk tests check those.
        const auto* timer = f.form->findChild<QTimer*>(QStringLiteral("Timer1"));
        // The timer is found by its object name, so renaming it breaks this test. It must exist
        // after load but not run yet.
        QVERIFY(timer != nullptr);
        QVERIFY(!timer->isActive());
    }
};

// Supplies a main() with the QApplication that widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestWindowDesign)
#include "test_window_design.moc"
