// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// A screen reader is told what a seeing child sees change: the question and the verdict in
// the question strip, the hint once it is revealed, the formula step's explanation and bond
// diagram. Qt hands accessibility events on only while its bridge to AT-SPI is active, so this
// runs on a real display with a session bus and the accessibility bus.
#include <QAccessible>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>
#include <utility>

#include "support/controls.h"
#include "support/drill_fixture.h"
#include "support/real_window.h"

using namespace sansu::test::controls;

using sansu::platform::VirtualPlatform;
using sansu::test::DrillFixture;

namespace {

// A caption as a screen reader gets it: the design's line break as a new line.
QString asRead(QString caption) {
    return caption.replace(sansu::window::kLineBreak, QChar(u'\n'));
}

bool insideStatusBar(QAccessibleInterface* iface) {
    for (QAccessibleInterface* p = iface->parent(); p != nullptr; p = p->parent()) {
        if (p->role() == QAccessible::StatusBar) {
            return true;
        }
    }
    return false;
}

// What Orca says on its own accord for a Qt window: a notification inside a status bar that
// shows is read by the names of what labels it. Every such utterance, in order.
QStringList& utterances() {
    static QStringList said;
    return said;
}

void listen(QAccessibleEvent* event) {
    if (event->type() != QAccessible::ObjectShow) {
        return;
    }
    QAccessibleInterface* shown = event->accessibleInterface();
    if (shown == nullptr || shown->role() != QAccessible::Notification || !insideStatusBar(shown)) {
        return;
    }
    QStringList texts;
    for (const auto& [label, relation] : shown->relations(QAccessible::Label)) {
        texts << label->text(QAccessible::Name);
    }
    utterances() << texts.join(u' ');
}

// Listens from its making, when what was due has been said, to its end; what was said is read
// after pending events ran.
class ScreenReader {
  public:
    ScreenReader() {
        QCoreApplication::processEvents();
        utterances().clear();
        previous_ = QAccessible::installUpdateHandler(listen);
    }
    ~ScreenReader() { QAccessible::installUpdateHandler(previous_); }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    QStringList said() {
        QCoreApplication::processEvents();
        return std::exchange(utterances(), {});
    }

  private:
    QAccessible::UpdateHandler previous_ = nullptr;
};

// Every new description of a board cell the bridge would be handed, as "name description",
// while it lives.
class CellStates {
  public:
    CellStates() { previous_ = QAccessible::installUpdateHandler(listen); }
    ~CellStates() { QAccessible::installUpdateHandler(previous_); }
    CellStates(const CellStates&) = delete;
    CellStates& operator=(const CellStates&) = delete;

    static QStringList told() {
        QCoreApplication::processEvents();
        return std::exchange(states(), {});
    }

  private:
    static QStringList& states() {
        static QStringList told;
        return told;
    }
    static void listen(QAccessibleEvent* event) {
        QAccessibleInterface* cell = event->accessibleInterface();
        if (event->type() == QAccessible::DescriptionChanged && cell != nullptr &&
            cell->parent() != nullptr &&
            qobject_cast<sansu::window::ProgressBoard*>(cell->parent()->object()) != nullptr) {
            states() << cell->text(QAccessible::Name) + u' ' + cell->text(QAccessible::Description);
        }
        if (previous_ != nullptr) {
            previous_(event);
        }
    }
    static inline QAccessible::UpdateHandler previous_ = nullptr;
};

using Answer = DrillFixture::Answer;

// Counting questions with their draws fixed: 7 ones, then 9, the right number on button 0.
void scriptTwoCountingQuestions(DrillFixture& f) {
    f.platform.script({VirtualPlatform::drawValue(2, 5), VirtualPlatform::drawValue(1, 3),
                       VirtualPlatform::drawValue(4, 5), VirtualPlatform::drawValue(1, 3)});
}

// Each click on its own, as a child's are: what it showed is said before the next.
void toggleHint(DrillFixture& f, int times) {
    for (int i = 0; i < times; ++i) {
        f.click(hintLine(*f.form));
        QCoreApplication::processEvents();
    }
}

}  // namespace

class TestRealAnnouncements : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        SANSU_PREPARE_REAL_DISPLAY();
        // Qt waits for the accessibility bus, as a screen reader starts it, and then switches
        // its bridge on.
        QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
        QVERIFY2(bus != nullptr, "needs a session bus (run under dbus-run-session)");
        QVERIFY2(bus->startService(QStringLiteral("org.a11y.Bus")).isValid(), "needs at-spi2-core");
        QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000),
                 "needs QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");
    }

    // One utterance per change a seeing child sees, in order; "@question1" and "@question2"
    // stand for the texts of the two questions, "@hint" for their hint.
    void screenReaderSaysWhatChanged_data() {
        QTest::addColumn<int>("togglesBefore");
        QTest::addColumn<Answer>("answered");
        QTest::addColumn<int>("togglesAfter");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("the question, the hint hidden")
            << 0 << Answer::None << 0 << QStringList{"@question1"};
        QTest::newRow("the hint revealed")
            << 1 << Answer::None << 0 << QStringList{"@question1", "@hint"};
        QTest::newRow("the hint revealed and hidden: nothing more")
            << 2 << Answer::None << 0 << QStringList{"@question1", "@hint"};
        QTest::newRow("right, then the next question")
            << 0 << Answer::Right << 0 << QStringList{"@question1", "せいかい！", "@question2"};
        QTest::newRow("wrong, then the next question")
            << 0 << Answer::Wrong << 0
            << QStringList{"@question1", "あれれ！ちがうよ", "@question2"};
        QTest::newRow("the next hint while it is shown")
            << 1 << Answer::Right << 0
            << QStringList{"@question1", "@hint", "せいかい！", "@question2", "@hint"};
        QTest::newRow("hidden again, the next question")
            << 2 << Answer::Right << 0
            << QStringList{"@question1", "@hint", "せいかい！", "@question2"};
        QTest::newRow("revealed during the next question")
            << 0 << Answer::Wrong << 1
            << QStringList{"@question1", "あれれ！ちがうよ", "@question2", "@hint"};
    }
    void screenReaderSaysWhatChanged() {
        QFETCH(int, togglesBefore);
        QFETCH(Answer, answered);
        QFETCH(int, togglesAfter);
        QFETCH(QStringList, said);
        DrillFixture f;
        scriptTwoCountingQuestions(f);
        ScreenReader reader;
        f.click(QStringLiteral("Command1"));
        const QString first = asRead(questionStrip(*f.form)->caption());
        toggleHint(f, togglesBefore);
        f.answer(answered);
        toggleHint(f, togglesAfter);
        const QString second = asRead(questionStrip(*f.form)->caption());
        const QString hint = asRead(hintLine(*f.form)->caption());
        QVERIFY(!first.isEmpty() && !hint.isEmpty());
        QCOMPARE(first == second, answered == Answer::None);
        said.replaceInStrings(QStringLiteral("@question1"), first);
        said.replaceInStrings(QStringLiteral("@question2"), second);
        said.replaceInStrings(QStringLiteral("@hint"), hint);
        QCOMPARE(reader.said(), said);
    }

    // The explanation follows the hint line's state; the bond diagram's boxes are always seen.
    void formulaStepIsSaid_data() {
        QTest::addColumn<bool>("hintShown");
        QTest::addColumn<bool>("wrongPickFirst");
        QTest::addColumn<QStringList>("said");
        const QString explanation =
            QStringLiteral("そうだね。さいしょの 5 からたべたから5 - 2 = だね。");
        const QString recheck = QStringLiteral(" よーく　問題を　見てみよう。大きい数だよ。");
        const QString ask = QStringLiteral("\n\n こたえ は いくつかな。");
        QTest::newRow("hint hidden") << false << false << QStringList{"5", "2", "?"};
        QTest::newRow("hint hidden, a wrong pick first")
            << false << true << QStringList{"5", "2", "?"};
        QTest::newRow("hint shown")
            << true << false << QStringList{explanation, "5", "2", "?", explanation + ask};
        QTest::newRow("hint shown, a wrong pick first")
            << true << true << QStringList{recheck, explanation, "5", "2", "?", explanation + ask};
    }
    void formulaStepIsSaid() {
        QFETCH(bool, hintShown);
        QFETCH(bool, wrongPickFirst);
        QFETCH(QStringList, said);
        DrillFixture f;
        // Eaten candy, 5 less 2: the first formula button is right.
        f.platform.script({VirtualPlatform::drawValue(2, 3), VirtualPlatform::drawValue(2, 3),
                           VirtualPlatform::drawValue(1, 3), VirtualPlatform::drawValue(1, 3)});
        f.state().questionCount = 40;
        f.click(QStringLiteral("Command1"));
        toggleHint(f, hintShown ? 1 : 0);
        ScreenReader reader;
        if (wrongPickFirst) {
            f.click(formulaButton(*f.form, 1));
        }
        f.click(formulaButton(*f.form, 0));
        QVERIFY(answerButton(*f.form, 0)->isVisible());
        QCOMPARE(reader.said(), said);
    }

    // Grading recolours one cell: the bridge learns that cell's new state, and of no other.
    void gradedCellTellsItsState() {
        DrillFixture f;
        scriptTwoCountingQuestions(f);
        f.click(QStringLiteral("Command1"));
        const CellStates states;
        f.answer(Answer::Right);
        QCOMPARE(CellStates::told(), QStringList{"1 もんめ せいかい"});
        f.answer(Answer::Wrong);
        QCOMPARE(CellStates::told(), QStringList{"2 もんめ ざんねん"});
    }

    // The last blank in the question strip says nothing; the praise is a message box of its own.
    void finalBlankIsNotSaid() {
        DrillFixture f;
        f.state().questionCount = 99;
        f.click(QStringLiteral("Command1"));
        ScreenReader reader;
        f.answer(Answer::Wrong);
        QCOMPARE(questionStrip(*f.form)->caption(), QStringLiteral(" "));
        QCOMPARE(f.platform.messages().size(), std::size_t{1});
        QCOMPARE(reader.said(), QStringList{"あれれ！ちがうよ"});
    }
};

QTEST_MAIN(TestRealAnnouncements)
#include "test_real_announcements.moc"
