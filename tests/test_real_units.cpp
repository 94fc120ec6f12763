// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// One question of each unit category on a real X display with the hint revealed: the
// texts, unit captions and buttons are drawn, and the bar or the overlays of the
// question's own picture stand in the illustration frame. Each screenshot is saved.
#include <QTest>

#include "support/controls.h"
#include "support/illustration_pixels.h"
#include "support/real_window.h"

using namespace sansu::test::controls;

using sansu::test::designBack;
using sansu::test::designFore;
using sansu::test::kBar;
using sansu::test::onScreen;
using sansu::test::pixelsOf;
using sansu::test::RealWindow;

class TestRealUnits : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { SANSU_PREPARE_REAL_DISPLAY(); }

    void questionWithTheHintShown_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("bar");        // the bar on the question's ruler, if any
        QTest::addColumn<int>("barOrigin");      // its left end inside the ruler picture
        QTest::addColumn<int>("pixelsPerUnit");  // per centimetre or millimetre asked
        QTest::addColumn<QString>("overlay");    // a caption over the question's picture
        QTest::newRow("cm") << 50 << QStringLiteral("Label1(3)") << 4 << 15 << QString();
        QTest::newRow("litre") << 60 << QString() << 0 << 0 << QStringLiteral("Label7(3)");
        QTest::newRow("km") << 70 << QString() << 0 << 0 << QStringLiteral("Label13");
        QTest::newRow("kg") << 80 << QString() << 0 << 0 << QString();
        QTest::newRow("mm decimal") << 90 << QStringLiteral("Label1(4)") << 30 << 6 << QString();
    }
    void questionWithTheHintShown() {
        QFETCH(int, count);
        QFETCH(QString, bar);
        QFETCH(int, barOrigin);
        QFETCH(int, pixelsPerUnit);
        QFETCH(QString, overlay);

        RealWindow window;
        QVERIFY(window.showExposed());
        auto& form = window.form;
        auto& run = window.run;
        run.state().questionCount = count;
        QTest::mouseClick(startButton(form), Qt::LeftButton);
        QTest::mouseClick(hintLine(form), Qt::LeftButton);
        QCOMPARE(form.hintShown(), 1);
        QTest::qWait(200);
        const QImage shot = sansu::test::grabScreen();
        sansu::test::saveScreenshot(
            shot, QStringLiteral("units-") + QString::fromUtf8(QTest::currentDataTag())
                                                 .replace(QLatin1Char(' '), QLatin1Char('-')));

        // Texts are drawn in their fore colours: the question, the revealed hint, the units.
        QVERIFY(pixelsOf(shot, onScreen(questionStrip(form)),
                         designFore(QStringLiteral("Label2"))) > 20);
        QVERIFY(pixelsOf(shot, onScreen(hintLine(form)), sansu::test::kHintShown) > 20);
        for (int i = 0; i < 3; ++i) {
            const QWidget* unit = unitCaption(form, i);
            QVERIFY(pixelsOf(shot, onScreen(unit), designFore(unit->objectName())) > 5);
            const QWidget* answer = answerButton(form, i);
            const QRect button = onScreen(answer);
            QVERIFY(pixelsOf(shot, button, designBack(answer->objectName())) > button.width() * 10);
            QVERIFY(pixelsOf(shot, button.adjusted(4, 4, -4, -4), Qt::black) > 5);
        }

        const QRect frame = onScreen(illustrationFrame(form));
        if (!bar.isEmpty()) {
            // A bar for v units covers from its origin to the mark for v, and no further.
            const auto& s = run.state();
            const int units = count == 50 && s.direction == 1 ? s.operandA : s.expectedAnswer;
            const QWidget* label = form.control(bar);
            const QPoint ruler = label->parentWidget()->mapToGlobal(QPoint(0, 0));
            QVERIFY(frame.contains(ruler));
            const int y = ruler.y() + label->y() + 4;
            const int last = ruler.x() + barOrigin + pixelsPerUnit * units - 1;
            QCOMPARE(shot.pixelColor(ruler.x() + barOrigin, y), kBar);
            QCOMPARE(shot.pixelColor(last, y), kBar);
            QVERIFY(shot.pixelColor(last + 1, y) != kBar);
            QVERIFY(shot.pixelColor(ruler.x() + barOrigin - 1, y) != kBar);
        } else if (!overlay.isEmpty()) {
            const QRect caption = onScreen(form.control(overlay)).intersected(frame);
            QVERIFY(!caption.isEmpty());
            // In its own colour.
            QVERIFY(pixelsOf(shot, caption, designFore(overlay)) > 5);
        } else {
            // No picture of its own: the frame stays empty.
            QCOMPARE(pixelsOf(shot, frame, sansu::test::kFrame), frame.width() * frame.height());
        }
    }
};

QTEST_MAIN(TestRealUnits)
#include "test_real_units.moc"
