// One question of each unit category on a real X display with the hint revealed: the
// texts, unit captions and buttons are drawn, and the bar or the overlays of the
// question's own picture stand in the illustration frame. Each screenshot is saved.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>

#include "drill/run_controller.h"
#include "platform/qt_platform.h"
#include "window/fonts.h"
#include "window/form1.h"

using sansu::window::Form1;

namespace {

const QColor kBar(0x00, 0x00, 0xFF);

QRect onScreen(const QWidget* w) {
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

int pixelsOfColour(const QImage& shot, const QRect& area, const QColor& colour) {
    int n = 0;
    const QRect clipped = area.intersected(shot.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            n += shot.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

}  // namespace

class TestRealUnits : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            QSKIP("needs a real X display (run under xvfb-run)");
        }
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        sansu::window::installFontSubstitutions();
    }

    void questionWithTheHintShown_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("bar");        // the bar on the question's ruler, if any
        QTest::addColumn<int>("barOrigin");      // its left end inside the ruler picture
        QTest::addColumn<int>("pixelsPerUnit");  // per centimetre or millimetre asked
        QTest::addColumn<QString>("overlay");    // a caption over the question's picture
        QTest::addColumn<QString>("overlayColour");
        QTest::newRow("cm") << 50 << QStringLiteral("Label1(3)") << 4 << 15 << QString()
                            << QString();
        QTest::newRow("litre") << 60 << QString() << 0 << 0 << QStringLiteral("Label7(3)")
                               << QStringLiteral("#c00000");
        QTest::newRow("km") << 70 << QString() << 0 << 0 << QStringLiteral("Label13")
                            << QStringLiteral("#0000c0");
        QTest::newRow("kg") << 80 << QString() << 0 << 0 << QString() << QString();
        QTest::newRow("mm decimal")
            << 90 << QStringLiteral("Label1(4)") << 30 << 6 << QString() << QString();
    }
    void questionWithTheHintShown() {
        QFETCH(int, count);
        QFETCH(QString, bar);
        QFETCH(int, barOrigin);
        QFETCH(int, pixelsPerUnit);
        QFETCH(QString, overlay);
        QFETCH(QString, overlayColour);

        sansu::platform::QtPlatform platform(QStringLiteral("t"));
        Form1 form(platform);
        sansu::drill::RunController run(form, platform);
        run.Load(QGuiApplication::primaryScreen()->geometry().size());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        run.state().questionCount = count;
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        QTest::mouseClick(form.Label3, Qt::LeftButton);
        QCOMPARE(form.hintShown, 1);
        QTest::qWait(200);
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        if (const QByteArray dir = qgetenv("SANSU_SCREENSHOT_DIR"); !dir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            shot.save(QStringLiteral("%1/units-%2.png")
                          .arg(QString::fromLocal8Bit(dir),
                               QString::fromUtf8(QTest::currentDataTag())
                                   .replace(QLatin1Char(' '), QLatin1Char('-'))));
        }

        // Texts are drawn in their fore colours: the question, the revealed hint, the units.
        QVERIFY(pixelsOfColour(shot, onScreen(form.Label2), QColor(0x00, 0x00, 0xFF)) > 20);
        QVERIFY(pixelsOfColour(shot, onScreen(form.Label3), QColor(0x00, 0x80, 0x00)) > 20);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(pixelsOfColour(shot, onScreen(form.Label5.at(i)), QColor(0x00, 0x40, 0x00)) >
                    5);
            const QRect button = onScreen(form.Command3.at(i));
            QVERIFY(pixelsOfColour(shot, button, QColor(0xFF, 0xC0, 0xC0)) > button.width() * 10);
            QVERIFY(pixelsOfColour(shot, button.adjusted(4, 4, -4, -4), Qt::black) > 5);
        }

        const QRect frame = onScreen(form.Picture4);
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
            QVERIFY(pixelsOfColour(shot, caption, QColor(overlayColour)) > 5);
        } else {
            // No picture of its own: the frame stays empty.
            QCOMPARE(pixelsOfColour(shot, frame, QColor(0x80, 0x80, 0xFF)),
                     frame.width() * frame.height());
        }
    }
};

QTEST_MAIN(TestRealUnits)
#include "test_real_units.moc"
