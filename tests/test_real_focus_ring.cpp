// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The focus ring on the real window on a real display, keys and clicks through the X server:
// it appears with the first key, stands out on the yellow formula buttons, the pink answer
// buttons and the pale blue hint box with its green text, and a click takes it away again
// without a trace. Screenshots are saved for a look.
#include <QTest>
#include <memory>

#include "support/controls.h"
#include "support/drill_process.h"
#include "support/real_window.h"

using namespace sansu::test::controls;

using sansu::test::designBack;
using sansu::test::grabScreen;
using sansu::test::RealWindow;
using sansu::test::runTool;

namespace {

const QColor kRing(0, 0, 0);
constexpr int kRingPixels = 3;

bool key(const QString& name) {
    return runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), name}).has_value();
}

bool clickAt(QPoint pixel) {
    return runTool(
               QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(pixel.x()),
                QString::number(pixel.y()), QStringLiteral("click"), QStringLiteral("1")})
        .has_value();
}

// Pixels of the band along the edges of `box` in `shot` that are not the ring's colour.
int bandPixelsOff(const QImage& shot, const QRect& box) {
    const QRect inner = box.adjusted(kRingPixels, kRingPixels, -kRingPixels, -kRingPixels);
    int off = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            off += !inner.contains(x, y) && shot.pixelColor(x, y) != kRing ? 1 : 0;
        }
    }
    return off;
}

}  // namespace

class TestRealFocusRing : public QObject {
    Q_OBJECT

    [[nodiscard]] QRect boxOf(const QString& name) const {
        return sansu::test::onScreen(window_->form.control(name));
    }
    // Waits for the ring along the edges of `name`, then looks at the whole screen.
    [[nodiscard]] QImage ringedShot(const QString& name) const {
        const QRect box = boxOf(name);
        const QRect inShot(QPoint(0, 0), box.size());
        if (!QTest::qWaitFor([&] { return bandPixelsOff(grabScreen(box), inShot) == 0; }, 5000)) {
            return {};
        }
        return grabScreen();
    }

    // The ring on `name`, its band all black, and the face just inside it still `face`.
    void checkRing(const QImage& shot, const QString& name, const QColor& face) {
        QVERIFY2(!shot.isNull(), qPrintable(name + " never showed the ring"));
        const QRect box = boxOf(name);
        QCOMPARE(bandPixelsOff(shot, box), 0);
        const QPoint inside = box.topLeft() + QPoint(kRingPixels + 2, box.height() / 2);
        QCOMPARE(shot.pixelColor(inside), face);
    }

  private slots:
    void initTestCase() {
        SANSU_PREPARE_REAL_DISPLAY();
        QVERIFY2(runTool(QStringLiteral("xdotool"), {QStringLiteral("version")}), "needs xdotool");
        window_ = std::make_unique<RealWindow>();
        QVERIFY(window_->showExposed());
        window_->run.state().questionCount = 30;  // the first story problem comes first
        QTest::qWait(300);
    }

    void aKeyShowsTheRingAndAClickTakesItAwayWithoutATrace() {
        const QImage untouched = grabScreen();
        QVERIFY(key(QStringLiteral("5")));  // a key that does nothing else
        const QImage ringed = ringedShot(QStringLiteral("Command1"));
        QVERIFY2(!ringed.isNull(), "no ring on the start button after a key");
        // Nothing but the band changed.
        const QRect box = boxOf(QStringLiteral("Command1"));
        const QRect inner = box.adjusted(kRingPixels, kRingPixels, -kRingPixels, -kRingPixels);
        int changedElsewhere = 0;
        for (int y = 0; y < ringed.height(); ++y) {
            for (int x = 0; x < ringed.width(); ++x) {
                const bool band = box.contains(x, y) && !inner.contains(x, y);
                changedElsewhere += !band && ringed.pixel(x, y) != untouched.pixel(x, y) ? 1 : 0;
            }
        }
        QCOMPARE(changedElsewhere, 0);
        sansu::test::saveScreenshot(ringed, QStringLiteral("ring-on-start"));

        // The band across the top takes no clicks.
        QVERIFY(clickAt(sansu::test::onScreen(band(window_->form)).topLeft() + QPoint(4, 4)));
        QVERIFY(QTest::qWaitFor([&] { return grabScreen() == untouched; }, 3000));
    }

    void onAYellowFormulaButton() {
        QVERIFY(key(QStringLiteral("space")));  // start: the story's formulas
        const QImage shot = ringedShot(QStringLiteral("Command4(0)"));
        sansu::test::saveScreenshot(shot, QStringLiteral("ring-on-formula"));
        checkRing(shot, QStringLiteral("Command4(0)"), designBack(QStringLiteral("Command4(0)")));
    }

    void onAPinkAnswerButton() {
        for (int i = 0; i < window_->run.state().correctFormula; ++i) {
            QVERIFY(key(QStringLiteral("Down")));
        }
        QVERIFY(key(QStringLiteral("Return")));  // the reveal, then the answers
        QTRY_VERIFY_WITH_TIMEOUT(answerButton(window_->form, 0)->isVisible(), 5000);
        const QImage shot = ringedShot(QStringLiteral("Command3(0)"));
        sansu::test::saveScreenshot(shot, QStringLiteral("ring-on-answer"));
        checkRing(shot, QStringLiteral("Command3(0)"), designBack(QStringLiteral("Command3(0)")));
    }

    void onTheGreenHint() {
        QVERIFY(key(QStringLiteral("Up")));  // past the disabled formulas to the exit button
        QVERIFY(key(QStringLiteral("Up")));  // and the hint line before it
        QVERIFY(key(QStringLiteral("space")));
        QTRY_COMPARE(window_->form.hintShown(), 1);
        const QImage shot = ringedShot(QStringLiteral("Label8"));
        sansu::test::saveScreenshot(shot, QStringLiteral("ring-on-hint"));
        // The ring lies on the frame the hint line shows in, its text untouched inside.
        checkRing(shot, QStringLiteral("Label8"), designBack(QStringLiteral("Label8")));
        const QRect text = boxOf(QStringLiteral("Label3"));
        QVERIFY(sansu::test::pixelsOf(shot, text, sansu::test::kHintShown) > 100);
    }

  private:
    std::unique_ptr<RealWindow> window_;
};

QTEST_MAIN(TestRealFocusRing)
#include "test_real_focus_ring.moc"
