// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// A large label given a new text repaints only where its old and new text lie. On screen that
// must leave nothing of the old text: what a new text leaves is what a repaint of the whole
// label shows, at the design's size and drawn large, where captions are heavy; the small
// labels, repainted whole, are rows too.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/virtual_platform.h"
#include "support/controls.h"
#include "support/real_window.h"

using namespace sansu::test::controls;
using sansu::window::DesignScale;
using sansu::window::Form1;

namespace {

int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return -1;
    }
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

void write(Form1& form, const QString& which, const QString& text) {
    if (which == QLatin1String("question strip")) {
        form.setQuestion(text);
    } else if (which == QLatin1String("bond box")) {
        form.setBondBox(sansu::window::BondBox::Whole, text);
    } else {
        form.setUnitCaptions(text);
    }
}

QWidget* labelOf(const Form1& form, const QString& which) {
    if (which == QLatin1String("question strip")) {
        return questionStrip(form);
    }
    return which == QLatin1String("bond box") ? bondBox(form, 0)
                                              : label(form, QStringLiteral("Label5(0)"));
}

// Shows the window as large as the screen with `control`'s top left at the screen's, and
// returns where the control lies on screen.
QRect showWithControlAtScreenOrigin(Form1& form, const QWidget& control) {
    const QPoint onForm = control.mapTo(&form, QPoint());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    form.resize(onForm.x() + screen.width(), onForm.y() + screen.height());
    form.move(-onForm);
    form.show();
    form.raise();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return {};
    }
    return QRect(control.mapToGlobal(QPoint()), control.size()) & screen;
}

// What `area` shows once `change` is painted, and what a repaint of `control` whole shows.
struct Painted {
    QImage left;
    QImage whole;
};

Painted afterChangeAndWhole(QWidget& control, const QRect& area,
                            const std::function<void()>& change) {
    change();
    QTest::qWait(100);
    Painted painted{sansu::test::grabScreen(area), {}};
    control.repaint();
    QTest::qWait(100);
    painted.whole = sansu::test::grabScreen(area);
    return painted;
}

// Pixels left differing from a whole repaint; both images are saved as `name` when any do.
int differingFromWhole(const Painted& painted, const QString& name) {
    const int differing = differingPixels(painted.left, painted.whole);
    if (differing != 0) {
        sansu::test::saveScreenshot(painted.left, name + QStringLiteral("-left"));
        sansu::test::saveScreenshot(painted.whole, name + QStringLiteral("-whole"));
    }
    return differing;
}

}  // namespace

class TestRealRepaints : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { SANSU_PREPARE_REAL_DISPLAY(); }

    void aNewTextLeavesNothingOfTheOld_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QString story = QStringLiteral(
            "アメ が 5 コ あります。\rまた 2 コ　もらう　なんこ に なるかな。\r\rしき は "
            "どれかな。");
        const QString verdict = QStringLiteral("せいかい！");
        for (const double scale : {1.0, 3.275}) {
            QTest::addRow("question strip at %g: a story, then a verdict", scale)
                << QStringLiteral("question strip") << scale << story << verdict;
            QTest::addRow("question strip at %g: a verdict, then a story", scale)
                << QStringLiteral("question strip") << scale << verdict << story;
            QTest::addRow("question strip at %g: emptied", scale)
                << QStringLiteral("question strip") << scale << story << QString();
            QTest::addRow("bond box at %g: two digits, then one", scale)
                << QStringLiteral("bond box") << scale << QStringLiteral("18")
                << QStringLiteral("7");
            QTest::addRow("unit captions at %g", scale)
                << QStringLiteral("unit captions") << scale << QStringLiteral("デシリットル")
                << QStringLiteral("cm");
        }
    }

    void aNewTextLeavesNothingOfTheOld() {
        QFETCH(QString, which);
        QFETCH(double, scale);
        QFETCH(QString, before);
        QFETCH(QString, after);
        sansu::platform::VirtualPlatform platform;
        Form1 form(platform, DesignScale(scale));
        form.showBondDiagram(true);
        // Written while hidden: the label does not know where that text lies.
        write(form, which, QStringLiteral("ー"));
        QWidget* shown = labelOf(form, which);
        const QRect area = showWithControlAtScreenOrigin(form, *shown);
        QVERIFY(!area.isEmpty());
        write(form, which, before);
        QTest::qWait(100);
        const QImage old = sansu::test::grabScreen(area);

        const Painted painted =
            afterChangeAndWhole(*shown, area, [&] { write(form, which, after); });
        form.hide();

        QVERIFY2(differingPixels(old, painted.whole) > 0, "the new text looks like the old");
        const int differing = differingFromWhole(painted, QStringLiteral("repaint"));
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
    }

    // A disabled answer button repaints only its caption: nothing of the enabled caption may
    // be left, whatever its length, drawn small or large.
    void aDisabledButtonLeavesNothingOfItsEnabledCaption_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("caption");
        for (const double scale : {1.0, 3.275}) {
            QTest::addRow("one digit at %g", scale) << scale << QStringLiteral("7");
            QTest::addRow("three digits at %g", scale) << scale << QStringLiteral("100");
            QTest::addRow("a decimal at %g", scale) << scale << QStringLiteral("4.5");
        }
    }

    void aDisabledButtonLeavesNothingOfItsEnabledCaption() {
        QFETCH(double, scale);
        QFETCH(QString, caption);
        sansu::platform::VirtualPlatform platform;
        Form1 form(platform, DesignScale(scale));
        form.setAnswerCaption(0, caption);
        form.showAnswerButtons(true);
        QWidget* button = answerButton(form, 0);
        const QRect area = showWithControlAtScreenOrigin(form, *button);
        QVERIFY(!area.isEmpty());
        QTest::qWait(100);
        const QImage enabled = sansu::test::grabScreen(area);

        const Painted painted =
            afterChangeAndWhole(*button, area, [&] { form.setAnswerButtonsEnabled(false); });
        form.hide();

        QVERIFY2(differingPixels(enabled, painted.whole) > 0, "a disabled caption looks enabled");
        const int differing = differingFromWhole(painted, QStringLiteral("disabled"));
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
    }
};

QTEST_MAIN(TestRealRepaints)
#include "test_real_repaints.moc"
