// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// Fingers on a touch screen, through Qt's own touch delivery: each finger is one click on
// the control it landed on, whatever other fingers or a palm do, and no gesture answers a
// question twice or answers the next one.
#include <QApplication>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>

#include "support/controls.h"
#include "support/drill_fixture.h"

using namespace sansu::test::controls;

using sansu::test::DrillFixture;
using sansu::window::designName;
using sansu::window::DesignScale;

namespace {

// Fingers on the window's touch screen, reported a frame at a time as a touch screen does:
// every finger that is down is in every frame.
class Fingers {
  public:
    // Sending is manual (the false), so land, slide and lift collect changes and frame() delivers
    // them as one touch event. The form must outlive this object.
    explicit Fingers(sansu::window::Form1& form)
        : form_(form), sequence_(QTest::touchEvent(&form, device(), false)) {}

    // `offset` from the control's centre.
    Fingers& land(int id, const QWidget* control, QPoint offset = {}) {
        // Positions are kept in window coordinates, so that a slide can leave the control and a
        // lift can be reported wherever the finger then is.
        down_[id] = control->mapTo(&form_, control->rect().center()) + offset;
        sequence_.press(id, down_[id], &form_);
        changed_.insert(id);
        return *this;
    }
    Fingers& land(int id, QPoint onWindow) {
        down_[id] = onWindow;
        sequence_.press(id, onWindow, &form_);
        changed_.insert(id);
        return *this;
    }
    Fingers& slide(int id, QPoint by) {
        // The finger must be down already: for an unknown id the map would start it at (0, 0).
        down_[id] += by;
        sequence_.move(id, down_[id], &form_);
        changed_.insert(id);
        return *this;
    }
    Fingers& lift(int id) {
        // The release needs the last position, so it comes before the erase; once erased, the
        // finger is no longer reported as resting.
        sequence_.release(id, down_[id], &form_);
        down_.erase(id);
        changed_.insert(id);
        return *this;
    }
    // Sends the frame; the fingers not changed in it rest where they are.
    void frame() {
        for (const auto& [id, at] : down_) {
            if (changed_.count(id) == 0) {
                sequence_.stationary(id);
            }
        }
        // Cleared before the commit, because delivering the frame can grade an answer, and a
        // callback in that time can send a nested frame. Fingers changed in the outer frame are at
        // rest for the nested one.
        changed_.clear();
        sequence_.commit();
    }

  private:
    static QPointingDevice* device() {
        // Static, so one touch screen is registered for the whole run and shared by the tests.
        static QPointingDevice* touchScreen =
            QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
        return touchScreen;
    }

    sansu::window::Form1& form_;
    QTest::QTouchEventWidgetSequence sequence_;
    std::map<int, QPoint> down_;
    std::set<int> changed_;
};

// The click handlers the window ran, by design name, in order.
class Handled {
  public:
    explicit Handled(const sansu::window::Form1& form) {
        using sansu::window::Form1;
        // The connections have no receiver object and capture this, so a log must stay alive and
        // in place for as long as the form can send these signals.
        QObject::connect(&form, &Form1::startClicked, [this] { names << "Command1"; });
        QObject::connect(&form, &Form1::exitClicked, [this] { names << "Command2"; });
        QObject::connect(&form, &Form1::answerClicked,
                         [this](int i) { names << designName("Command3", i); });
        QObject::connect(&form, &Form1::formulaClicked,
                         [this](int i) { names << designName("Command4", i); });
        QObject::connect(&form, &Form1::hintLineClicked, [this] { names << "Label3"; });
    }
    QStringList names;
};

constexpr int kNotStarted = -1;
constexpr int kAppliedAddition = 30;  // the first story question: formula buttons
const QPoint kBackground(40, 1000);   // the window itself, below the main panel

void startAt(DrillFixture& f, int questionCount) {
    // Nothing is clicked, so the start button is still live and no question is up.
    if (questionCount == kNotStarted) {
        return;
    }
    f.state().questionCount = questionCount;
    f.click(QStringLiteral("Command1"));
}

int answersGraded(const QStringList& handled) {
    // Each answer click is logged under a name with "Command3(" in it, and the tap test adds this
    // number to the starting question count.
    return static_cast<int>(handled.filter(QStringLiteral("Command3(")).size());
}

}  // namespace

class TestTouchTaps : public QObject {
    Q_OBJECT
  private slots:
    // One finger taps while a palm rests elsewhere (or nothing does), perhaps sliding or
    // holding on the way; the palm lifts last.
    void aFingerClicksWhereItLanded_data() {
        QTest::addColumn<int>("questionCount");
        QTest::addColumn<QString>("palm");  // "" none, "background", or a control
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("offset");  // where it lands, from the control's centre
        QTest::addColumn<QPoint>("slide");
        QTest::addColumn<bool>("slideBack");
        QTest::addColumn<bool>("longPress");  // held longer than a press and hold
        QTest::addColumn<double>("scale");
        QTest::addColumn<QStringList>("handled");

        const QStringList nothing;
        const QPoint still;
        QTest::newRow("start button")
            << kNotStarted << ""
            << "Command1" << still << still << false << false << 1.0 << QStringList{"Command1"};
        QTest::newRow("start button, a palm on the background")
            << kNotStarted << "background"
            << "Command1" << still << still << false << false << 1.0 << QStringList{"Command1"};
        QTest::newRow("answer, a palm on the background")
            << 0 << "background"
            << "Command3(1)" << still << still << false << false << 1.0
            << QStringList{"Command3(1)"};
        QTest::newRow("answer, a palm on the board") << 0 << "Label4(57)"
                                                     << "Command3(2)" << still << still << false
                                                     << false << 1.0 << QStringList{"Command3(2)"};
        // The resting finger lifts last, after the first answer has been graded, and must then not
        // answer the next question.
        QTest::newRow("answer, a finger resting on another answer")
            << 0 << "Command3(2)"
            << "Command3(0)" << still << still << false << false << 1.0
            << QStringList{"Command3(0)"};
        QTest::newRow("formula, a palm on the question")
            << kAppliedAddition << "Label2"
            << "Command4(1)" << still << still << false << false << 1.0
            << QStringList{"Command4(1)"};
        QTest::newRow("hint line, a palm on the background")
            << 0 << "background"
            << "Label3" << still << still << false << false << 1.0 << QStringList{"Label3"};
        QTest::newRow("exit button, a palm on the board")
            << 0 << "Label4(3)"
            << "Command2" << still << still << false << false << 1.0 << QStringList{"Command2"};

        // The answer buttons are 41 pixels high and 40 apart: 17 below the centre is near
        // the lower edge, and 10 more is on the next button.
        QTest::newRow("slides 10 px onto the answer below")
            << 0 << ""
            << "Command3(0)" << QPoint(0, 17) << QPoint(0, 10) << false << false << 1.0
            << QStringList{"Command3(0)"};
        QTest::newRow("slides 10 px onto the answer above")
            << 0 << ""
            << "Command3(2)" << QPoint(0, -17) << QPoint(0, -10) << false << false << 1.0
            << QStringList{"Command3(2)"};
        QTest::newRow("slides 10 px onto the answer below, a palm on the background")
            << 0 << "background"
            << "Command3(1)" << QPoint(0, 17) << QPoint(0, 10) << false << false << 1.0
            << QStringList{"Command3(1)"};
        // Along with the 10 px rows this puts the limit between 10 and 20 px at this scale. Beyond
        // it the tap is given up; it does not pass to the button the finger reached.
        QTest::newRow("drags 20 px onto the answer below")
            << 0 << ""
            << "Command3(0)" << QPoint(0, 17) << QPoint(0, 20) << false << false << 1.0 << nothing;
        QTest::newRow("drags 20 px along the answer")
            << 0 << ""
            << "Command3(0)" << still << QPoint(20, 0) << false << false << 1.0 << nothing;
        // Once given up, a tap stays so: coming back to the landing point does not revive it.
        QTest::newRow("drags 30 px away and back")
            << 0 << ""
            << "Command3(0)" << still << QPoint(0, 30) << true << false << 1.0 << nothing;
        // The limit grows with the drawing scale: 20 px, too far at scale 1, is still a tap at
        // scale 2, and 30 px is not.
        QTest::newRow("slides 20 px along the answer, drawn twice as large")
            << 0 << ""
            << "Command3(0)" << still << QPoint(20, 0) << false << false << 2.0
            << QStringList{"Command3(0)"};
        QTest::newRow("drags 30 px along the answer, drawn twice as large")
            << 0 << ""
            << "Command3(0)" << still << QPoint(30, 0) << false << false << 2.0 << nothing;

        QTest::newRow("long press on an answer") << 0 << ""
                                                 << "Command3(1)" << still << still << false << true
                                                 << 1.0 << QStringList{"Command3(1)"};
        QTest::newRow("long press on the hint line, a palm on the board")
            << 0 << "Label4(90)"
            << "Label3" << still << still << false << true << 1.0 << QStringList{"Label3"};

        // With a question up the start button is disabled, so a tap on it restarts nothing.
        QTest::newRow("the disabled start button")
            << 0 << ""
            << "Command1" << still << still << false << false << 1.0 << nothing;
        QTest::newRow("the hint line before the first question")
            << kNotStarted << ""
            << "Label3" << still << still << false << false << 1.0 << nothing;
        QTest::newRow("a hidden formula button")
            << 0 << ""
            << "Command4(0)" << still << still << false << false << 1.0 << nothing;
        QTest::newRow("the hint prompt")
            << 0 << ""
            << "Label9" << still << still << false << false << 1.0 << nothing;
    }
    void aFingerClicksWhereItLanded() {
        QFETCH(int, questionCount);
        QFETCH(QString, palm);
        QFETCH(QString, control);
        QFETCH(QPoint, offset);
        QFETCH(QPoint, slide);
        QFETCH(bool, slideBack);
        QFETCH(bool, longPress);
        QFETCH(double, scale);
        QFETCH(QStringList, handled);

        DrillFixture f(QSize(1920, 1080), 0, 1, DrillFixture::Painting::On, DesignScale(scale));
        startAt(f, questionCount);
        // Connected after startAt(), so that the click on the start button there is not in the
        // log.
        Handled log(*f.form);
        Fingers fingers(*f.form);
        // Any id other than the tapping finger's 1 would do.
        const int palmId = 9;
        if (palm == QLatin1String("background")) {
            // The palm comes down in a frame of its own, so the tapping finger is not the first
            // touch point on the screen.
            fingers.land(palmId, kBackground).frame();
        } else if (!palm.isEmpty()) {
            fingers.land(palmId, areaIn(*f.form, palm).center()).frame();
        }

        fingers.land(1, areaIn(*f.form, control).center() + offset).frame();
        if (!slide.isNull()) {
            // In small steps, as a finger moves.
            for (int step = 0; step < 2; ++step) {
                // Two equal steps, so 10 px goes as 5 and 5. The components should be even: QPoint
                // rounds, and half of 15 would be 8, 16 in sum.
                fingers.slide(1, slide / 2).frame();
            }
            if (slideBack) {
                // The steps above add up to slide, so this returns to the landing point.
                fingers.slide(1, -slide).frame();
            }
        }
        if (longPress) {
            // This wait is in real time, unlike the fixture's virtual clock, since the hold
            // interval is Qt's own.
            QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 200);
        }
        fingers.lift(1).frame();
        // The palm outlasts the finger, so the tap ends while the touch sequence as a whole goes
        // on.
        if (!palm.isEmpty()) {
            fingers.lift(palmId).frame();
        }

        QCOMPARE(log.names, handled);
        // kNotStarted is -1, but the count then stands at 0, hence the max. Each answer in the
        // expected list adds one: from 0, one Command3 entry gives 1.
        QCOMPARE(f.state().questionCount, std::max(questionCount, 0) + answersGraded(handled));
        QCOMPARE(QApplication::activePopupWidget(), nullptr);  // a long press opens nothing
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Two fingers on two answers at once: one answer, never a second, and nothing for the
    // next question, however the fingers lift.
    void twoFingersAnswerOnce_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answers");
        QTest::newRow("lifted in one frame") << "together" << 1;
        QTest::newRow("lifted one after the other") << "in turn" << 1;
        QTest::newRow("the second lifts during the verdict") << "during the verdict" << 1;
        QTest::newRow("the second lands during the verdict") << "lands during the verdict" << 1;
        // Not every finger is cancelled: one that lands on the new question answers it.
        QTest::newRow("the second lands on the next question") << "lands on the next question" << 2;
    }
    void twoFingersAnswerOnce() {
        QFETCH(QString, how);
        QFETCH(int, answers);
        DrillFixture f;
        f.click(QStringLiteral("Command1"));
        Handled log(*f.form);
        Fingers fingers(*f.form);
        QWidget* first = answerButton(*f.form, 0);
        QWidget* second = answerButton(*f.form, 1);

        if (how == QLatin1String("together")) {
            fingers.land(1, first).land(2, second).frame();
            fingers.lift(1).lift(2).frame();
        } else if (how == QLatin1String("in turn")) {
            fingers.land(1, first).land(2, second).frame();
            fingers.lift(1).frame();
            fingers.lift(2).frame();
        } else if (how == QLatin1String("during the verdict")) {
            fingers.land(1, first).land(2, second).frame();
            // Armed before finger 1 lifts, because that frame returns after the verdict has run
            // and the next question is up. 300 ms of virtual time falls within the verdict. The
            // callback sends a frame from inside the outer one's delivery.
            f.platform.after(300, [&fingers] { fingers.lift(2).frame(); });
            fingers.lift(1).frame();
        } else if (how == QLatin1String("lands during the verdict")) {
            fingers.land(1, first).frame();
            f.platform.after(300, [&fingers, second] { fingers.land(2, second).frame(); });
            fingers.lift(1).frame();
            // By now the next question is up, but this finger landed before it was, so its lift
            // must not answer.
            fingers.lift(2).frame();
        } else {
            fingers.land(1, first).frame();
            fingers.lift(1).frame();
            // The first answer is fully graded here, so the next finger truly lands on a new
            // question.
            QCOMPARE(f.state().questionCount, 1);
            fingers.land(2, second).frame();
            fingers.lift(2).frame();
        }

        QCOMPARE(answersGraded(log.names), answers);
        // Equal sizes mean that no other handler ran beside the answers.
        QCOMPARE(log.names.size(), answers);
        QCOMPARE(f.state().questionCount, answers);
        // Finger 1 decides, even when both lift in one frame.
        QCOMPARE(log.names.constFirst(), QStringLiteral("Command3(0)"));
    }

    // Taps on the hint line closer than the double-click interval toggle once, as a mouse
    // double click does.
    void tapsOnTheHintLine_data() {
        QTest::addColumn<int>("taps");
        QTest::addColumn<bool>("slow");  // apart by more than the double-click interval
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<bool>("shown");
        QTest::newRow("one tap") << 1 << false << false << true;
        QTest::newRow("a double tap") << 2 << false << false << true;
        QTest::newRow("two slow taps") << 2 << true << false << false;
        // Quick taps pair up: the first of a pair toggles and the second is swallowed. Three taps
        // toggle at the first and third, and four do the same, so both end hidden; two slow taps
        // toggle twice.
        QTest::newRow("three quick taps") << 3 << false << false << false;
        QTest::newRow("two double taps") << 4 << false << false << false;
        QTest::newRow("two fingers at once") << 2 << false << true << true;
    }
    void tapsOnTheHintLine() {
        QFETCH(int, taps);
        QFETCH(bool, slow);
        QFETCH(bool, atOnce);
        QFETCH(bool, shown);
        DrillFixture f;
        f.click(QStringLiteral("Command1"));
        Fingers fingers(*f.form);
        QWidget* line = hintLine(*f.form);
        if (atOnce) {
            // Both fingers are on the same line, 200 px apart, and lift in one frame; that toggles
            // once, or the hint would be hidden again.
            fingers.land(1, line, QPoint(-100, 0)).land(2, line, QPoint(100, 0)).frame();
            fingers.lift(1).lift(2).frame();
        } else {
            for (int i = 0; i < taps; ++i) {
                if (slow && i > 0) {
                    // Real time again, as Qt's interval is. The quick rows rely on the next tap
                    // coming within that interval.
                    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
                }
                fingers.land(1, line).frame();
                fingers.lift(1).frame();
            }
        }
        QCOMPARE(f.form->hintShown(), shown ? 1 : 0);
        QCOMPARE(f.state().questionCount, 0);
    }

    // The sunken face shows which button the finger will click, while it still may.
    void aButtonLooksPressedWhileItsFingerMayClick() {
        DrillFixture f;
        f.click(QStringLiteral("Command1"));
        Fingers fingers(*f.form);
        auto* first = answerButton(*f.form, 0);
        auto* below = answerButton(*f.form, 1);
        // 17 below the centre is near the lower edge; 10 more is on the button below but within
        // the limit, so the first stays sunken. The next 10 make 20 in sum, which gives the tap up
        // and raises it.
        fingers.land(1, first, QPoint(0, 17)).frame();
        QVERIFY(first->isDown());
        fingers.slide(1, QPoint(0, 10)).frame();
        QVERIFY(first->isDown());
        QVERIFY(!below->isDown());
        fingers.slide(1, QPoint(0, 10)).frame();
        QVERIFY(!first->isDown());
        // The button now under the finger stays raised as well, since the finger did not land on
        // it.
        QVERIFY(!below->isDown());
        fingers.lift(1).frame();
        // The lift after a given-up tap must not answer.
        QCOMPARE(f.state().questionCount, 0);

        fingers.land(2, first).land(3, below).frame();
        QVERIFY(first->isDown() && below->isDown());
        fingers.lift(2).frame();  // answers; grading disables both, the next question shows
        QCOMPARE(f.state().questionCount, 1);
        // Finger 3 still rests on this button, yet its tap ended with the old question, so the
        // button must not look pressed.
        QVERIFY(!below->isDown());
        // This lift belongs to the old question, so the count has to stay at 1.
        fingers.lift(3).frame();
        QCOMPARE(f.state().questionCount, 1);
    }
};

QTEST_MAIN(TestTouchTaps)
#include "test_touch_taps.moc"
