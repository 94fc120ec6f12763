// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The four illustrations, probed by pixel where bars and captions are laid over them, the
// overlays on them, the hand pointer and the window icon.
#include <QFontInfo>
#include <QHash>
#include <QSet>
#include <QTest>
#include <cmath>

#include "support/controls.h"
#include "support/drill_fixture.h"
#include "support/illustration_pixels.h"

using namespace sansu::test::controls;

using sansu::test::dark;
using sansu::test::DrillFixture;
using sansu::test::kBar;
using sansu::test::kFrame;
using sansu::window::DesignLabel;
using sansu::window::DesignPanel;

namespace {

// The WCAG contrast ratio of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b) {
    // Each channel runs from 0 to 1 and is made linear before it is weighted. The weights add up
    // to 1, so black comes out as 0 and white as 1.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Lighter goes over darker, so the order of the arguments does not matter. The 0.05 keeps
    // black from dividing by zero: white on black gives 1.05 / 0.05 = 21, two equal colours give
    // 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of `area` have.
QColor commonColour(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    // bottom() and right() of a QRect are the last row and column inside it, hence <= here and in
    // the other pixel loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    // An empty area leaves this 0, which fromRgb turns into opaque black. With a tie, the strict
    // comparison below keeps whichever colour the hash yields first, and that order is not fixed.
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgb(best);
}

}  // namespace

// Coordinates in these tests are pixels of the unscaled design. Tests of a drawing alone read it
// through image(); tests of what lies on top grab the whole panel, since grab() renders the child
// labels too.
class TestIllustrations : public QObject {
    Q_OBJECT

    // The picture's image alone, without its overlays.
    QImage image(const QString& picture) const {
        // The cast gives null for a control that is not a DesignPanel and is dereferenced at once,
        // so only names of pictures may be passed. The tests call this without showing the panel
        // first, so they rely on image() having a drawing even then.
        return qobject_cast<DesignPanel*>(f_->control(picture))->image().toImage();
    }

  private slots:
    // Qt Test runs this before every test and every data row, so a panel shown, a label resized or
    // a scale changed in one row cannot leak into the next.
    void init() { f_ = std::make_unique<DrillFixture>(); }
    void cleanup() { f_.reset(); }

    // Qt Test pairs a function ending in _data with the test of the same name and runs that test
    // once per row.
    void picturesTakeTheSizeOfTheirImages_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("centimetre ruler") << QStringLiteral("Picture6") << QSize(159, 73);
        QTest::newRow("millimetre ruler") << QStringLiteral("Picture5") << QSize(175, 94);
        QTest::newRow("litre") << QStringLiteral("Picture7") << QSize(170, 86);
        QTest::newRow("kilometre") << QStringLiteral("Picture8") << QSize(167, 82);
    }
    void picturesTakeTheSizeOfTheirImages() {
        QFETCH(QString, picture);
        QFETCH(QSize, size);
        auto* panel = qobject_cast<DesignPanel*>(f_->control(picture));
        QCOMPARE(panel->image().size(), size);
        // With a ratio of 1, one image pixel is one design pixel. The coordinates probed in the
        // later tests depend on that.
        QCOMPARE(panel->image().devicePixelRatio(), 1.0);
        QCOMPARE(panel->size(), size);
    }

    // No picture is seen before a hint is shown, so none is drawn at start; the one seen is
    // drawn then, kept while the scale stays, and drawn afresh at a new scale.
    void picturesAreDrawnWhenFirstSeen() {
        const QStringList pictures{QStringLiteral("Picture5"), QStringLiteral("Picture6"),
                                   QStringLiteral("Picture7"), QStringLiteral("Picture8")};
        const auto drawn = [this](const QString& picture) {
            // Asks imageDrawn() rather than fetching the image, so that the question itself does
            // not depend on a drawing being there.
            return qobject_cast<DesignPanel*>(f_->control(picture))->imageDrawn();
        };
        // Gives pending paint events their chance first; without it nothing could have been drawn
        // yet and the check below would prove little.
        QCoreApplication::processEvents();
        for (const QString& picture : pictures) {
            QVERIFY2(!drawn(picture), qPrintable(picture));
        }
        // The count must be in place before the start button is clicked, because that click sets
        // up the question.
        f_->state().questionCount = 50;  // a centimetre question: the ruler in the frame
        f_->click(QStringLiteral("Command1"));
        f_->click(QStringLiteral("Label3"));
        // Painting comes with a later event, so this keeps the event loop running until the ruler
        // is drawn or the time is up.
        QTRY_VERIFY(drawn(QStringLiteral("Picture6")));
        for (const QString& picture : {pictures[0], pictures[2], pictures[3]}) {
            QVERIFY2(!drawn(picture), qPrintable(picture));  // shown, but outside the frame
        }
        const auto* ruler = qobject_cast<DesignPanel*>(f_->control(QStringLiteral("Picture6")));
        // A pixmap drawn afresh gets a new cache key, so an equal key later shows that the very
        // same image was kept, which comparing pixels could not tell.
        const qint64 first = ruler->image().cacheKey();
        QTest::qWait(50);
        // Setting the scale the window already has must not throw the drawing away.
        f_->form->setDesignScale(sansu::window::DesignScale(1.0));
        QCOMPARE(ruler->image().cacheKey(), first);

        f_->form->setDesignScale(sansu::window::DesignScale(2.0));
        // Checked before any event is processed: the change of scale drops the old drawing at
        // once, and the next paint makes the new one.
        QVERIFY(!ruler->imageDrawn());
        QTRY_VERIFY(ruler->imageDrawn());
        // The size with the pixel ratio divided out must be twice the design: 2 * 159 = 318 and 2
        // * 73 = 146.
        QCOMPARE(ruler->image().deviceIndependentSize().toSize(), QSize(318, 146));
        QCOMPARE(ruler->image().toImage().pixelColor(0, 0), kFrame);
    }

    // Where the drawing leaves room the picture shows the frame's colour, so a picture at
    // the frame's top left blends into it.
    void frameColourWhereNothingIsDrawn_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QRect>("area");
        // An area is x, y, width, height. For example {0, 72, 159, 1} is the last row of the 73
        // rows of Picture6, and {166, 0, 9, 94} covers columns 166 to 174, the right edge of
        // Picture5.
        const auto row = [](const char* name, const char* picture, QRect area) {
            QTest::newRow(name) << QString::fromUtf8(picture) << area;
        };
        row("above the centimetre ruler", "Picture6", {0, 0, 159, 15});
        row("below the centimetre ruler", "Picture6", {0, 72, 159, 1});
        row("above the millimetre ruler", "Picture5", {0, 0, 175, 8});
        row("below the millimetre ruler", "Picture5", {0, 90, 175, 4});
        row("left of the millimetre ruler", "Picture5", {0, 0, 12, 94});
        row("right of the millimetre ruler", "Picture5", {166, 0, 9, 94});
        row("litre corner", "Picture7", {0, 0, 4, 2});
        row("high sky", "Picture8", {0, 0, 167, 4});
    }
    void frameColourWhereNothingIsDrawn() {
        QFETCH(QString, picture);
        QFETCH(QRect, area);
        const QImage img = image(picture);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (img.pixelColor(x, y) != kFrame) {
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3")
                                         .arg(x)
                                         .arg(y)
                                         .arg(img.pixelColor(x, y).name())));
                }
            }
        }
    }

    void centimetreMarks_data() {
        QTest::addColumn<int>("k");
        for (int k = 0; k <= 10; ++k) {
            QTest::addRow("%d cm", k) << k;
        }
    }
    void centimetreMarks() {
        QFETCH(int, k);
        const QImage img = image(QStringLiteral("Picture6"));
        // The marks stand 15 pixels apart from column 3 on: 0 cm at 3, 4 cm at 63, 10 cm at 153.
        // The bar test uses the same 3 and 15, so they must change together.
        const int x = 3 + 15 * k;
        for (int y = 16; y <= 34; ++y) {
            QVERIFY2(dark(img.pixelColor(x, y)), qPrintable(QString::number(y)));
        }
        QVERIFY(!dark(img.pixelColor(x, 35)));
        // Nothing dark between this mark and the next.
        for (int between = x + 1; k < 10 && between < x + 15; ++between) {
            // For k = 0 this covers columns 4 to 17, between the marks at 3 and 18. The last mark
            // has no next one, so k = 10 skips the loop.
            for (int y = 16; y <= 34; ++y) {
                QVERIFY2(!dark(img.pixelColor(between, y)),
                         qPrintable(QStringLiteral("(%1, %2)").arg(between).arg(y)));
            }
        }
        // Its number right under it, inside the outline.
        const int from = std::max(1, x - 5);
        // The window of 5 pixels either side is cut off before the outline at columns 0 and 158.
        // For k = 0 it is 1 to 8 instead of -2 to 8, for k = 10 it is 148 to 157 instead of 148 to
        // 158.
        const int to = std::min(img.width() - 2, x + 5);
        int inked = 0;
        for (int y = 40; y <= 47; ++y) {
            for (int nx = from; nx <= to; ++nx) {
                inked += dark(img.pixelColor(nx, y)) ? 1 : 0;
            }
        }
        QVERIFY(inked >= 10);
        // Clear rows just above and below show that the ink counted belongs to the number and not
        // to a mark or a line running into it.
        for (int nx = from; nx <= to; ++nx) {
            QVERIFY(!dark(img.pixelColor(nx, 38)));
            QVERIFY(!dark(img.pixelColor(nx, 49)));
        }
    }

    void millimetreMarks_data() {
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("bottom");
        for (int m = 0; m <= 20; ++m) {
            // Tens are tested before fives, because every multiple of 10 is also one of 5. So 10
            // mm reaches down to row 46, 5 mm to row 30 and 7 mm to row 22.
            QTest::addRow("%d mm", m) << m << (m % 10 == 0 ? 46 : m % 5 == 0 ? 30 : 22);
        }
    }
    void millimetreMarks() {
        QFETCH(int, m);
        QFETCH(int, bottom);
        const QImage img = image(QStringLiteral("Picture5"));
        // The marks stand 6 pixels apart from column 29 on, so 10 mm is at 89 and 20 mm at 149,
        // the columns the number test uses.
        const int x = 29 + 6 * m;
        for (int y = 11; y <= bottom; ++y) {
            QVERIFY2(dark(img.pixelColor(x, y)), qPrintable(QString::number(y)));
        }
        QVERIFY(!dark(img.pixelColor(x, bottom + 1)));
        QVERIFY(!dark(img.pixelColor(x, 10)));
        for (int between = x + 1; m < 20 && between < x + 6; ++between) {
            // Goes down to row 46, where the longest marks end, whatever the length of this mark,
            // so a longer neighbour may not spread into the gap either.
            for (int y = 11; y <= 46; ++y) {
                QVERIFY2(!dark(img.pixelColor(between, y)),
                         qPrintable(QStringLiteral("(%1, %2)").arg(between).arg(y)));
            }
        }
    }

    void millimetreRulerNumbersStandUnderTheLongMarks_data() {
        QTest::addColumn<int>("x");
        QTest::newRow("0") << 29;
        QTest::newRow("1") << 89;
        QTest::newRow("2") << 149;
    }
    void millimetreRulerNumbersStandUnderTheLongMarks() {
        QFETCH(int, x);
        const QImage img = image(QStringLiteral("Picture5"));
        int inked = 0;
        for (int y = 48; y <= 70; ++y) {
            for (int nx = x - 4; nx <= x + 4; ++nx) {
                inked += dark(img.pixelColor(nx, y)) ? 1 : 0;
            }
        }
        // A lower limit for 9 by 23 pixels, not an exact count, so the shape of the digit may vary
        // while a missing one still fails.
        QVERIFY(inked >= 15);
        // The lower band is paler than the band with the marks.
        QVERIFY(qGray(img.pixel(x + 3, 70)) > qGray(img.pixel(x + 3, 40)));
    }

    // A bar as wide as the question sets it ends on the mark of its length, with the rest
    // of that mark showing below it.
    void barEndsOnTheMarkOfItsLength_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("bar");        // index in Label1
        QTest::addColumn<int>("firstMark");  // x of the 0 mark
        QTest::addColumn<int>("pitch");      // pixels per unit
        QTest::addColumn<int>("length");     // in units
        for (int cm = 1; cm <= 10; ++cm) {
            QTest::addRow("%d cm", cm) << QStringLiteral("Picture6") << 3 << 3 << 15 << cm;
        }
        for (int mm = 1; mm <= 20; ++mm) {
            QTest::addRow("%d mm", mm) << QStringLiteral("Picture5") << 4 << 29 << 6 << mm;
        }
    }
    void barEndsOnTheMarkOfItsLength() {
        QFETCH(QString, picture);
        QFETCH(int, bar);
        QFETCH(int, firstMark);
        QFETCH(int, pitch);
        QFETCH(int, length);
        DesignLabel* label = bondBox(*f_->form, bar);
        // Only the width carries the length. For 4 cm it is 15 * 4 = 60 pixels, which fill columns
        // 4 to 63, and 63 is the column of the 4 cm mark.
        label->resize(pitch * length, label->height());
        QWidget* panel = f_->control(picture);
        panel->show();
        // The grab takes in the bar, which is a label lying on the panel; the panel's own image
        // would show the ruler alone.
        const QImage shot = panel->grab().toImage();
        const int end = firstMark + pitch * length;
        const int middle = label->y() + label->height() / 2;
        QCOMPARE(shot.pixelColor(firstMark + 1, middle), kBar);
        QCOMPARE(shot.pixelColor(end, middle), kBar);
        // The column after the end must be neither bar nor mark. Together with the check on the
        // end column this pins the bar's width to the pixel.
        QVERIFY(shot.pixelColor(end + 1, middle) != kBar);
        QVERIFY(!dark(shot.pixelColor(end + 1, middle)));
        QVERIFY(dark(shot.pixelColor(end, label->y() + label->height() + 1)));
        // The 0 mark stays visible left of the bar.
        QVERIFY(dark(shot.pixelColor(firstMark, middle)));
    }

    void litreStackHasTenSlabs() {
        const QImage img = image(QStringLiteral("Picture7"));
        // Down the middle of the stack, count the runs of slab colour between gaps.
        int slabs = 0;
        bool inSlab = false;
        for (int y = 0; y < img.height(); ++y) {
            // Whatever differs from the frame's colour counts as slab. Only the step from gap to
            // slab adds one, so the thickness of a slab does not matter, but two slabs that touch
            // would count as one.
            const bool slab = img.pixelColor(126, y) != kFrame;
            slabs += slab && !inSlab ? 1 : 0;
            inSlab = slab;
        }
        QCOMPARE(slabs, 10);
        for (int x : {105, 147}) {
            QVERIFY(img.pixelColor(x, 38) != kFrame);
        }
        // With the check above, this places the sides of the stack to within a pixel: 105 and 147
        // are slab, 103 and 149 are frame, and the columns between them are left open.
        QCOMPARE(img.pixelColor(103, 38), kFrame);
        QCOMPARE(img.pixelColor(149, 38), kFrame);
    }

    // The captions laid over the pictures are drawn in their own colour and stand out from
    // what lies behind them.
    void overlaysAreLegibleOnTheirPicture_data() {
        QTest::addColumn<QString>("overlay");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("inkAtLeast");
        QTest::newRow("1k") << QStringLiteral("Label12") << QStringLiteral("IPAPGothic") << 70;
        QTest::newRow("1000m") << QStringLiteral("Label13") << QStringLiteral("IPAPGothic") << 70;
        QTest::newRow("d l") << QStringLiteral("Label7(3)") << QStringLiteral("IPAPMincho") << 40;
    }
    void overlaysAreLegibleOnTheirPicture() {
        QFETCH(QString, overlay);
        QFETCH(QString, family);
        QFETCH(int, inkAtLeast);
        auto* label = qobject_cast<DesignLabel*>(f_->control(overlay));
        auto* panel = qobject_cast<DesignPanel*>(label->parentWidget());
        // QFontInfo tells the font really in use, not the one asked for, so a missing font fails
        // here and not as a puzzling ink count below.
        QCOMPARE(QFontInfo(label->font()).family(), family);
        panel->show();
        const QImage shot = panel->grab().toImage();
        // Cut to the panel, as a label may reach past its edge, where the grabbed image has no
        // pixels.
        const QRect box = label->geometry() & panel->rect();
        const QColor ink = label->foreColour();
        int inked = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // A pixel counts as ink when its three channel differences add up to less than 24,
                // which lets slightly blended edges in: 8 + 8 + 7 counts, 8 + 8 + 8 does not.
                inked += std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) +
                                     std::abs(c.blue() - ink.blue()) <
                                 24
                             ? 1
                             : 0;
            }
        }
        QVERIFY2(inked >= inkAtLeast, qPrintable(QString::number(inked)));
        // Taken from the picture without its overlays, so the caption's own ink cannot win as the
        // commonest colour behind it.
        const QColor behind = commonColour(panel->image().toImage(), box);
        QVERIFY2(contrast(ink, behind) >= 3.0,
                 qPrintable(QStringLiteral("%1 on %2").arg(ink.name(), behind.name())));
    }

    void handPointerIsTheDrawnHand() {
        const QCursor cursor = startButton(*f_->form)->cursor();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        const QImage hand = cursor.pixmap().toImage();
        QCOMPARE(hand.size(), QSize(32, 32));
        const QPoint tip = cursor.hotSpot();
        // The distance is the sum across and down: a tip at (12, 12) passes, one at (13, 12) does
        // not.
        QVERIFY((tip - QPoint(11, 11)).manhattanLength() <= 2);
        // The hot spot is the fingertip: nothing of the hand lies further up and left.
        QVERIFY(qAlpha(hand.pixel(tip)) == 255);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Compares diagonals: with the tip at (11, 11) every pixel whose x + y is below 22
                // must be fully transparent, even (21, 0) far to the right.
                if (x + y < tip.x() + tip.y()) {
                    QCOMPARE(qAlpha(hand.pixel(x, y)), 0);
                }
            }
        }
        // A white hand in a black outline, and big enough to be a hand.
        int white = 0;
        int black = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb p = hand.pixel(x, y);
                if (qAlpha(p) == 0) {
                    continue;
                }
                QVERIFY(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
                (qRed(p) > 128 ? white : black) += 1;
                // Every white pixel is enclosed: it never touches the transparent outside.
                if (qRed(p) > 128) {
                    // Only the four direct neighbours are looked at; a white pixel may still meet
                    // a transparent one corner to corner.
                    for (const QPoint d :
                         {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                        QVERIFY(qAlpha(hand.pixel(QPoint(x, y) + d)) != 0);
                    }
                }
            }
        }
        QVERIFY(white >= 100);
        QVERIFY(black >= 40);
    }

    void handPointerShowsOverItsFiveControls_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("hand");
        QTest::newRow("start") << QStringLiteral("Command1") << true;
        QTest::newRow("exit") << QStringLiteral("Command2") << true;
        QTest::newRow("hint line") << QStringLiteral("Label3") << true;
        QTest::newRow("hint frame") << QStringLiteral("Label8") << true;
        QTest::newRow("prompt") << QStringLiteral("Label9") << true;
        QTest::newRow("question strip") << QStringLiteral("Label2") << false;
        QTest::newRow("answer button") << QStringLiteral("Command3(0)") << false;
        QTest::newRow("illustration frame") << QStringLiteral("Picture4") << false;
    }
    void handPointerShowsOverItsFiveControls() {
        QFETCH(QString, control);
        QFETCH(bool, hand);
        QWidget* w = f_->control(control);
        // A widget without a cursor of its own reports its parent's, so cursor() alone could not
        // tell whether this control was given one.
        QCOMPARE(w->testAttribute(Qt::WA_SetCursor), hand);
        if (hand) {
            QCOMPARE(w->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(w->cursor().hotSpot(), startButton(*f_->form)->cursor().hotSpot());
            QCOMPARE(w->cursor().pixmap().toImage(),
                     startButton(*f_->form)->cursor().pixmap().toImage());
        }
    }

    void windowIconIsASixteenColourNotebook() {
        const QIcon icon = f_->form->windowIcon();
        QVERIFY(!icon.isNull());
        const QImage img = icon.pixmap(32, 32).toImage();
        // QIcon may hand out a smaller pixmap than asked for, so the size shows that the icon
        // really holds 32 by 32 pixels.
        QCOMPARE(img.size(), QSize(32, 32));
        QSet<QRgb> colours;
        int opaque = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Only fully opaque pixels are counted, so the transparent surround does not use
                // up one of the sixteen colours.
                if (qAlpha(img.pixel(x, y)) == 255) {
                    colours.insert(img.pixel(x, y));
                    ++opaque;
                }
            }
        }
        QVERIFY(colours.size() <= 16);
        QVERIFY(opaque >= 32 * 32 / 2);
        // White pages, a green pencil with an olive tip, blue page edges.
        for (const QRgb c : {qRgb(255, 255, 255), qRgb(0, 128, 0), qRgb(128, 128, 0),
                             qRgb(0, 0, 255), qRgb(0, 0, 0), qRgb(128, 128, 128)}) {
            QVERIFY2(colours.contains(c), qPrintable(QColor(c).name()));
        }
    }

    void windowIconIsTheIconInstalledForTheDesktop() {
        // The window's icon is compiled in; the desktop's is the PNG beside its drawing.
        QImage installed(QStringLiteral(SANSU_WINDOW_ICON_PNG));
        // A file that cannot be loaded leaves a null image; stopping here keeps that apart from
        // two icons that differ.
        QVERIFY(!installed.isNull());
        const QImage shown = f_->form->windowIcon().pixmap(32, 32).toImage();
        // Images in different formats do not compare equal even when they look alike, so both are
        // brought to one format and only the pixels decide.
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 installed.convertToFormat(QImage::Format_ARGB32));
    }

  private:
    // Holds a fixture only between init() and cleanup(). The _data functions run before init(), so
    // they must not touch it.
    std::unique_ptr<DrillFixture> f_;
};

// Makes the main function that creates the application and runs the test slots. The .moc file is
// included after it because a Q_OBJECT class defined in a .cpp file needs its generated code in
// the same file.
QTEST_MAIN(TestIllustrations)
#include "test_illustrations.moc"
