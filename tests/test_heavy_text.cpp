// Large bold drawn from outlines lays its text out exactly as QPainter::drawText does. In a
// regular face the two draw the same glyphs the same way (both fill outlines at these sizes),
// so any difference is a line, a break or an offset in the wrong place.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "window/design_table.h"
#include "window/fonts.h"
#include "window/heavy_text.h"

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

}  // namespace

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
};

QTEST_MAIN(TestHeavyText)
#include "test_heavy_text.moc"
