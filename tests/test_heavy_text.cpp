// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// Large bold drawn from outlines lays its text out exactly as QPainter::drawText does. In a
// regular face the two draw the same glyphs the same way (both fill outlines at these sizes),
// so any difference is a line, a break or an offset in the wrong place.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>

#include "support/controls.h"
#include "support/drill_fixture.h"
#include "window/design_table.h"
#include "window/fonts.h"
#include "window/heavy_text.h"
#include "window/heavy_text_cache.h"
#include "window/load_geometry.h"

namespace {

constexpr int kTopLeft = Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap | Qt::TextForceLeftToRight;
constexpr int kTopCentre =
    Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap | Qt::TextForceLeftToRight;
constexpr int kButton = Qt::AlignCenter | Qt::TextWordWrap;

// The text in a rect of `size` with room all round, where what is not clipped would show.
QImage drawn(const QFont& font, QSize size, int flags, const QString& text, bool heavy) {
    constexpr int kRoom = 40;
    QImage image(size + QSize(2 * kRoom, 2 * kRoom), QImage::Format_RGB32);
    image.fill(QColor(0x00, 0x00, 0x80));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRect rect(QPoint(kRoom, kRoom), size);
    if (heavy) {
        sansu::window::drawHeavyText(painter, rect, flags, text);
    } else {
        painter.drawText(rect, flags, text);
    }
    return image;
}

// What lies under a caption: every pixel different, so a blend that rounds otherwise shows.
QImage patterned(QSize size, qreal devicePixelRatio, QImage::Format format) {
    QImage image(size * devicePixelRatio, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 5) % 256, (x * y) % 256));
        }
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

// A caption's painting, in a painter set up as a control's paint event sets it up.
struct Painting {
    QFont font;
    QColor pen = Qt::white;
    qreal devicePixelRatio = 1;
    QPointF offset;  // where the control lies on its window
    QRegion clip;    // what the paint event repaints; empty: everything
    QImage::Format format = QImage::Format_RGB32;
    QRect rect;
    int flags = 0;
    QString text;
};

// The painter placed and clipped as the control's paint event has it, in its font.
void placePainter(QPainter& painter, const Painting& p) {
    painter.translate(p.offset);
    if (!p.clip.isEmpty()) {
        painter.setClipRegion(p.clip);
    }
    painter.setFont(p.font);
}

// The painting's pixels, filled directly or through `cache`.
QImage painted(const Painting& p, sansu::window::HeavyTextCache* cache) {
    QImage image = patterned(QSize(640, 360), p.devicePixelRatio, p.format);
    QPainter painter(&image);
    placePainter(painter, p);
    painter.setPen(p.pen);
    if (cache != nullptr) {
        cache->draw(painter, p.rect, p.flags, p.text);
    } else {
        sansu::window::fillHeavyText(
            painter, p.rect, sansu::window::heavyTextShape(painter, p.rect, p.flags, p.text));
    }
    return image;
}

// The painting as QPainter::drawText draws it.
QImage drawnByDrawText(const Painting& p) {
    QImage image = patterned(QSize(640, 360), p.devicePixelRatio, p.format);
    QPainter painter(&image);
    placePainter(painter, p);
    painter.setPen(p.pen);
    painter.drawText(p.rect, p.flags, p.text);
    return image;
}

// The painting's outlines filled as one path, as fillHeavyText fills them glyph by glyph.
QImage filledAtOnce(const Painting& p) {
    QImage image = patterned(QSize(640, 360), p.devicePixelRatio, p.format);
    QPainter painter(&image);
    placePainter(painter, p);
    const sansu::window::HeavyTextShape shape =
        sansu::window::heavyTextShape(painter, p.rect, p.flags, p.text);
    if (shape.clipToRect) {
        painter.setClipRect(p.rect, Qt::IntersectClip);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape.outline, p.pen);
    return image;
}

int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

Painting caption(int pixels) {
    Painting p;
    p.font = QFont(QString::fromUtf8(sansu::window::kGothicFace));
    p.font.setPixelSize(pixels);
    p.font.setBold(true);
    p.rect = QRect(20, 30, 560, 260);
    p.flags = kTopCentre;
    p.text = QStringLiteral("あれれ！ちがうよ");
    return p;
}

}  // namespace

Q_DECLARE_METATYPE(Painting)

class TestHeavyText : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { sansu::window::installFontSubstitutions(); }

    void laysOutAsDrawTextDoes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("flags");
        QTest::addRow("title, centred at the top") << QStringLiteral("ぴよまめ で おぼえる！") << 96
                                                   << true << QSize(1938, 130) << kTopCentre;
        QTest::addRow("button, centred both ways")
            << QStringLiteral("X") << 157 << false << QSize(156, 202) << kButton;
        QTest::addRow("two lines in a button")
            << QStringLiteral("すたーと ボタン") << 66 << false << QSize(300, 300) << kButton;
        QTest::addRow("line feeds, centred") << QStringLiteral("たすを\nおぼえる ひく\nmm") << 80
                                             << false << QSize(900, 400) << kTopCentre;
        QTest::addRow("a carriage return is a space")
            << QStringLiteral("たす\rひく") << 80 << false << QSize(900, 200) << kTopLeft;
        QTest::addRow("Japanese wrapped at the left")
            << QStringLiteral(
                   "ひとつ の りんご と ふたつ の みかん が あります。あわせて いくつ "
                   "ですか？")
            << 70 << false << QSize(700, 500) << kTopLeft;
        QTest::addRow("Latin words wrapped") << QStringLiteral("hello wonderful world of text")
                                             << 65 << true << QSize(500, 400) << kTopLeft;
        QTest::addRow("too long: clipped to the rect")
            << QStringLiteral("ながい ながい ぶんしょう が はいりきらない") << 70 << false
            << QSize(400, 100) << kTopLeft;
        QTest::addRow("too long for a button: centred on the lines that fit")
            << QStringLiteral("ながい ながい ぶんしょう が はいりきらない") << 70 << false
            << QSize(300, 180) << kButton;
        QTest::addRow("right and bottom")
            << QStringLiteral("みぎ\nよせ です") << 72 << false << QSize(600, 300)
            << static_cast<int>(Qt::AlignRight | Qt::AlignBottom | Qt::TextWordWrap);
    }

    // Edges a pixel out of place differ by most of the range; rounding in the outlines'
    // scaling moves a few edge pixels by a fraction of it.
    void laysOutAsDrawTextDoes() {
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(bool, italic);
        QFETCH(QSize, size);
        QFETCH(int, flags);
        QFont font(QString::fromUtf8(sansu::window::kGothicFace));
        font.setPixelSize(pixels);
        font.setItalic(italic);
        const QImage expected = drawn(font, size, flags, text, false);
        const QImage actual = drawn(font, size, flags, text, true);
        int inked = 0;
        int worst = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const int want = qGray(expected.pixel(x, y));
                inked += want > 128 ? 1 : 0;
                worst = std::max(worst, std::abs(want - qGray(actual.pixel(x, y))));
            }
        }
        QVERIFY2(inked > pixels * pixels / 20, "drawText drew next to nothing");
        QVERIFY2(worst <= 85, qPrintable(QStringLiteral("a pixel differs by %1").arg(worst)));
    }

    void keptCaptionIsTheFill_data() {
        QTest::addColumn<Painting>("painting");
        const auto row = [](const char* name, const Painting& p) { QTest::newRow(name) << p; };
        row("1x", caption(70));
        Painting p = caption(66);
        p.devicePixelRatio = 1.25;
        p.offset = QPointF(37, 11);
        row("1.25x, moved", p);
        p = caption(64);
        p.devicePixelRatio = 1.5;
        p.offset = QPointF(37, 11);  // half a device pixel across
        p.format = QImage::Format_ARGB32_Premultiplied;
        row("1.5x on half device pixels, with alpha", p);
        p = caption(40);
        p.devicePixelRatio = 2;
        p.pen = QColor(0x00, 0x00, 0xFF);
        p.flags = kTopLeft;
        p.text = QStringLiteral("ひとつ の りんご と ふたつ の みかん が あります。");
        row("2x, wrapped, coloured", p);
        p = caption(48);
        p.devicePixelRatio = 1.1;
        p.offset = QPointF(13, 7);
        row("1.1x", p);
        p = caption(157);
        p.font.setItalic(true);
        p.rect = QRect(0, 0, 600, 130);
        p.text = QStringLiteral("ぴよまめ で");
        row("title, cut at the rect", p);
        p = caption(90);
        p.clip = QRegion(0, 0, 640, 100) + QRegion(200, 100, 90, 200);
        row("a repaint of two rects", p);
        p.devicePixelRatio = 2;
        row("a repaint of two rects at 2x", p);
        p = caption(80);
        p.offset = QPointF(0.5, 0);
        row("off whole pixels: filled directly", p);
        p = caption(80);
        p.pen = QColor(0xFF, 0x00, 0x00, 0x80);
        row("translucent: filled directly", p);
    }

    // Drawn once it is filled; from the second time it is a kept image, which must lay
    // exactly the same pixels, each time.
    void keptCaptionIsTheFill() {
        QFETCH(Painting, painting);
        const QImage filled = painted(painting, nullptr);
        QVERIFY(differingPixels(filled, patterned(QSize(640, 360), painting.devicePixelRatio,
                                                  painting.format)) > 1000);
        sansu::window::HeavyTextCache cache(qsizetype{64} * 1024 * 1024);
        for (int time = 1; time <= 3; ++time) {
            const int differing = differingPixels(painted(painting, &cache), filled);
            QVERIFY2(differing == 0,
                     qPrintable(
                         QStringLiteral("painting %1: %2 pixels differ").arg(time).arg(differing)));
        }
    }

    void glyphByGlyphIsOneFill_data() {
        keptCaptionIsTheFill_data();
        Painting p = caption(96);
        p.font.setLetterSpacing(QFont::AbsoluteSpacing, -40);
        QTest::newRow("glyphs overlapping") << p;
        p.font.setLetterSpacing(QFont::AbsoluteSpacing, -22);
        QTest::newRow("glyphs touching at their edges") << p;
    }

    // Glyphs are filled apart where no pixel is shared; where one is, together.
    void glyphByGlyphIsOneFill() {
        QFETCH(Painting, painting);
        const int differing = differingPixels(painted(painting, nullptr), filledAtOnce(painting));
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
    }

    void whereDrawTextFillsOutlinesItIsTheSame_data() {
        QTest::addColumn<Painting>("painting");
        Painting p = caption(48);
        p.devicePixelRatio = 2;
        p.font.setItalic(true);
        p.text = QStringLiteral("ぴよまめ で おぼえる！");
        QTest::newRow("the title at 2x: bold made by the engine") << p;
        p = caption(48);
        p.devicePixelRatio = 2;
        p.rect = QRect(300, 100, 78, 82);
        p.flags = kButton;
        p.text = QStringLiteral("X");
        QTest::newRow("the exit button's X at 2x, centred both ways") << p;
        p = caption(41);
        p.devicePixelRatio = 1.6;
        p.offset = QPointF(13, 7);
        QTest::newRow("bold just above 64 device pixels, 1.6x, moved") << p;
        p = caption(33);
        p.font.setBold(false);
        p.devicePixelRatio = 2;
        p.flags = kTopLeft;
        p.rect = QRect(20, 30, 250, 150);
        p.text = QStringLiteral("ひとつ の りんご と ふたつ の みかん");
        QTest::newRow("regular at 2x, wrapped") << p;
        p = caption(72);
        p.font.setBold(false);
        p.flags = static_cast<int>(Qt::AlignRight | Qt::AlignBottom | Qt::TextWordWrap);
        QTest::newRow("regular at 1x, right and bottom") << p;
    }

    // Where the engine itself fills outlines and needs no bold made for it, the glyphs are
    // its own, where it puts them. At most a few edge pixels differ from drawText, and by a
    // few levels, from rounding in the outlines' sums; a glyph 1/64 pixel out of place
    // differs by more than twice that.
    void whereDrawTextFillsOutlinesItIsTheSame() {
        QFETCH(Painting, painting);
        QVERIFY(sansu::window::needsHeavyText(painting.font, painting.devicePixelRatio));
        const QImage expected = drawnByDrawText(painting);
        QVERIFY(differingPixels(expected, patterned(QSize(640, 360), painting.devicePixelRatio,
                                                    painting.format)) > 1000);
        const QImage actual = painted(painting, nullptr);
        int worst = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb want = expected.pixel(x, y);
                const QRgb got = actual.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(want) - qRed(got)),
                                  std::abs(qGreen(want) - qGreen(got)),
                                  std::abs(qBlue(want) - qBlue(got))});
            }
        }
        QVERIFY2(worst <= 3, qPrintable(QStringLiteral("%1 pixels differ, one by %2")
                                            .arg(differingPixels(actual, expected))
                                            .arg(worst)));
    }

    void changeIsNotStale_data() {
        QTest::addColumn<Painting>("changed");
        Painting p = caption(70);
        p.text = QStringLiteral("せいかい！");
        QTest::newRow("text") << p;
        p = caption(72);
        QTest::newRow("font size") << p;
        p = caption(70);
        p.font.setItalic(true);
        QTest::newRow("italic") << p;
        p = caption(70);
        p.pen = QColor(0xFF, 0xFF, 0x00);
        QTest::newRow("pen colour") << p;
        p = caption(70);
        p.rect.setWidth(300);
        QTest::newRow("rect size: wraps") << p;
        p = caption(70);
        p.rect.translate(3, 0);
        QTest::newRow("rect place") << p;
        p = caption(70);
        p.flags = kTopLeft;
        QTest::newRow("flags") << p;
        p = caption(70);
        p.devicePixelRatio = 2;
        QTest::newRow("device pixel ratio") << p;
        p = caption(70);
        p.offset = QPointF(5, 0);
        QTest::newRow("moved on its window") << p;
    }

    // A caption kept, then another that differs in one thing: the new one is drawn, not the kept.
    void changeIsNotStale() {
        QFETCH(Painting, changed);
        sansu::window::HeavyTextCache cache(qsizetype{64} * 1024 * 1024);
        const Painting before = caption(70);
        (void)painted(before, &cache);
        (void)painted(before, &cache);
        QCOMPARE(cache.images(), 1);
        for (int time = 1; time <= 2; ++time) {
            QCOMPARE(differingPixels(painted(changed, &cache), painted(changed, nullptr)), 0);
        }
        QCOMPARE(differingPixels(painted(before, &cache), painted(before, nullptr)), 0);
    }

    // The window drawn large, where the title, the exit button's X and the question are heavy:
    // its first painting fills them, the next two copy them, and all three look the same.
    void aLargeWindowLooksTheSameOnEveryPainting() {
        const QSize screen(3840, 2160);
        sansu::test::DrillFixture f(
            screen, 0, 3, sansu::test::DrillFixture::Painting::On,
            sansu::window::DesignScale(sansu::window::designScale(screen, true)));
        f.click(QStringLiteral("Command1"));
        QVERIFY(!sansu::test::controls::questionStrip(*f.form)->text().isEmpty());
        sansu::window::HeavyTextCache& cache = sansu::window::HeavyTextCache::shared();
        cache.clear();
        const QImage filled = f.form->grab().toImage();
        QCOMPARE(cache.images(), 0);
        for (int time = 2; time <= 3; ++time) {
            QCOMPARE(differingPixels(f.form->grab().toImage(), filled), 0);
        }
        QVERIFY(cache.images() >= 3);
    }

    // A hundred questions' captions, each painted twice: the kept images stay in the budget,
    // and the newest are still there and right.
    void keptImagesStayInTheirBudget() {
        constexpr qsizetype kBudget = qsizetype{2} * 1024 * 1024;
        sansu::window::HeavyTextCache cache(kBudget);
        Painting p = caption(80);
        for (int question = 1; question <= 100; ++question) {
            p.text = QStringLiteral("こたえは %1 だよ").arg(question);
            (void)painted(p, &cache);
            (void)painted(p, &cache);
            QVERIFY(cache.bytes() <= kBudget);
        }
        QVERIFY(cache.images() > 1);
        QCOMPARE(differingPixels(painted(p, &cache), painted(p, nullptr)), 0);
    }
};

QTEST_MAIN(TestHeavyText)
#include "test_heavy_text.moc"
