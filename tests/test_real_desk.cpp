// The drill on one desk: a real X display of some size, with one or more RandR monitors
// and the toolkit's scale factor as the desktop sets it. tests/desks/run_desk.sh makes the
// desk; CTest runs this once per row of its table of desks.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <memory>

#include "app/drill_setup.h"
#include "drill/run_controller.h"
#include "platform/virtual_platform.h"
#include "support/controls.h"
#include "support/illustration_pixels.h"
#include "support/real_window.h"
#include "support/server_pointer.h"

using namespace sansu::test::controls;

namespace {

// The primary monitor's pixels as the screen shows them, device pixels.
struct Shot {
    QImage image;
    QRect monitor;  // logical, as the window sees it
    double ratio = 1.0;

    [[nodiscard]] QRect device(const QRect& logical) const {
        const QRectF r = QRectF(logical.translated(-monitor.topLeft()));
        return QRectF(r.topLeft() * ratio, r.size() * ratio).toAlignedRect();
    }
};

Shot shoot(const QString& name) {
    QScreen* screen = QGuiApplication::primaryScreen();
    Shot shot{screen->grabWindow(0).toImage(), screen->geometry(), screen->devicePixelRatio()};
    sansu::test::saveScreenshot(shot.image, name);
    return shot;
}

QString deskName() {
    const QString name = qEnvironmentVariable("SANSU_DESK");
    return name.isEmpty() ? QStringLiteral("desk") : name;
}

}  // namespace

class TestRealDesk : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        SANSU_PREPARE_REAL_DISPLAY();
        const QStringList arguments =
            qEnvironmentVariableIsSet("SANSU_DESK_FIT")
                ? QStringList{QString(), QString::fromLatin1(sansu::app::kFitOption)}
                : QStringList{};
        monitor_ = QGuiApplication::primaryScreen()->geometry();
        const sansu::window::DesignScale scale = sansu::app::designScaleFor(monitor_, arguments);
        scale_ = scale.factor();
        form_ = std::make_unique<sansu::window::Form1>(platform_, scale);
        run_ = std::make_unique<sansu::drill::RunController>(*form_, platform_);
        run_->Load(monitor_);
        form_->showFullScreenOnItsMonitor();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QTest::qWait(200);
    }

    void windowCoversThePrimaryMonitorAndNoOther() {
        QCOMPARE(form_->geometry(), monitor_);
        QCOMPARE(form_->windowHandle()->screen(), QGuiApplication::primaryScreen());
        for (const QScreen* other : QGuiApplication::screens()) {
            if (other != QGuiApplication::primaryScreen()) {
                QVERIFY(!other->geometry().intersects(form_->geometry()));
            }
        }
    }

    // A centimetre question with its hint and ruler shown: every control a child uses lies
    // wholly on the monitor, the work panel shows its border on all four sides, and the
    // ruler's bar ends on the mark of its number.
    void everythingTheChildUsesIsOnTheMonitor() {
        run_->state().questionCount = 50;
        QTest::mouseClick(startButton(*form_), Qt::LeftButton);
        QTest::mouseClick(hintLine(*form_), Qt::LeftButton);
        QCOMPARE(form_->hintShown(), 1);
        QTest::qWait(200);
        const Shot shot = shoot(QStringLiteral("desk-%1").arg(deskName()));

        QVERIFY(monitor_.contains(sansu::test::onScreen(exitButton(*form_))));
        for (int i = 0; i < sansu::window::kChoices; ++i) {
            QVERIFY(answerButton(*form_, i)->isVisible());
            QVERIFY2(monitor_.contains(sansu::test::onScreen(answerButton(*form_, i))),
                     qPrintable(QStringLiteral("answer button %1").arg(i)));
            QVERIFY(monitor_.contains(sansu::test::onScreen(unitCaption(*form_, i))));
        }
        const QRect frame = sansu::test::onScreen(illustrationFrame(*form_));
        QVERIFY(monitor_.contains(frame));
        QVERIFY(monitor_.contains(sansu::test::onScreen(progressCell(*form_, 50))));
        QVERIFY(monitor_.contains(sansu::test::onScreen(progressCell(*form_, 100))));

        // The work panel's border: dark ink within a device pixel or two of each edge.
        const QRect panel = shot.device(sansu::test::onScreen(workPanel(*form_)));
        QVERIFY(shot.image.rect().contains(panel));
        const auto darkNear = [&shot](QPoint p, QPoint step) {
            for (int d = -2; d <= 2; ++d) {
                const QPoint q = p + step * d;
                if (shot.image.rect().contains(q) && sansu::test::dark(shot.image.pixelColor(q))) {
                    return true;
                }
            }
            return false;
        };
        const QPoint mid = panel.center();
        QVERIFY2(darkNear({panel.left(), mid.y()}, {1, 0}), "left border");
        QVERIFY2(darkNear({panel.right(), mid.y()}, {1, 0}), "right border");
        QVERIFY2(darkNear({mid.x(), panel.top()}, {0, 1}), "top border");
        QVERIFY2(darkNear({mid.x(), panel.bottom()}, {0, 1}), "bottom border");

        // The bar for v centimetres ends on mark v: where its blue ends, the ruler's mark
        // runs on below it, and half a centimetre further on there is no mark. Scaled, a
        // mark is drawn smoothly over two device pixels, so ink is anything well darker
        // than the ruler's light blue.
        const auto inkNear = [&shot](QPoint p) {
            for (int d = -1; d <= 1; ++d) {
                if (qGray(shot.image.pixelColor(p + QPoint(d, 0)).rgb()) < 190) {
                    return true;
                }
            }
            return false;
        };
        const auto& s = run_->state();
        const int centimetres = s.direction == 1 ? s.operandA : s.expectedAnswer;
        const QRect bar =
            shot.device(sansu::test::onScreen(rulerBar(*form_, sansu::window::Ruler::Centimetre)));
        QVERIFY(shot.device(frame).contains(bar));
        const int row = bar.center().y();
        int end = bar.left();
        while (shot.image.pixelColor(end + 1, row) == sansu::test::kBar) {
            ++end;
        }
        const double cm = 15 * (bar.width() / (15.0 * centimetres));  // device pixels
        QVERIFY2(
            std::abs(end + 1 - bar.left() - centimetres * cm) <= 1.5,
            qPrintable(
                QStringLiteral("bar %1 px for %2 cm").arg(end + 1 - bar.left()).arg(centimetres)));
        const int below = bar.bottom() + static_cast<int>(std::ceil(2 * shot.ratio)) + 1;
        QVERIFY2(inkNear({end, below}), "no mark under the bar's end");
        QVERIFY2(!inkNear({end + static_cast<int>(cm / 2), below}), "a mark half a centimetre on");
    }

    // Over the exit button the server shows the hand, enlarged by whole pixels with its
    // hot spot on the fingertip.
    void handPointerIsEnlargedByWholePixels() {
        sansu::test::ServerPointer pointer;
        QVERIFY(pointer.usable());
        const QRect exit = sansu::test::onScreen(exitButton(*form_));
        const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        const QPointF centre = QPointF(exit.center() - monitor_.topLeft()) * ratio;
        pointer.moveTo(centre.toPoint() + monitor_.topLeft());
        const int times = std::max(1, int(std::lround(scale_ * ratio)));
        QTRY_COMPARE(pointer.shownCursor().size, QSize(32, 32) * times);
        QCOMPARE(pointer.shownCursor().hotSpot, QPoint(11, 11) * times);
    }

    // A click through the server lands on the answer button it is aimed at, at any scale.
    void clicksLandWhereTheyAreAimed() {
        sansu::test::ServerPointer pointer;
        QVERIFY(pointer.usable());
        const auto& s = run_->state();
        const std::int32_t before = s.questionCount;
        QVERIFY(answerButton(*form_, 1)->isVisible() && answerButton(*form_, 1)->isEnabled());
        const QRect button = sansu::test::onScreen(answerButton(*form_, 1));
        const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        const QPointF centre = QPointF(button.center() - monitor_.topLeft()) * ratio;
        pointer.moveTo(centre.toPoint() + monitor_.topLeft());
        pointer.click(1, 0);
        QTRY_COMPARE(s.questionCount, before + 1);
        QCOMPARE(s.clickedAnswer, 1);
    }

  private:
    double scale_ = 1.0;
    sansu::platform::VirtualPlatform platform_;
    QRect monitor_;
    std::unique_ptr<sansu::window::Form1> form_;
    std::unique_ptr<sansu::drill::RunController> run_;
};

QTEST_MAIN(TestRealDesk)
#include "test_real_desk.moc"
