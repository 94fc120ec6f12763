// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The hint and the illustrations in the real window on a real X display: the bar on the
// ruler ends on its mark in a screenshot, each picture shows in the frame as it is drawn,
// and hiding the hint empties the frame. Screenshots of the frame are saved for a look.
#include <QTest>
#include <memory>

#include "support/controls.h"
#include "support/illustration_pixels.h"
#include "support/real_window.h"

using namespace sansu::test::controls;

using sansu::test::dark;
using sansu::test::kBar;
using sansu::test::kFrame;
using sansu::test::RealWindow;
using sansu::window::DesignPanel;

class TestRealHint : public QObject {
    Q_OBJECT

    // The illustration frame as the screen shows it now.
    QImage shootFrame(const QString& name) {
        QTest::qWait(150);  // let the window system repaint what moved
        QImage shot =
            sansu::test::grabScreen(sansu::test::onScreen(illustrationFrame(window_->form)))
                .convertToFormat(QImage::Format_RGB32);
        sansu::test::saveScreenshot(shot, QStringLiteral("frame-") + name);
        return shot;
    }

    void parkAll() {
        const auto& form = window_->form;
        for (DesignPanel* p : {picture(form, sansu::window::Picture::MillimetreRuler),
                               picture(form, sansu::window::Picture::CentimetreRuler),
                               picture(form, sansu::window::Picture::Litre),
                               picture(form, sansu::window::Picture::Kilometre)}) {
            p->move(1000, 1000);
        }
    }

  private slots:
    void initTestCase() {
        SANSU_PREPARE_REAL_DISPLAY();
        window_ = std::make_unique<RealWindow>();
        QVERIFY(window_->showExposed());
        auto& form = window_->form;
        QTest::mouseClick(startButton(form), Qt::LeftButton);
        QVERIFY(hintLine(form)->isEnabled());
        QTest::mouseClick(hintLine(form), Qt::LeftButton);
        QCOMPARE(form.hintShown(), 1);
    }

    void init() { parkAll(); }

    // What a question for 3 centimetres sets up.
    void barCoversThreeCentimetres() {
        auto* bar = rulerBar(window_->form, sansu::window::Ruler::Centimetre);
        picture(window_->form, sansu::window::Picture::CentimetreRuler)->move(0, 0);
        bar->resize(45, bar->height());
        const QImage shot = shootFrame(QStringLiteral("bar-3cm"));
        for (int y = 16; y <= 24; ++y) {
            for (int x = 4; x <= 48; ++x) {
                QCOMPARE(shot.pixelColor(x, y), kBar);
            }
            QVERIFY(shot.pixelColor(49, y) != kBar);
            QVERIFY(dark(shot.pixelColor(3, y)));  // the 0 mark, left of the bar
        }
        // The 3 mark goes on below the bar, in the bar's last column.
        for (int y = 25; y <= 34; ++y) {
            QVERIFY(dark(shot.pixelColor(48, y)));
            QVERIFY(!dark(shot.pixelColor(47, y)));
            QVERIFY(!dark(shot.pixelColor(49, y)));
        }
        bar->resize(15, bar->height());
    }

    void eachPictureShowsInTheFrame_data() {
        QTest::addColumn<QString>("picture");
        QTest::newRow("centimetre") << QStringLiteral("Picture6");
        QTest::newRow("millimetre") << QStringLiteral("Picture5");
        QTest::newRow("litre") << QStringLiteral("Picture7");
        QTest::newRow("kilometre") << QStringLiteral("Picture8");
    }
    void eachPictureShowsInTheFrame() {
        QFETCH(QString, picture);
        QWidget* panel = window_->form.control(picture);
        panel->move(0, 0);
        const QImage shot = shootFrame(picture);
        // The screen shows what the picture draws, overlays included, and the frame's
        // colour beyond it.
        const QImage drawn = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor expected =
                    x < drawn.width() && y < drawn.height() ? drawn.pixelColor(x, y) : kFrame;
                differing += shot.pixelColor(x, y) != expected ? 1 : 0;
            }
        }
        QCOMPARE(differing, 0);
    }

    void hidingTheHintEmptiesTheFrame() {
        auto& form = window_->form;
        picture(form, sansu::window::Picture::Litre)->move(0, 0);
        const QRect hintArea = sansu::test::onScreen(hintLine(form));
        const auto greenInHintLine = [&hintArea] {
            const QImage line = sansu::test::grabScreen(hintArea);
            return sansu::test::pixelsOf(line, line.rect(), sansu::test::kHintShown);
        };
        QVERIFY(greenInHintLine() > 20);  // the hint text, shown

        QTest::mouseClick(hintLine(form), Qt::LeftButton);
        QCOMPARE(form.hintShown(), 0);
        const QImage shot = shootFrame(QStringLiteral("hidden"));
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                QCOMPARE(shot.pixelColor(x, y), kFrame);
            }
        }
        QCOMPARE(greenInHintLine(), 0);

        QTest::mouseClick(hintLine(form), Qt::LeftButton);
        QCOMPARE(form.hintShown(), 1);
    }

  private:
    std::unique_ptr<RealWindow> window_;
};

QTEST_MAIN(TestRealHint)
#include "test_real_hint.moc"
