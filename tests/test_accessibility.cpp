// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// Assistive tools can read the drill: the question, the hint once it is revealed, each
// button with its caption, and the board with each cell's state.
#include <QAccessible>
#include <QTest>

#include "support/controls.h"
#include "support/drill_fixture.h"
#include "window/design_table.h"

using namespace sansu::test::controls;

using sansu::test::DrillFixture;

namespace {

QString accessible(QWidget* w, QAccessible::Text t) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface == nullptr ? QStringLiteral("<none>") : iface->text(t);
}

// A caption as a screen reader gets it: the design's line break as a new line.
QString asRead(QString caption) {
    return caption.replace(sansu::window::kLineBreak, QChar(u'\n'));
}

using Answer = DrillFixture::Answer;

void toggleHint(DrillFixture& f, int times) {
    for (int i = 0; i < times; ++i) {
        f.click(hintLine(*f.form));
    }
}

void walk(QAccessibleInterface* iface, QList<QAccessibleInterface*>& nodes) {
    nodes << iface;
    for (int i = 0; i < iface->childCount(); ++i) {
        walk(iface->child(i), nodes);
    }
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
        QCOMPARE(accessible(startButton(form), QAccessible::Name), QStringLiteral("すたーと"));
        QCOMPARE(accessible(exitButton(form), QAccessible::Name), QStringLiteral("おわる"));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!answerButton(form, i)->text().isEmpty());
            QCOMPARE(accessible(answerButton(form, i), QAccessible::Name),
                     answerButton(form, i)->text());
            QVERIFY(!accessible(answerButton(form, i), QAccessible::Description).isEmpty());
        }
        QCOMPARE(cellNode(form, 57)->text(QAccessible::Name), QStringLiteral("57 もんめ"));
    }

    void cellsTellTheirState() {
        DrillFixture f;
        auto& form = *f.form;
        QCOMPARE(cellNode(form, 1)->text(QAccessible::Description), QStringLiteral("まだ"));
        f.click(QStringLiteral("Command1"));
        f.click(answerButton(form, f.answerButtonShowing(f.state().operandA)));
        QCOMPARE(cellNode(form, 1)->text(QAccessible::Description), QStringLiteral("せいかい"));
        const int wrong = (f.answerButtonShowing(f.state().operandA) + 1) % 3;
        f.click(answerButton(form, wrong));
        QCOMPARE(cellNode(form, 2)->text(QAccessible::Description), QStringLiteral("ざんねん"));
        QCOMPARE(cellNode(form, 3)->text(QAccessible::Description), QStringLiteral("まだ"));
    }

    // The hint line stays in the tree, but holds no text while its hint is hidden.
    void hintLineHasTextOnlyWhileShown_data() {
        QTest::addColumn<int>("toggles");
        QTest::addColumn<Answer>("answered");
        QTest::addColumn<bool>("shown");
        QTest::newRow("first question") << 0 << Answer::None << false;
        QTest::newRow("revealed") << 1 << Answer::None << true;
        QTest::newRow("revealed and hidden again") << 2 << Answer::None << false;
        QTest::newRow("revealed, next question") << 1 << Answer::Right << true;
        QTest::newRow("hidden again, next question") << 2 << Answer::Wrong << false;
    }
    void hintLineHasTextOnlyWhileShown() {
        QFETCH(int, toggles);
        QFETCH(Answer, answered);
        QFETCH(bool, shown);
        DrillFixture f;
        QCOMPARE(accessible(hintLine(*f.form), QAccessible::Name), QString());
        f.click(QStringLiteral("Command1"));
        toggleHint(f, toggles);
        f.answer(answered);
        const QString hint = hintLine(*f.form)->caption();
        QVERIFY(!hint.isEmpty());
        QCOMPARE(accessible(hintLine(*f.form), QAccessible::Name),
                 shown ? asRead(hint) : QString());
        QCOMPARE(hintLine(*f.form)->text(), shown ? asRead(hint) : QString());
        QCOMPARE(accessible(hintLine(*f.form), QAccessible::Description), QStringLiteral("ヒント"));
    }

    // Orca takes a frame for a window of its own and then says nothing of the focus inside it:
    // no control poses as one, whatever kind of widget it is.
    void noControlPosesAsAWindow() {
        DrillFixture f;
        QList<QAccessibleInterface*> nodes;
        walk(QAccessible::queryAccessibleInterface(f.form.get()), nodes);
        QVERIFY(nodes.size() > 1);
        for (QAccessibleInterface* node : nodes.mid(1)) {
            QVERIFY2(node->role() != QAccessible::Window && node->role() != QAccessible::Border,
                     qPrintable(node->object() != nullptr ? node->object()->objectName()
                                                          : node->text(QAccessible::Name)));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(mainPanel(*f.form))->role(),
                 QAccessible::Pane);
    }

    // Not drawing the hidden hint looks just like drawing it in the frame's colour.
    void withheldHintLooksTheSame() {
        DrillFixture f;
        f.click(QStringLiteral("Command1"));
        auto* line = hintLine(*f.form);
        QVERIFY(line->captionWithheld());
        QVERIFY(!line->caption().isEmpty());
        const QImage withheld = f.form->grab().toImage();
        line->setCaptionWithheld(false);
        QCOMPARE(line->text(), asRead(line->caption()));
        QCOMPARE(f.form->grab().toImage(), withheld);
    }

    // A client walking the window reads the design's controls and nothing else: what tells
    // the screen reader adds nodes, but no name, description or object name.
    void treeHoldsTheDesignAndNoMoreText() {
        DrillFixture f;
        f.state().questionCount = 40;
        f.click(QStringLiteral("Command1"));
        toggleHint(f, 1);
        f.click(formulaButton(*f.form, f.state().correctFormula));
        QList<QAccessibleInterface*> nodes;
        walk(QAccessible::queryAccessibleInterface(f.form.get()), nodes);
        QStringList designNamed;
        QStringList cells;
        for (QAccessibleInterface* node : nodes) {
            if (node->object() == nullptr) {
                // Only the board's cells are nodes without an object of their own.
                QCOMPARE(node->parent()->object(), progressBoard(*f.form));
                cells << node->text(QAccessible::Name);
                continue;
            }
            const QString objectName = node->object()->objectName();
            if (!objectName.isEmpty()) {
                designNamed << objectName;
            } else {
                QVERIFY2(node->text(QAccessible::Name).isEmpty() &&
                             node->text(QAccessible::Description).isEmpty(),
                         qPrintable(node->text(QAccessible::Name)));
            }
        }
        QStringList design{QStringLiteral("Form1")};
        QStringList designCells;
        for (const auto& c : sansu::window::form1Design()) {
            if (c.kind == sansu::window::ControlKind::Cell) {
                designCells << QStringLiteral("%1 もんめ").arg(sansu::window::designIndex(c.name));
            } else if (c.kind != sansu::window::ControlKind::Timer) {
                design << c.name;
            }
        }
        designNamed.sort();
        design.sort();
        QCOMPARE(designNamed, design);
        cells.sort();
        designCells.sort();
        QCOMPARE(cells, designCells);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
