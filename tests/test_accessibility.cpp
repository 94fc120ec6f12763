// Assistive tools can read the drill: the question, the hint, each button with its
// caption, and the board with each cell's state.
#include <QAccessible>
#include <QTest>

#include "support/drill_fixture.h"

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
        QVERIFY(!form.Label2->caption().isEmpty());
        QCOMPARE(accessible(form.Label2, QAccessible::Name), form.Label2->text());
        QCOMPARE(accessible(form.Label3, QAccessible::Name), form.Label3->text());
        QCOMPARE(accessible(form.Command1, QAccessible::Name), QStringLiteral("すたーと"));
        QCOMPARE(accessible(form.Command2, QAccessible::Name), QStringLiteral("おわる"));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!form.Command3.at(i)->text().isEmpty());
            QCOMPARE(accessible(form.Command3.at(i), QAccessible::Name),
                     form.Command3.at(i)->text());
            QVERIFY(!accessible(form.Command3.at(i), QAccessible::Description).isEmpty());
        }
        QCOMPARE(accessible(form.Label4[57], QAccessible::Name), QStringLiteral("57 もんめ"));
    }

    void cellsTellTheirState() {
        DrillFixture f;
        auto& form = *f.form;
        QCOMPARE(accessible(form.Label4[1], QAccessible::Description), QStringLiteral("まだ"));
        f.click(QStringLiteral("Command1"));
        f.click(form.Command3.at(f.answerButtonShowing(f.state().operandA)));
        QCOMPARE(accessible(form.Label4[1], QAccessible::Description), QStringLiteral("せいかい"));
        const int wrong = (f.answerButtonShowing(f.state().operandA) + 1) % 3;
        f.click(form.Command3.at(wrong));
        QCOMPARE(accessible(form.Label4[2], QAccessible::Description), QStringLiteral("ざんねん"));
        QCOMPARE(accessible(form.Label4[3], QAccessible::Description), QStringLiteral("まだ"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
