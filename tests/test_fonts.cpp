// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The design's fonts are made from the installed families found once for its two faces. They
// must draw exactly what the design faces drew through the font substitutions: the same face,
// size and style, the same pixels. Run with the Japanese fonts installed and again on a desk
// with Latin fonts only, and with IPA P Gothic as the only Japanese face (FONTCONFIG_FILE),
// where the toolkit's own fallback and a later stand-in decide.
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

#include "window/design_table.h"
#include "window/fonts.h"

using sansu::window::DesignScale;
using sansu::window::FontDesign;

namespace {

// The design face as such; the toolkit resolves it through the substitutions.
QFont throughSubstitution(const FontDesign& design, DesignScale scale) {
    QFont font(QString::fromUtf8(design.face));
    font.setPixelSize(
        std::max(1, scale.notAbove(sansu::window::fontPixelSize(design.centipoints))));
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}

// Every text of the design, and the kinds of text the drill writes into it.
QString sampleText() {
    QString text = QStringLiteral(
        "0123456789 せいかい！ つぎも がんばろう。 あれれ！ちがうよ　こたえは だよ "
        "りんごを もらいました。ぜんぶで いくつ？ 問題 見 大きい数 ｃｍ ｍｍ ｄｌ ｋｍ ｋｇ "
        "センチ ミリ リットル 小数 ① + - = ⇔ ← →");
    for (const auto& c : sansu::window::form1Design()) {
        text += c.text;
    }
    return text;
}

QImage drawn(const QFont& font, const QString& text) {
    QImage image(1600, 4 * QFontMetrics(font).height(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::TextWordWrap, text);
    return image;
}

}  // namespace

class TestFonts : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        sansu::window::installFontSubstitutions();
        sansu::window::settleDesignFaces();
    }

    void designFontsDrawAsTheDesignFaces_data() {
        QTest::addColumn<int>("centipoints");
        QTest::addColumn<bool>("mincho");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<double>("scale");
        QSet<QString> seen;
        for (const auto& c : sansu::window::form1Design()) {
            if (!c.font) {
                continue;
            }
            const FontDesign& d = *c.font;
            const bool mincho = std::string_view(d.face) == sansu::window::kMinchoFace;
            for (const double scale : {1.0, 0.818, 3.275}) {
                const QString row = QStringLiteral("%1 %2%3%4 at %5")
                                        .arg(mincho ? "mincho" : "gothic")
                                        .arg(d.centipoints)
                                        .arg(d.bold ? " bold" : "")
                                        .arg(d.italic ? " italic" : "")
                                        .arg(scale);
                if (!seen.contains(row)) {
                    seen.insert(row);
                    QTest::newRow(qPrintable(row))
                        << d.centipoints << mincho << d.bold << d.italic << scale;
                }
            }
        }
    }
    void designFontsDrawAsTheDesignFaces() {
        QFETCH(int, centipoints);
        QFETCH(bool, mincho);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(double, scale);
        const FontDesign design{mincho ? sansu::window::kMinchoFace : sansu::window::kGothicFace,
                                centipoints, bold, italic};
        const QFont made = sansu::window::designFont(design, DesignScale(scale));
        const QFont before = throughSubstitution(design, DesignScale(scale));
        const QFontInfo madeInfo(made);
        const QFontInfo beforeInfo(before);
        QCOMPARE(madeInfo.family(), beforeInfo.family());
        QCOMPARE(madeInfo.pixelSize(), beforeInfo.pixelSize());
        QCOMPARE(madeInfo.bold(), beforeInfo.bold());
        QCOMPARE(madeInfo.italic(), beforeInfo.italic());
        QCOMPARE(QFontMetrics(made).height(), QFontMetrics(before).height());
        QVERIFY(drawn(made, sampleText()) == drawn(before, sampleText()));
    }

    void theWindowFontDrawsAsTheDesignFace() {
        QFont before(QString::fromUtf8(sansu::window::kGothicFace));
        before.setPixelSize(11);
        const QFont made = sansu::window::defaultWindowFont();
        QCOMPARE(QFontInfo(made).family(), QFontInfo(before).family());
        QVERIFY(drawn(made, sampleText()) == drawn(before, sampleText()));
    }
};

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
