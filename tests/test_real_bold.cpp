// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// Bold captions keep their weight when the design is drawn larger. The design's Japanese face
// has no bold, and the font engine makes one up only below 64 pixels; above that the window
// must not fall back to regular. Measured on screen as each caption's ink per square of its
// font's size, which does not change with the scale when the weight does not.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "platform/virtual_platform.h"
#include "support/controls.h"
#include "support/real_window.h"

using namespace sansu::test::controls;
using sansu::window::DesignScale;
using sansu::window::Form1;

namespace {

struct Caption {
    QWidget* widget = nullptr;
    QRect box;  // where its text is laid out, in widget coordinates
    int flags = 0;
    QColor fore;
};

// The captions of the rows: the title (bold italic), the exit button's X, the bond diagram's
// whole, and the subtitle under the title, which is not bold and must not become so.
Caption caption(const Form1& form, const QString& which) {
    if (which == QLatin1String("exit X")) {
        QWidget* b = exitButton(form);
        return {b, b->rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap,
                b->palette().color(QPalette::ButtonText)};
    }
    if (which == QLatin1String("answer button")) {
        QWidget* b = answerButton(form, 0);
        return {b, b->rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap,
                b->palette().color(QPalette::ButtonText)};
    }
    sansu::window::DesignLabel* l =
        which == QLatin1String("question strip") ? questionStrip(form)
        : which == QLatin1String("title")        ? label(form, QStringLiteral("Label11(0)"))
        : which == QLatin1String("subtitle")     ? label(form, QStringLiteral("Label11(1)"))
                                                 : bondBox(form, 0);
    return {l, l->contentsRect(), static_cast<int>(l->alignment()) | Qt::TextWordWrap,
            l->foreColour()};
}

QString textOf(const QWidget* widget) {
    if (const auto* l = qobject_cast<const QLabel*>(widget)) {
        return l->text();
    }
    return qobject_cast<const QAbstractButton*>(widget)->text();
}

// The most common colour of `image`: the back the caption is drawn on.
QRgb backOf(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// How far each pixel has gone from the back towards the fore colour, summed over the pixels
// that blend the two: a neighbour's border drawn across the text box is no ink of its.
double inkOf(const QImage& image, const QColor& fore) {
    const QColor back = QColor::fromRgb(backOf(image));
    const std::array<double, 3> towards{fore.redF() - back.redF(), fore.greenF() - back.greenF(),
                                        fore.blueF() - back.blueF()};
    const double span = towards[0] * towards[0] + towards[1] * towards[1] + towards[2] * towards[2];
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            const std::array<double, 3> away{p.redF() - back.redF(), p.greenF() - back.greenF(),
                                             p.blueF() - back.blueF()};
            const double along = away[0] * towards[0] + away[1] * towards[1] + away[2] * towards[2];
            const double off =
                away[0] * away[0] + away[1] * away[1] + away[2] * away[2] - along * along / span;
            if (off < 0.02) {
                ink += std::clamp(along / span, 0.0, 1.0);
            }
        }
    }
    return ink;
}

}  // namespace

class TestRealBold : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { SANSU_PREPARE_REAL_DISPLAY(); }

    void boldKeepsItsWeightWhenDrawnLarger_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<double>("scale");
        for (const char* which : {"title", "exit X", "bond box", "subtitle"}) {
            for (const double scale : {2.0, 3.275}) {
                QTest::addRow("%s at %g", which, scale) << QString::fromLatin1(which) << scale;
            }
        }
        // As designed, on the screen as it is: on a scaled desktop the small bold captions.
        for (const char* which : {"question strip", "answer button"}) {
            QTest::addRow("%s as designed", which) << QString::fromLatin1(which) << 1.0;
        }
    }

    // The ink at each scale is within 5% of the ink as designed, drawn into an image of the
    // design's own pixels; the regular face the engine falls back to at the large size has
    // about a third less.
    void boldKeepsItsWeightWhenDrawnLarger() {
        QFETCH(QString, which);
        QFETCH(double, scale);
        const double designed = renderedInkPerEm(which);
        const double scaled = inkPerEm(which, scale);
        QVERIFY2(designed > 0.05, "the caption as designed was not shown, or drew no ink");
        QVERIFY2(std::abs(scaled / designed - 1) <= 0.05,
                 qPrintable(QStringLiteral("ink %1 as designed, %2 at %3 (%4%)")
                                .arg(designed, 0, 'f', 4)
                                .arg(scaled, 0, 'f', 4)
                                .arg(scale)
                                .arg(100 * (scaled / designed - 1), 0, 'f', 1)));
    }

  private:
    // The window drawn at `scale`, made once; the bond diagram shows a number.
    Form1& formAt(double scale) {
        std::unique_ptr<Form1>& form = forms_[scale];
        if (!form) {
            form = std::make_unique<Form1>(platform_, DesignScale(scale));
            form->setBondBox(sansu::window::BondBox::Whole, QStringLiteral("10"));
            form->showBondDiagram(true);
            form->setQuestion(QStringLiteral("アメ が 5 コ あります。"));
            form->setAnswerCaption(0, QStringLiteral("30"));
            form->showAnswerButtons(true);
        }
        return *form;
    }

    // The ink of one caption on screen over its font's size squared, in device pixels. The
    // window is cut to end just past the text and moved so that the text lies on the monitor,
    // then shown alone.
    double inkPerEm(const QString& which, double scale) {
        Form1& form = formAt(scale);
        const Caption c = caption(form, which);
        const QFontMetrics metrics(c.widget->font());
        // Room round the laid-out lines for the slant and the bold's growth.
        const int room = metrics.height() / 4;
        const QRect text = metrics.boundingRect(c.box, c.flags, textOf(c.widget))
                               .adjusted(-room, -room, room, room)
                               .intersected(c.box);
        const QPoint onForm = c.widget->mapTo(&form, text.topLeft());
        form.resize(onForm.x() + text.width() + 16, onForm.y() + text.height() + 16);
        form.move(QPoint(16, 16) - onForm);
        form.show();
        form.raise();
        if (!QTest::qWaitForWindowExposed(&form)) {
            return 0;
        }
        QTest::qWait(100);
        const QRect logical(c.widget->mapToGlobal(text.topLeft()), text.size());
        QScreen* screen = QGuiApplication::primaryScreen();
        const QImage shot = sansu::test::grabScreen(logical);
        form.hide();
        sansu::test::saveScreenshot(shot, QStringLiteral("bold-%1-%2-dpr%3")
                                              .arg(QString(which).replace(QChar(u' '), QChar(u'-')))
                                              .arg(scale)
                                              .arg(screen->devicePixelRatio()));
        const double em = c.widget->font().pixelSize() * screen->devicePixelRatio();
        return inkOf(shot, c.fore) / (em * em);
    }

    // The same caption as designed, drawn into an image of one pixel per design pixel.
    double renderedInkPerEm(const QString& which) {
        Form1& form = formAt(1.0);
        const Caption c = caption(form, which);
        QImage image(c.widget->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        c.widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const QImage text = image.copy(c.box);
        const double em = c.widget->font().pixelSize();
        return inkOf(text, c.fore) / (em * em);
    }

    sansu::platform::VirtualPlatform platform_;
    std::map<double, std::unique_ptr<Form1>> forms_;
};

QTEST_MAIN(TestRealBold)
#include "test_real_bold.moc"
