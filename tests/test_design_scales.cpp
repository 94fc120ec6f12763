// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The design drawn at the scales screens ask for, from a small netbook's to a large
// screen's with --fit: no text runs out of what can be seen of its box at any moment of a
// run, and a new scale in the middle of a run lays the window out as a start at that scale
// would, keeping everything the run has put on it.
#include <QTest>
#include <map>

#include "support/controls.h"
#include "support/drill_fixture.h"
#include "support/text_fit.h"
#include "window/design_table.h"
#include "window/load_geometry.h"

using namespace sansu::test::controls;

using sansu::test::DrillFixture;
using sansu::window::DesignButton;
using sansu::window::DesignLabel;
using sansu::window::DesignPanel;
using sansu::window::DesignScale;

namespace {

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What the run has put on every control, one line a control.
QStringList stateOf(const sansu::window::Form1& form) {
    QStringList lines{QStringLiteral("hint shown %1").arg(form.hintShown())};
    for (const auto& c : sansu::window::form1Design()) {
        if (c.kind == sansu::window::ControlKind::Cell) {
            const int k = sansu::window::designIndex(c.name);
            lines << QStringLiteral("%1 on %2")
                         .arg(c.name, progressBoard(form)->cellColour(k).name());
            continue;
        }
        const QWidget* w = form.control(c.name);
        if (w == nullptr) {
            continue;  // the timer
        }
        QString line = QStringLiteral("%1 shown %2 enabled %3")
                           .arg(c.name)
                           .arg(!w->isHidden())
                           .arg(w->isEnabled());
        if (const auto* l = qobject_cast<const DesignLabel*>(w)) {
            line += QStringLiteral(" \"%1\" %2 on %3")
                        .arg(l->caption(), l->foreColour().name(), l->backColour().name());
        } else if (const auto* b = qobject_cast<const DesignButton*>(w)) {
            line += QStringLiteral(" \"%1\" on %2").arg(b->text(), b->backColour().name());
        } else if (const auto* p = qobject_cast<const DesignPanel*>(w)) {
            line += QStringLiteral(" on %1").arg(p->backColour().name());
        }
        lines << line;
    }
    return lines;
}

// How the window draws them: places, fonts, pictures, pointers, one line a control.
QStringList layoutOf(const sansu::window::Form1& form) {
    QStringList lines{QStringLiteral("window %1").arg(describe(form.geometry()))};
    for (const QSize& size : form.windowIcon().availableSizes()) {
        lines << QStringLiteral("icon %1x%2").arg(size.width()).arg(size.height());
    }
    for (const auto& c : sansu::window::form1Design()) {
        if (c.kind == sansu::window::ControlKind::Cell) {
            const int k = sansu::window::designIndex(c.name);
            lines << QStringLiteral("%1 at %2 box %3")
                         .arg(c.name, describe(cellPlace(form, k)),
                              describe(progressBoard(form)->cellDeviceBox(k)));
            continue;
        }
        const QWidget* w = form.control(c.name);
        if (w == nullptr) {
            continue;
        }
        QString line = QStringLiteral("%1 at %2 font %3")
                           .arg(c.name, describe(w->geometry()))
                           .arg(w->font().pixelSize());
        if (c.handCursor) {
            const QSize hand = w->cursor().pixmap().size();
            line += QStringLiteral(" hand %1x%2").arg(hand.width()).arg(hand.height());
        }
        if (const auto* p = qobject_cast<const DesignPanel*>(w);
            p != nullptr && !c.image.isEmpty()) {
            const QSize image = p->image().size();
            line += QStringLiteral(" image %1x%2").arg(image.width()).arg(image.height());
        }
        if (const auto* l = qobject_cast<const DesignLabel*>(w)) {
            line += QStringLiteral(" box %1").arg(describe(l->deviceBox()));
        }
        lines << line;
    }
    return lines;
}

// The next question after one answered right: a centimetre question, its ruler and bar in
// the frame and the hint shown, one cell of the board marked.
void playToAUnitQuestion(DrillFixture& f) {
    f.state().questionCount = 50;
    f.click(QStringLiteral("Command1"));
    f.click(answerButton(*f.form, f.answerButtonShowing(f.answerValue())));
    f.click(QStringLiteral("Label3"));
}

}  // namespace

class TestDesignScales : public QObject {
    Q_OBJECT
  private slots:
    void noTextIsCutDuringARun_data() {
        QTest::addColumn<double>("scale");
        // Screens too small for the work, as designed, desktop scales, --fit on large ones.
        for (const double scale : {0.75, 0.818, 0.947, 0.974, 1.0, 1.091, 1.25, 1.5, 1.637, 1.75,
                                   2.0, 2.5, 3.275, 3.5}) {
            QTest::addRow("%g", scale) << scale;
        }
    }
    void noTextIsCutDuringARun() {
        QFETCH(double, scale);
        // A 1920x1080 screen drawn at the scale: the load lays the window out the same way.
        const QSize screen(static_cast<int>(std::lround(1920 * scale)),
                           static_cast<int>(std::lround(1080 * scale)));
        DrillFixture f(screen, 0, 3, DrillFixture::Painting::Off, DesignScale(scale));
        auto& s = f.state();
        // Each control cut, with its text and the question, the first time.
        std::map<QString, QString> cut;
        const auto look = [&] {
            for (const QString& name : sansu::test::cutTexts(*f.form)) {
                const QWidget* w = f.control(name);
                const auto* l = qobject_cast<const DesignLabel*>(w);
                cut.try_emplace(
                    name,
                    QStringLiteral("%1 \"%2\" at question %3")
                        .arg(name, l != nullptr ? l->text()
                                                : qobject_cast<const DesignButton*>(w)->text())
                        .arg(s.questionCount));
            }
        };
        look();
        // Whenever the window could be painted: the verdicts, the bond diagram filling in.
        f.platform.setEventHook(look);
        f.click(QStringLiteral("Command1"));
        for (int question = 1; question <= 100; ++question) {
            if (formulaButton(*f.form, 0)->isVisibleTo(f.form.get())) {
                if (question % 2 == 0) {  // the explanation after a wrong formula
                    f.click(formulaButton(*f.form, (s.correctFormula + 1) % 3));
                }
                f.click(formulaButton(*f.form, s.correctFormula));
            }
            look();
            const int right = f.answerButtonShowing(f.answerValue());
            QVERIFY(right >= 0);
            f.click(answerButton(*f.form, question % 3 == 0 ? (right + 1) % 3 : right));
            QCOMPARE(s.questionCount, question);
        }
        QStringList found;
        for (const auto& [name, what] : cut) {
            found << what;
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    void newScaleMidRunLaysOutAsAFreshStart_data() {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<bool>("fromFit");
        QTest::addColumn<QSize>("to");
        QTest::addColumn<bool>("toFit");
        QTest::newRow("1920x1080 to 800x600")
            << QSize(1920, 1080) << false << QSize(800, 600) << false;
        QTest::newRow("800x600 to 1920x1080")
            << QSize(800, 600) << false << QSize(1920, 1080) << false;
        QTest::newRow("1366x768 to 3840x2160 with --fit")
            << QSize(1366, 768) << true << QSize(3840, 2160) << true;
        QTest::newRow("3840x2160 with --fit to 1024x768")
            << QSize(3840, 2160) << true << QSize(1024, 768) << true;
        QTest::newRow("1024x768 to 1080x1920 upright, the same scale")
            << QSize(1024, 768) << false << QSize(1080, 1920) << false;
    }
    void newScaleMidRunLaysOutAsAFreshStart() {
        QFETCH(QSize, from);
        QFETCH(bool, fromFit);
        QFETCH(QSize, to);
        QFETCH(bool, toFit);
        const auto scaleFor = [](QSize screen, bool fit) {
            return DesignScale(sansu::window::designScale(screen, fit));
        };
        DrillFixture moved(from, 0, 5, DrillFixture::Painting::Off, scaleFor(from, fromFit));
        playToAUnitQuestion(moved);
        const QStringList before = stateOf(*moved.form);
        moved.form->setDesignScale(scaleFor(to, toFit));
        moved.form->applyLoadGeometry(QRect(QPoint(0, 0), to));

        DrillFixture fresh(to, 0, 5, DrillFixture::Painting::Off, scaleFor(to, toFit));
        playToAUnitQuestion(fresh);
        QCOMPARE(stateOf(*moved.form), before);
        QCOMPARE(layoutOf(*moved.form), layoutOf(*fresh.form));
    }
};

QTEST_MAIN(TestDesignScales)
#include "test_design_scales.moc"
