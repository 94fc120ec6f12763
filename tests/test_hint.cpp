// The hint toggle: its states, what starting a question keeps, and how the illustrations
// stay out of sight unless the current question moved its own into the frame.
#include <QTest>

#include "support/drill_fixture.h"

using sansu::test::DrillFixture;
using sansu::window::DesignPanel;

namespace {

const QString kShownColour = QStringLiteral("#008000");
const QString kHiddenColour = QStringLiteral("#c0c0ff");

// The pictures the toggle shows and hides.
std::array<DesignPanel*, 5> toggled(const sansu::window::Form1& form) {
    return {form.Picture5, form.Picture6, form.Picture7, form.Picture8, form.Picture9};
}

// The hint state as the child can tell it apart, checked in one place.
void verifyHintState(const DrillFixture& f, bool shown) {
    QCOMPARE(f.form->hintShown, shown ? 1 : 0);
    QCOMPARE(f.form->Label3->foreColour().name(), shown ? kShownColour : kHiddenColour);
    for (DesignPanel* picture : toggled(*f.form)) {
        QVERIFY2(picture->isVisible() == shown, qPrintable(picture->objectName()));
    }
    QVERIFY(!f.form->Picture10->isVisible());
    QCOMPARE(f.form->Picture10->pos(), QPoint(2000, 500));
}

// Answers the current Counting question right and lets grading start the next one.
void answerRight(DrillFixture& f) {
    const int right = f.answerButtonShowing(f.state().operandA);
    QVERIFY(right >= 0);
    f.click(f.form->Command3.at(right));
}

// Every pixel of the illustration frame as it is drawn now, overlays included.
bool frameIsEmpty(const DrillFixture& f) {
    const QImage shot = f.form->Picture4->grab().toImage();
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixelColor(x, y) != QColor(0x80, 0x80, 0xFF)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

class TestHint : public QObject {
    Q_OBJECT
  private slots:
    void clicksOnTheHintLine_data() {
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("shown");
        QTest::newRow("before the first question, one click") << false << 1 << false;
        QTest::newRow("before the first question, two clicks") << false << 2 << false;
        QTest::newRow("first question, no click") << true << 0 << false;
        QTest::newRow("first question, one click") << true << 1 << true;
        QTest::newRow("first question, two clicks") << true << 2 << false;
        QTest::newRow("first question, three clicks") << true << 3 << true;
        QTest::newRow("first question, four clicks") << true << 4 << false;
    }
    void clicksOnTheHintLine() {
        QFETCH(bool, started);
        QFETCH(int, clicks);
        QFETCH(bool, shown);
        DrillFixture f;
        if (started) {
            f.click(QStringLiteral("Command1"));
        }
        const QString text = f.form->Label3->caption();
        for (int i = 0; i < clicks; ++i) {
            f.click(QStringLiteral("Label3"));
        }
        verifyHintState(f, shown);
        QCOMPARE(f.form->Label3->caption(), text);  // revealing changes the colour only
        QCOMPARE(f.state().questionCount, 0);
    }

    // A state the toggle does not know is left alone.
    void unknownHintStateIsLeftAlone() {
        DrillFixture f;
        f.click(QStringLiteral("Command1"));
        f.form->hintShown = 2;
        f.click(QStringLiteral("Label3"));
        QCOMPARE(f.form->hintShown, 2);
        QCOMPARE(f.form->Label3->foreColour().name(), kHiddenColour);
        for (DesignPanel* picture : toggled(*f.form)) {
            QVERIFY(!picture->isVisible());
        }
    }

    void hintStateCarriesOverToTheNextQuestion_data() {
        QTest::addColumn<int>("clicks");
        QTest::newRow("shown") << 1;
        QTest::newRow("shown and hidden again") << 2;
    }
    void hintStateCarriesOverToTheNextQuestion() {
        QFETCH(int, clicks);
        DrillFixture f;
        f.click(QStringLiteral("Command1"));
        for (int i = 0; i < clicks; ++i) {
            f.click(QStringLiteral("Label3"));
        }
        answerRight(f);
        QCOMPARE(f.state().questionCount, 1);
        QVERIFY(!f.form->Label3->caption().isEmpty());  // the second question's hint
        verifyHintState(f, clicks % 2 == 1);
    }

    // The hint line stays live while grading waits; the toggle then runs in between.
    void toggleDuringTheVerdictPause() {
        DrillFixture f;
        f.click(QStringLiteral("Command1"));
        bool duringVerdict = false;
        f.platform.after(500, [&f, &duringVerdict] {
            duringVerdict = f.form->Label2->caption() == QStringLiteral("せいかい！");
            f.click(QStringLiteral("Label3"));
        });
        answerRight(f);
        QVERIFY(duringVerdict);
        QCOMPARE(f.state().questionCount, 1);
        verifyHintState(f, true);
    }

    // Only a picture inside the frame is seen, and only while the hint is shown; the next
    // question parks it again.
    void onlyThePictureMovedIntoTheFrameIsSeen_data() {
        QTest::addColumn<QString>("picture");
        QTest::newRow("centimetre ruler") << QStringLiteral("Picture6");
        QTest::newRow("litre") << QStringLiteral("Picture7");
        QTest::newRow("kilometre") << QStringLiteral("Picture8");
        QTest::newRow("millimetre ruler") << QStringLiteral("Picture5");
    }
    void onlyThePictureMovedIntoTheFrameIsSeen() {
        QFETCH(QString, picture);
        DrillFixture f;
        f.click(QStringLiteral("Command1"));
        f.click(QStringLiteral("Label3"));
        QVERIFY(frameIsEmpty(f));  // a Counting question has no picture

        QWidget* moved = f.control(picture);
        moved->move(0, 0);  // as the question's own routine does
        QVERIFY(!frameIsEmpty(f));
        f.click(QStringLiteral("Label3"));
        QVERIFY(frameIsEmpty(f));
        f.click(QStringLiteral("Label3"));
        QVERIFY(!frameIsEmpty(f));

        answerRight(f);
        QCOMPARE(f.state().questionCount, 1);
        QVERIFY(moved->isVisible());
        QVERIFY(frameIsEmpty(f));
    }

    // Bars and captions belong to their picture: they move, show and hide with it.
    void overlaysGoWithTheirPicture_data() {
        QTest::addColumn<QString>("overlay");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QPoint>("place");  // on the picture
        const auto row = [](const char* overlay, const char* picture, QPoint place) {
            QTest::newRow(overlay)
                << QString::fromUtf8(overlay) << QString::fromUtf8(picture) << place;
        };
        row("Label12", "Picture8", {0, 49});
        row("Label13", "Picture8", {0, 66});
        row("Label7(3)", "Picture7", {96, 48});
        row("Label1(3)", "Picture6", {4, 16});
        row("Label1(4)", "Picture5", {30, 9});
    }
    void overlaysGoWithTheirPicture() {
        QFETCH(QString, overlay);
        QFETCH(QString, picture);
        QFETCH(QPoint, place);
        DrillFixture f;
        QWidget* label = f.control(overlay);
        QWidget* panel = f.control(picture);
        f.click(QStringLiteral("Command1"));
        QVERIFY(!label->isVisible());
        f.click(QStringLiteral("Label3"));
        QVERIFY(label->isVisible());
        panel->move(0, 0);
        QCOMPARE(label->mapTo(f.form->Picture4, QPoint(0, 0)), place);
        f.click(QStringLiteral("Label3"));
        QVERIFY(!label->isVisible());
        f.click(QStringLiteral("Label3"));
        answerRight(f);  // the next question parks the picture, overlay and all
        QVERIFY(
            !QRect(QPoint(0, 0), f.form->Picture4->size())
                 .intersects(QRect(label->mapTo(f.form->Picture4, QPoint(0, 0)), label->size())));
    }
};

QTEST_MAIN(TestHint)
#include "test_hint.moc"
