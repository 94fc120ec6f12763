// A story problem on a real X display, after the right formula was picked and the bond
// diagram has filled in: probed by pixel in a screenshot of the whole screen.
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

// Pixels of `colour` inside `area` of the screenshot.
int pixelsOf(const QImage& shot, const QRect& area, const QColor& colour) {
    int n = 0;
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            n += shot.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

}  // namespace

class TestRealStory : public QObject {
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

        run_->state().questionCount = 40;
        QTest::mouseClick(form_->Command1, Qt::LeftButton);
        QTRY_VERIFY(form_->Command4[0]->isVisible());
        // The reveal runs its real pauses inside this click.
        QTest::mouseClick(form_->Command4.at(run_->state().correctFormula), Qt::LeftButton);
        QTRY_VERIFY(form_->Command3[2]->isVisible());
        QTest::mouseClick(form_->Label3, Qt::LeftButton);  // reveal the explanation
        QTRY_COMPARE(form_->hintShown, 1);
        QTest::qWait(200);
        shot_ = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        if (const QByteArray dir = qgetenv("SANSU_SCREENSHOT_DIR"); !dir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            shot_.save(QStringLiteral("%1/story-answer-choice-%2x%3.png")
                           .arg(QString::fromLocal8Bit(dir))
                           .arg(shot_.width())
                           .arg(shot_.height()));
        }
    }

    void boxesAndButtonsShowTheirColours_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("offset");  // inside that control
        QTest::addColumn<QString>("colour");
        const auto row = [](const char* name, const char* control, QPoint p, const char* c) {
            QTest::newRow(name) << QString::fromUtf8(control) << p << QString::fromUtf8(c);
        };
        row("whole box back", "Label1(0)", {4, 4}, "#c0c0ff");
        row("whole box border", "Label1(0)", {0, 24}, "#000000");
        row("part box back", "Label1(1)", {4, 4}, "#c0c0ff");
        row("part box border", "Label1(1)", {40, 0}, "#000000");
        row("rest box back", "Label1(2)", {76, 44}, "#c0c0ff");
        row("rest box border", "Label1(2)", {80, 24}, "#000000");
        row("answer button face", "Command3(1)", {10, 6}, "#ffc0c0");
        row("formula button face", "Command4(2)", {10, 6}, "#ffff80");
        row("work panel beside the diagram", "Picture2", {400, 200}, "#8080ff");
    }
    void boxesAndButtonsShowTheirColours() {
        QFETCH(QString, control);
        QFETCH(QPoint, offset);
        QFETCH(QString, colour);
        QWidget* w = form_->control(control);
        QVERIFY(w != nullptr);
        const QPoint at = w->parentWidget()->mapTo(form_.get(), w->pos()) + offset;
        QCOMPARE(shot_.pixelColor(at).name(), colour);
    }

    // Each box shows its text in its own colour, and the marks behind the boxes stay out
    // of sight.
    void diagramTextsShowAndMarksStayCovered_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("textColour");
        QTest::newRow("whole") << QStringLiteral("Label1(0)") << QColor(0xFF, 0, 0);
        QTest::newRow("part") << QStringLiteral("Label1(1)") << QColor(0, 0x80, 0);
        QTest::newRow("rest") << QStringLiteral("Label1(2)") << QColor(0, 0x80, 0);
    }
    void diagramTextsShowAndMarksStayCovered() {
        QFETCH(QString, control);
        QFETCH(QColor, textColour);
        QWidget* w = form_->control(control);
        const QRect area(w->parentWidget()->mapTo(form_.get(), w->pos()), w->size());
        QVERIFY(pixelsOf(shot_, area, textColour) > 20);
        QCOMPARE(pixelsOf(shot_, area, QColor(0xC0, 0x40, 0x00)), 0);
    }

    // Three lines in the revealed hint colour: the explanation, an empty line, the question.
    void explanationIsShownInTheHintLine_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("inked");
        QTest::newRow("explanation") << 0 << true;
        QTest::newRow("empty line") << 1 << false;
        QTest::newRow("question") << 2 << true;
    }
    void explanationIsShownInTheHintLine() {
        QFETCH(int, line);
        QFETCH(bool, inked);
        const int spacing = QFontMetrics(form_->Label3->font()).lineSpacing();
        const QPoint origin =
            form_->Label3->parentWidget()->mapTo(form_.get(), form_->Label3->pos());
        const QRect band(origin.x(), origin.y() + line * spacing, form_->Label3->width(), spacing);
        const int ink = pixelsOf(shot_, band, QColor(0, 0x80, 0));
        QVERIFY2(inked ? ink > 50 : ink == 0, qPrintable(QString::number(ink)));
    }

  private:
    sansu::platform::QtPlatform platform_{QStringLiteral("t")};
    std::unique_ptr<Form1> form_;
    std::unique_ptr<sansu::drill::RunController> run_;
    QImage shot_;
};

QTEST_MAIN(TestRealStory)
#include "test_real_story.moc"
