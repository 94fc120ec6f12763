// The hint and the illustrations in the real window on a real X display: the bar on the
// ruler ends on its mark in a screenshot, each picture shows in the frame as it is drawn,
// and hiding the hint empties the frame. Screenshots of the frame are saved for a look.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>

#include "drill/run_controller.h"
#include "platform/qt_platform.h"
#include "window/fonts.h"
#include "window/form1.h"

using sansu::window::DesignPanel;
using sansu::window::Form1;

namespace {

const QColor kFrame(0x80, 0x80, 0xFF);
const QColor kBar(0x00, 0x00, 0xFF);

bool dark(const QColor& c) {
    return qGray(c.rgb()) < 100;
}

}  // namespace

class TestRealHint : public QObject {
    Q_OBJECT

    // The illustration frame as the screen shows it now.
    QImage shootFrame(const QString& name) {
        QTest::qWait(150);  // let the window system repaint what moved
        const QPoint at = form_->Picture4->mapToGlobal(QPoint(0, 0));
        QImage shot =
            QGuiApplication::primaryScreen()
                ->grabWindow(0, at.x(), at.y(), form_->Picture4->width(), form_->Picture4->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        if (const QByteArray dir = qgetenv("SANSU_SCREENSHOT_DIR"); !dir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            shot.save(QStringLiteral("%1/frame-%2.png").arg(QString::fromLocal8Bit(dir), name));
        }
        return shot;
    }

    void parkAll() {
        for (DesignPanel* p :
             {form_->Picture5, form_->Picture6, form_->Picture7, form_->Picture8}) {
            p->move(1000, 1000);
        }
    }

  private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            QSKIP("needs a real X display (run under xvfb-run)");
        }
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        sansu::window::installFontSubstitutions();
        form_ = std::make_unique<Form1>(platform_);
        run_ = std::make_unique<sansu::drill::RunController>(*form_, platform_);
        run_->Load(QGuiApplication::primaryScreen()->geometry().size());
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QTest::mouseClick(form_->Command1, Qt::LeftButton);
        QVERIFY(form_->Label3->isEnabled());
        QTest::mouseClick(form_->Label3, Qt::LeftButton);
        QCOMPARE(form_->hintShown, 1);
    }

    void init() { parkAll(); }

    // What a question for 3 centimetres sets up.
    void barCoversThreeCentimetres() {
        form_->Picture6->move(0, 0);
        form_->Label1[3]->resize(45, form_->Label1[3]->height());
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
        form_->Label1[3]->resize(15, form_->Label1[3]->height());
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
        QWidget* panel = form_->control(picture);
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
        form_->Picture7->move(0, 0);
        const QRect hintLine(form_->Label3->mapToGlobal(QPoint(0, 0)), form_->Label3->size());
        const auto greenInHintLine = [&hintLine] {
            const QImage line =
                QGuiApplication::primaryScreen()
                    ->grabWindow(0, hintLine.x(), hintLine.y(), hintLine.width(), hintLine.height())
                    .toImage();
            int green = 0;
            for (int y = 0; y < line.height(); ++y) {
                for (int x = 0; x < line.width(); ++x) {
                    green += line.pixelColor(x, y) == QColor(0x00, 0x80, 0x00) ? 1 : 0;
                }
            }
            return green;
        };
        QVERIFY(greenInHintLine() > 20);  // the hint text, shown

        QTest::mouseClick(form_->Label3, Qt::LeftButton);
        QCOMPARE(form_->hintShown, 0);
        const QImage shot = shootFrame(QStringLiteral("hidden"));
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                QCOMPARE(shot.pixelColor(x, y), kFrame);
            }
        }
        QCOMPARE(greenInHintLine(), 0);

        QTest::mouseClick(form_->Label3, Qt::LeftButton);
        QCOMPARE(form_->hintShown, 1);
    }

  private:
    sansu::platform::QtPlatform platform_{QStringLiteral("t")};
    std::unique_ptr<Form1> form_;
    std::unique_ptr<sansu::drill::RunController> run_;
};

QTEST_MAIN(TestRealHint)
#include "test_real_hint.moc"
