// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// A large label given a new text repaints only where its old and new text lie. On screen that
// must leave nothing of the old text: what a new text leaves is what a repaint of the whole
// label shows, at the design's size and drawn large, where captions are heavy; the small
// labels, repainted whole, are rows too.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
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
        // The label's top left at the screen's, the window as large as the screen.
        const QPoint onForm = shown->mapTo(&form, QPoint());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        form.resize(onForm.x() + screen.width(), onForm.y() + screen.height());
        form.move(-onForm);
        form.show();
        form.raise();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        write(form, which, before);
        QTest::qWait(100);
        const QRect area = QRect(shown->mapToGlobal(QPoint()), shown->size()) & screen;
        const QImage old = sansu::test::grabScreen(area);

        write(form, which, after);
        QTest::qWait(100);
        const QImage left = sansu::test::grabScreen(area);
        shown->repaint();
        QTest::qWait(100);
        const QImage whole = sansu::test::grabScreen(area);
        form.hide();

        QVERIFY2(differingPixels(old, whole) > 0, "the new text looks like the old");
        const int differing = differingPixels(left, whole);
        if (differing != 0) {
            sansu::test::saveScreenshot(left, QStringLiteral("repaint-left"));
            sansu::test::saveScreenshot(whole, QStringLiteral("repaint-whole"));
        }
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
        const QPoint onForm = button->mapTo(&form, QPoint());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        form.resize(onForm.x() + screen.width(), onForm.y() + screen.height());
        form.move(-onForm);
        form.show();
        form.raise();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::qWait(100);
        const QRect area = QRect(button->mapToGlobal(QPoint()), button->size()) & screen;
        const QImage enabled = sansu::test::grabScreen(area);

        form.setAnswerButtonsEnabled(false);
        QTest::qWait(100);
        const QImage left = sansu::test::grabScreen(area);
        button->repaint();
        QTest::qWait(100);
        const QImage whole = sansu::test::grabScreen(area);
        form.hide();

        QVERIFY2(differingPixels(enabled, whole) > 0, "a disabled caption looks enabled");
        const int differing = differingPixels(left, whole);
        if (differing != 0) {
            sansu::test::saveScreenshot(left, QStringLiteral("disabled-left"));
            sansu::test::saveScreenshot(whole, QStringLiteral("disabled-whole"));
        }
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
    }
};

QTEST_MAIN(TestRealRepaints)
#include "test_real_repaints.moc"
