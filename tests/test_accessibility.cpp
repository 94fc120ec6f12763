// Assistive tools can read the drill: the question, the hint, each button with its
// caption, and the board with each cell's state.
#include <QAccessible>
#include <QTest>

#include "support/controls.h"
#include "support/drill_fixture.h"

using namespace sansu::test::controls;

using sansu::test::DrillFixture;

namespace {

QString accessible(QWidget* w, QAccessible::Text t) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface == nullptr ? QStringLiteral("<none>") : iface->text(t);
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
  private slots:
    void controlsHaveNames() {
        DrillFixture f;
        auto& form = *f.form;
        f.click(QStringLiteral("Command1"));
        QVERIFY(!questionStrip(form)->caption().isEmpty());
        QCOMPARE(accessible(questionStrip(form), QAccessible::Name), questionStrip(form)->text());
        QCOMPARE(accessible(hintLine(form), QAccessible::Name), hintLine(form)->text());
        QCOMPARE(accessible(startButton(form), QAccessible::Name), QStringLiteral("すたーと"));
        QCOMPARE(accessible(exitButton(form), QAccessible::Name), QStringLiteral("おわる"));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!answerButton(form, i)->text().isEmpty());
            QCOMPARE(accessible(answerButton(form, i), QAccessible::Name),
                     answerButton(form, i)->text());
            QVERIFY(!accessible(answerButton(form, i), QAccessible::Description).isEmpty());
        }
        QCOMPARE(accessible(progressCell(form, 57), QAccessible::Name),
                 QStringLiteral("57 もんめ"));
    }

    void cellsTellTheirState() {
        DrillFixture f;
        auto& form = *f.form;
        QCOMPARE(accessible(progressCell(form, 1), QAccessible::Description),
                 QStringLiteral("まだ"));
        f.click(QStringLiteral("Command1"));
        f.click(answerButton(form, f.answerButtonShowing(f.state().operandA)));
        QCOMPARE(accessible(progressCell(form, 1), QAccessible::Description),
                 QStringLiteral("せいかい"));
        const int wrong = (f.answerButtonShowing(f.state().operandA) + 1) % 3;
        f.click(answerButton(form, wrong));
        QCOMPARE(accessible(progressCell(form, 2), QAccessible::Description),
                 QStringLiteral("ざんねん"));
        QCOMPARE(accessible(progressCell(form, 3), QAccessible::Description),
                 QStringLiteral("まだ"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
