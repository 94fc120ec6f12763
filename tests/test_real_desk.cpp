// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill on one desk: a real X display of some size, with one or more RandR monitors
// and the toolkit's scale factor as the desktop sets it. tests/desks/run_desk.sh makes the
// desk; CTest runs this once per row of its table of desks.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "app/drill_setup.h"
#include "drill/run_controller.h"
#include "platform/virtual_platform.h"
#include "support/controls.h"
#include "support/illustration_pixels.h"
#include "support/real_window.h"
#include "support/server_pointer.h"
#include "support/text_fit.h"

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
        qInfo("design scale %g, device pixel ratio %g", scale_,
              QGuiApplication::primaryScreen()->devicePixelRatio());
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
        QVERIFY(monitor_.contains(
            sansu::test::onScreen(*form_, sansu::window::designName("Label4", 50))));
        QVERIFY(monitor_.contains(
            sansu::test::onScreen(*form_, sansu::window::designName("Label4", 100))));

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

    // Along the middle of each row of the board and down a column of it, every border is
    // one device pixel: one line between two neighbours, at steps even to a pixel.
    void boardBordersAreSingleLines() {
        const Shot shot = shoot(QStringLiteral("desk-%1-board").arg(deskName()));
        const auto cell = [&](int k) {
            return shot.device(
                sansu::test::onScreen(*form_, sansu::window::designName("Label4", k)));
        };
        // The black runs from `from` on, `count` pixels along `step`: where each starts, and
        // how long it is.
        const auto blackRuns = [&shot](QPoint from, QPoint step, int count) {
            std::vector<std::pair<int, int>> runs;
            int length = 0;
            for (int i = 0; i <= count; ++i) {
                const QPoint p = from + step * i;
                const bool black = i < count && shot.image.pixelColor(p) == QColor(Qt::black);
                if (black) {
                    ++length;
                } else if (length > 0) {
                    runs.emplace_back(i - length, length);
                    length = 0;
                }
            }
            return runs;
        };
        const auto check = [](const std::vector<std::pair<int, int>>& runs, std::size_t lines,
                              const char* where) {
            QVERIFY2(
                runs.size() == lines,
                qPrintable(
                    QStringLiteral("%1: %2 lines, not %3").arg(where).arg(runs.size()).arg(lines)));
            int narrowest = std::numeric_limits<int>::max();
            int widest = 0;
            for (std::size_t i = 0; i < runs.size(); ++i) {
                QVERIFY2(runs[i].second == 1,
                         qPrintable(QStringLiteral("%1: line %2 is %3 pixels wide")
                                        .arg(where)
                                        .arg(i)
                                        .arg(runs[i].second)));
                if (i > 0) {
                    const int step = runs[i].first - runs[i - 1].first;
                    narrowest = std::min(narrowest, step);
                    widest = std::max(widest, step);
                }
            }
            QVERIFY2(widest - narrowest <= 1,
                     qPrintable(QStringLiteral("%1: steps from %2 to %3 pixels")
                                    .arg(where)
                                    .arg(narrowest)
                                    .arg(widest)));
        };
        for (const int first : {1, 51}) {
            const QRect a = cell(first);
            const QRect z = cell(first + 49);
            const QPoint from(a.left() - 2, a.center().y());
            check(blackRuns(from, {1, 0}, z.right() + 3 - from.x()), 51,
                  first == 1 ? "the first row" : "the second row");
        }
        // Down through cells 1 and 51: the top and bottom of each.
        const QRect top = cell(1);
        const QPoint from(top.center().x(), top.top() - 2);
        const auto down = blackRuns(from, {0, 1}, cell(51).bottom() + 3 - from.y());
        QCOMPARE(down.size(), std::size_t(4));
        for (const auto& [start, length] : down) {
            QCOMPARE(length, 1);
        }
    }

    // A kilometre question with its picture shown: both captions end inside the picture, with
    // earth to the right of the arrows' tips, and no text of the window runs out of its box.
    void kilometreCaptionsAreWhole() {
        QCOMPARE(form_->hintShown(), 1);
        run_->state().questionCount = 70;
        run_->StartNextQuestion();
        QTest::qWait(200);
        const Shot shot = shoot(QStringLiteral("desk-%1-km").arg(deskName()));
        using sansu::window::Picture;
        const QRect picture = shot.device(
            sansu::test::onScreen(sansu::test::controls::picture(*form_, Picture::Kilometre)));
        QVERIFY(shot.device(sansu::test::onScreen(illustrationFrame(*form_))).contains(picture));
        for (const char* name : {"Label12", "Label13"}) {
            const QRect caption =
                shot.device(sansu::test::onScreen(label(*form_, QString::fromLatin1(name))))
                    .intersected(picture);
            int inkRight = -1;
            for (int y = caption.top(); y <= caption.bottom(); ++y) {
                for (int x = caption.left(); x <= caption.right(); ++x) {
                    if (sansu::test::dark(shot.image.pixelColor(x, y))) {
                        inkRight = std::max(inkRight, x);
                    }
                }
            }
            QVERIFY2(inkRight >= 0, name);
            QVERIFY2(inkRight < picture.right(),
                     qPrintable(QStringLiteral("%1 runs to the picture's edge, %2")
                                    .arg(name)
                                    .arg(picture.right())));
        }
        const QStringList cut = sansu::test::cutTexts(*form_);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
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
