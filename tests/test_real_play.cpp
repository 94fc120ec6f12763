// A few answers played on the real window with real pauses, then the board and the next
// question probed by pixel in a screenshot of the whole screen.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>

#include "drill/run_controller.h"
#include "platform/qt_platform.h"
#include "window/fonts.h"
#include "window/form1.h"

using sansu::window::Form1;

class TestRealPlay : public QObject {
    Q_OBJECT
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
        // Right, wrong, right: each click returns once the next question is up.
        for (const bool right : {true, false, true}) {
            const int button = answerButton(right);
            QVERIFY(button >= 0);
            QElapsedTimer timer;
            timer.start();
            QTest::mouseClick(form_->Command3.at(button), Qt::LeftButton);
            verdictMs_.push_back(timer.elapsed());
        }
        QTRY_VERIFY(run_->questionReady());
        QTest::qWait(300);  // let the last paint reach the screen
        shot_ = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        if (const QByteArray dir = qgetenv("SANSU_SCREENSHOT_DIR"); !dir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            shot_.save(QStringLiteral("%1/play-%2x%3.png")
                           .arg(QString::fromLocal8Bit(dir))
                           .arg(shot_.width())
                           .arg(shot_.height()));
        }
    }

    void pausesRanForReal() {
        QCOMPARE(verdictMs_.size(), 3);
        QVERIFY2(verdictMs_[0] > 1000, qPrintable(QString::number(verdictMs_[0])));
        QVERIFY2(verdictMs_[1] > 1200, qPrintable(QString::number(verdictMs_[1])));
        QVERIFY2(verdictMs_[2] > 1000, qPrintable(QString::number(verdictMs_[2])));
        QCOMPARE(run_->state().questionCount, 3);
        QCOMPARE(run_->state().score, 2);
    }

    void boardAndQuestionOnScreen_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QString>("colour");
        QTest::newRow("first answer right") << "Label4(1)" << QPoint(8, 6) << "#ff0000";
        QTest::newRow("second answer wrong") << "Label4(2)" << QPoint(8, 6) << "#808080";
        QTest::newRow("third answer right") << "Label4(3)" << QPoint(8, 6) << "#ff0000";
        QTest::newRow("grey cell's border") << "Label4(2)" << QPoint(8, 0) << "#000000";
        QTest::newRow("question 4 not yet") << "Label4(4)" << QPoint(8, 6) << "#8080ff";
        QTest::newRow("an answer button") << "Command3(0)" << QPoint(6, 30) << "#ffc0c0";
        QTest::newRow("the last answer button") << "Command3(2)" << QPoint(6, 30) << "#ffc0c0";
        QTest::newRow("start button stays") << "Command1" << QPoint(10, 8) << "#ffc080";
    }
    void boardAndQuestionOnScreen() {
        QFETCH(QString, control);
        QFETCH(QPoint, offset);
        QFETCH(QString, colour);
        QCOMPARE(shot_.pixelColor(at(control, offset)).name(), colour);
    }

    // The fourth question's text stands in the question strip in its blue.
    void questionTextIsDrawn() {
        QVERIFY(form_->Label2->caption().startsWith(QStringLiteral(" １ が ")));
        const QWidget* strip = form_->Label2;
        const QRect area(at(QStringLiteral("Label2"), QPoint()), strip->size());
        int blue = 0;
        for (int y = area.top(); y < area.top() + 40; ++y) {
            for (int x = area.left(); x < area.left() + 400; ++x) {
                const QColor c = shot_.pixelColor(x, y);
                blue += (c.blue() > 200 && c.red() < 80 && c.green() < 80) ? 1 : 0;
            }
        }
        QVERIFY2(blue > 50, qPrintable(QString::number(blue)));
    }

  private:
    int answerButton(bool right) const {
        const auto value = QString::number(run_->state().operandA);
        for (int i = 0; i < 3; ++i) {
            if ((form_->Command3.at(i)->text() == value) == right) {
                return i;
            }
        }
        return -1;
    }
    QPoint at(const QString& name, QPoint offset) const {
        const QWidget* w = form_->control(name);
        return w->parentWidget()->mapTo(form_.get(), w->pos()) + offset;
    }

    sansu::platform::QtPlatform platform_{QStringLiteral("ぴよまめ さんすう")};
    std::unique_ptr<Form1> form_;
    std::unique_ptr<sansu::drill::RunController> run_;
    QList<qint64> verdictMs_;
    QImage shot_;
};

QTEST_MAIN(TestRealPlay)
#include "test_real_play.moc"
