// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/controls.h"

#include <QAccessible>
#include <QTest>
#include <QtGlobal>
#include <algorithm>

#include "window/design_table.h"

namespace sansu::test::controls {
namespace {

// Finds the window's controls for tests and turns a failed lookup into the end of the test
// program, so callers can use the result without a null check. Named helpers map a role to its
// design name and go through label, button or panel, then typed, which checks the class, and
// named, which checks existence. Board cells take another path: they have no widgets, so areaIn
// and click first ask cellNamed whether a name means a cell and then work through the progress
// board. The colour helpers at the end read the design table instead of the window.
template <typename Control>
Control* typed(const Form1& form, const QString& name) {
    auto* control = qobject_cast<Control*>(named(form, name));
    // A missing control has already ended the program in named, so null here means that the
    // control exists but has another class.
    if (control == nullptr) {
        qFatal("control %s is not of the kind asked for", qPrintable(name));
    }
    return control;
}

// Searches the table from the start and takes the first entry with this name. An unknown name ends
// the program before the end iterator could be dereferenced.
const window::ControlDesign& designOf(const QString& name) {
    const auto& design = window::form1Design();
    const auto found =
        std::find_if(design.begin(), design.end(),
                     [&name](const window::ControlDesign& c) { return c.name == name; });
    if (found == design.end()) {
        qFatal("no control named %s in the design", qPrintable(name));
    }
    return *found;
}

}  // namespace

QWidget* named(const Form1& form, const QString& name) {
    QWidget* control = form.control(name);
    if (control == nullptr) {
        qFatal("no control named %s", qPrintable(name));
    }
    return control;
}

window::DesignLabel* label(const Form1& form, const QString& name) {
    return typed<window::DesignLabel>(form, name);
}

window::DesignButton* button(const Form1& form, const QString& name) {
    return typed<window::DesignButton>(form, name);
}

window::DesignPanel* panel(const Form1& form, const QString& name) {
    return typed<window::DesignPanel>(form, name);
}

window::DesignButton* startButton(const Form1& form) {
    return button(form, QStringLiteral("Command1"));
}

window::DesignButton* exitButton(const Form1& form) {
    return button(form, QStringLiteral("Command2"));
}

// The index is not checked here; one that leads to a name without a control ends in the qFatal of
// named.
window::DesignButton* answerButton(const Form1& form, int index) {
    return button(form, window::designName("Command3", index));
}

window::DesignButton* formulaButton(const Form1& form, int index) {
    return button(form, window::designName("Command4", index));
}

window::DesignLabel* questionStrip(const Form1& form) {
    return label(form, QStringLiteral("Label2"));
}

window::DesignLabel* hintLine(const Form1& form) {
    return label(form, QStringLiteral("Label3"));
}

window::DesignLabel* hintPrompt(const Form1& form) {
    return label(form, QStringLiteral("Label9"));
}

window::DesignLabel* hintFrame(const Form1& form) {
    return label(form, QStringLiteral("Label8"));
}

window::DesignLabel* unitCaption(const Form1& form, int index) {
    return label(form, window::designName("Label5", index));
}

window::DesignLabel* bondBox(const Form1& form, int index) {
    return label(form, window::designName("Label1", index));
}

window::DesignLabel* bondMark(const Form1& form, int index) {
    return label(form, window::designName("Label7", index));
}

// Found by its type, not by a design name, so this relies on the window holding a single board;
// findChild also searches nested children.
window::ProgressBoard* progressBoard(const Form1& form) {
    auto* board = form.findChild<window::ProgressBoard*>();
    if (board == nullptr) {
        qFatal("the window has no board");
    }
    return board;
}

QRect cellPlace(const Form1& form, int k) {
    return progressBoard(form)->cellPlace(k);
}

// Cells count from 1 but accessible children from 0, so cell 1 is child 0 and cell 100 is child
// 99. The result is null when the board has no accessible interface, and callers have to check for
// that.
QAccessibleInterface* cellNode(const Form1& form, int k) {
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(progressBoard(form));
    return board != nullptr ? board->child(k - 1) : nullptr;
}

// Both tests are needed: the prefix keeps out other indexed controls, and the range keeps out
// Label4(0), which is a real label and must be looked up as a control. Zero can therefore mean
// "not a cell" to areaIn and click.
int cellNamed(const QString& name) {
    const int k = window::designIndex(name);
    return name.startsWith(QLatin1String("Label4(")) && k >= 1 && k <= window::kProgressCells ? k
                                                                                              : 0;
}

QRect areaIn(const Form1& form, const QString& name) {
    if (const int k = cellNamed(name); k != 0) {
        const window::ProgressBoard* board = progressBoard(form);
        // The cell's place is relative to the board's parent, so the parent's offset is added, not
        // the board's own. With the parent at (100, 50) in the window, a cell at (10, 20) lands at
        // (110, 70).
        return cellPlace(form, k).translated(board->parentWidget()->mapTo(&form, QPoint(0, 0)));
    }
    const QWidget* control = named(form, name);
    return {control->mapTo(&form, QPoint(0, 0)), control->size()};
}

void click(const Form1& form, const QString& name) {
    if (cellNamed(name) != 0) {
        // The board has to receive the event, so the cell's centre is taken in window coordinates
        // and mapped back into the board's own.
        window::ProgressBoard* board = progressBoard(form);
        QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier,
                          board->mapFrom(&form, areaIn(form, name).center()));
        return;
    }
    QWidget* control = named(form, name);
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

window::DesignLabel* rulerBar(const Form1& form, window::Ruler ruler) {
    return label(form, window::designName(ruler));
}

window::DesignLabel* band(const Form1& form) {
    return label(form, QStringLiteral("Label6"));
}

namespace {

// Array appears only as the return type and must be named by the caller, while Element is deduced
// from the accessor passed in. The array needs at least kChoices entries, since at() throws beyond
// its end.
template <typename Array, typename Element>
Array threeOf(const Form1& form, Element (*element)(const Form1&, int)) {
    Array all{};
    for (int i = 0; i < window::kChoices; ++i) {
        all.at(i) = element(form, i);
    }
    return all;
}

}  // namespace

Buttons answerButtons(const Form1& form) {
    return threeOf<Buttons>(form, &answerButton);
}

Buttons formulaButtons(const Form1& form) {
    return threeOf<Buttons>(form, &formulaButton);
}

Labels unitCaptionLabels(const Form1& form) {
    return threeOf<Labels>(form, &unitCaption);
}

Labels bondBoxes(const Form1& form) {
    return threeOf<Labels>(form, &bondBox);
}

Labels bondMarks(const Form1& form) {
    return threeOf<Labels>(form, &bondMark);
}

window::DesignPanel* picture(const Form1& form, window::Picture picture) {
    return panel(form, window::designName(picture));
}

// The loop index is cast straight to window::Picture, so the enumerators must run from 0 to 5
// without gaps; a change to that enum has to be matched here and in the array size.
std::array<window::DesignPanel*, 6> pictures(const Form1& form) {
    std::array<window::DesignPanel*, 6> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        all.at(i) = picture(form, static_cast<window::Picture>(i));
    }
    return all;
}

window::DesignPanel* illustrationFrame(const Form1& form) {
    return panel(form, QStringLiteral("Picture4"));
}

window::DesignPanel* questionPanel(const Form1& form) {
    return panel(form, QStringLiteral("Picture1"));
}

window::DesignPanel* workPanel(const Form1& form) {
    return panel(form, QStringLiteral("Picture2"));
}

window::DesignPanel* mainPanel(const Form1& form) {
    return panel(form, QStringLiteral("Picture3"));
}

window::DesignPanel* titlePanel(const Form1& form) {
    return panel(form, QStringLiteral("Picture11"));
}

}  // namespace sansu::test::controls

namespace sansu::test {

// Gives the colour from the table even after the live control has been recoloured, which lets a
// test compare the two.
QColor designBack(const QString& name) {
    return QColor::fromRgb(controls::designOf(name).back);
}

QColor designFore(const QString& name) {
    return QColor::fromRgb(controls::designOf(name).fore);
}

}  // namespace sansu::test
