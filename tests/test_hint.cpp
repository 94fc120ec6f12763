// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The hint toggle: its states, what starting a question keeps, and how the illustrations
// stay out of sight unless the current question moved its own into the frame.
#include <QTest>

#include "support/controls.h"
#include "support/drill_fixture.h"

using namespace sansu::test::controls;

using sansu::test::designBack;
using sansu::test::DrillFixture;
using sansu::window::DesignPanel;

namespace {

const QString kShownColour = sansu::test::kHintShown.name();
const QString kHiddenColour = sansu::test::kHintHidden.name();

// The pictures the toggle shows and hides.
std::array<DesignPanel*, 5> toggled(const sansu::window::Form1& form) {
    return {picture(form, sansu::window::Picture::MillimetreRuler),
            picture(form, sansu::window::Picture::CentimetreRuler),
            picture(form, sansu::window::Picture::Litre),
            picture(form, sansu::window::Picture::Kilometre),
            picture(form, sansu::window::Picture::Blank)};
}

// The hint state as the child can tell it apart, checked in one place.
void verifyHintState(const DrillFixture& f, bool shown) {
    QCOMPARE(f.form->hintShown(), shown ? 1 : 0);
    QCOMPARE(hintLine(*f.form)->foreColour().name(), shown ? kShownColour : kHiddenColour);
    for (DesignPanel* picture : toggled(*f.form)) {
        QVERIFY2(picture->isVisible() == shown, qPrintable(picture->objectName()));
    }
    QVERIFY(!picture(*f.form, sansu::window::Picture::NeverShown)->isVisible());
    QCOMPARE(picture(*f.form, sansu::window::Picture::NeverShown)->pos(), QPoint(2000, 500));
}

// Answers the current Counting question right and lets grading start the next one.
void answerRight(DrillFixture& f) {
    const int right = f.answerButtonShowing(f.state().operandA);
    QVERIFY(right >= 0);
    f.click(answerButton(*f.form, right));
}

// Every pixel of the illustration frame as it is drawn now, overlays included.
bool frameIsEmpty(const DrillFixture& f) {
    const QImage shot = illustrationFrame(*f.form)->grab().toImage();
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixelColor(x, y) != designBack(QStringLiteral("Picture4"))) {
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
        const QString text = hintLine(*f.form)->caption();
        for (int i = 0; i < clicks; ++i) {
            f.click(QStringLiteral("Label3"));
        }
        verifyHintState(f, shown);
        QCOMPARE(hintLine(*f.form)->caption(), text);  // revealing changes the colour only
        QCOMPARE(f.state().questionCount, 0);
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
        QVERIFY(!hintLine(*f.form)->caption().isEmpty());  // the second question's hint
        verifyHintState(f, clicks % 2 == 1);
    }

    // The hint line stays live while grading waits; the toggle then runs in between.
    void toggleDuringTheVerdictPause() {
        DrillFixture f;
        f.click(QStringLiteral("Command1"));
        bool duringVerdict = false;
        f.platform.after(500, [&f, &duringVerdict] {
            duringVerdict = questionStrip(*f.form)->caption() == QStringLiteral("せいかい！");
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
        QCOMPARE(label->mapTo(illustrationFrame(*f.form), QPoint(0, 0)), place);
        f.click(QStringLiteral("Label3"));
        QVERIFY(!label->isVisible());
        f.click(QStringLiteral("Label3"));
        answerRight(f);  // the next question parks the picture, overlay and all
        QVERIFY(!QRect(QPoint(0, 0), illustrationFrame(*f.form)->size())
                     .intersects(QRect(label->mapTo(illustrationFrame(*f.form), QPoint(0, 0)),
                                       label->size())));
    }
};

QTEST_MAIN(TestHint)
#include "test_hint.moc"
