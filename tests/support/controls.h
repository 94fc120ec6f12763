// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <array>

#include "window/design_button.h"
#include "window/design_label.h"
#include "window/design_panel.h"
#include "window/form1.h"
#include "window/progress_board.h"
#include "window/roles.h"

class QAccessibleInterface;

// The window's controls as a child sees them, found by their design names, for tests that
// read what is on screen: texts, colours, visibility, places.
namespace sansu::test::controls {

using window::Form1;

// Any control by design name; a missing one ends the test program.
[[nodiscard]] QWidget* named(const Form1& form, const QString& name);
// A left click in the middle of the control or board cell with this design name, delivered
// to the control, or to the board for a cell.
void click(const Form1& form, const QString& name);
[[nodiscard]] window::DesignLabel* label(const Form1& form, const QString& name);
[[nodiscard]] window::DesignButton* button(const Form1& form, const QString& name);
[[nodiscard]] window::DesignPanel* panel(const Form1& form, const QString& name);

[[nodiscard]] window::DesignButton* startButton(const Form1& form);
[[nodiscard]] window::DesignButton* exitButton(const Form1& form);
// 0 to 2 are shown by the questions; 3 never is.
[[nodiscard]] window::DesignButton* answerButton(const Form1& form, int index);
[[nodiscard]] window::DesignButton* formulaButton(const Form1& form, int index);

[[nodiscard]] window::DesignLabel* questionStrip(const Form1& form);
[[nodiscard]] window::DesignLabel* hintLine(const Form1& form);
[[nodiscard]] window::DesignLabel* hintPrompt(const Form1& form);
[[nodiscard]] window::DesignLabel* hintFrame(const Form1& form);
[[nodiscard]] window::DesignLabel* unitCaption(const Form1& form, int index);
// 0 the whole, 1 a part, 2 the rest.
[[nodiscard]] window::DesignLabel* bondBox(const Form1& form, int index);
[[nodiscard]] window::DesignLabel* bondMark(const Form1& form, int index);
// The board that draws cells 1 to 100; they are no controls of their own. Label4(0) is a
// label, never shown.
[[nodiscard]] window::ProgressBoard* progressBoard(const Form1& form);
// Where cell k lies in the main panel.
[[nodiscard]] QRect cellPlace(const Form1& form, int k);
// What a screen reader meets as cell k.
[[nodiscard]] QAccessibleInterface* cellNode(const Form1& form, int k);
// The board cell a design name names, 1 to 100, or 0.
[[nodiscard]] int cellNamed(const QString& name);
// Where the control or board cell with this design name lies, in the window's coordinates.
[[nodiscard]] QRect areaIn(const Form1& form, const QString& name);
[[nodiscard]] window::DesignLabel* rulerBar(const Form1& form, window::Ruler ruler);
[[nodiscard]] window::DesignLabel* band(const Form1& form);

// The three a question shows of each, top to bottom (boxes: whole, part, rest).
using Buttons = std::array<window::DesignButton*, window::kChoices>;
using Labels = std::array<window::DesignLabel*, window::kChoices>;
[[nodiscard]] Buttons answerButtons(const Form1& form);
[[nodiscard]] Buttons formulaButtons(const Form1& form);
[[nodiscard]] Labels unitCaptionLabels(const Form1& form);
[[nodiscard]] Labels bondBoxes(const Form1& form);
[[nodiscard]] Labels bondMarks(const Form1& form);

// All six pictures of the illustration frame, in the order of window::Picture.
[[nodiscard]] std::array<window::DesignPanel*, 6> pictures(const Form1& form);
[[nodiscard]] window::DesignPanel* picture(const Form1& form, window::Picture picture);
[[nodiscard]] window::DesignPanel* illustrationFrame(const Form1& form);
[[nodiscard]] window::DesignPanel* questionPanel(const Form1& form);
[[nodiscard]] window::DesignPanel* workPanel(const Form1& form);
[[nodiscard]] window::DesignPanel* mainPanel(const Form1& form);
[[nodiscard]] window::DesignPanel* titlePanel(const Form1& form);

}  // namespace sansu::test::controls

namespace sansu::test {

// The board's and the hint line's colours, as the window paints them.
inline const QColor kUnansweredCell = QColor::fromRgb(window::colours::kUnansweredCell);
inline const QColor kRightCell = QColor::fromRgb(window::colours::kRightCell);
inline const QColor kNotCountedCell = QColor::fromRgb(window::colours::kNotCountedCell);
inline const QColor kHintHidden = QColor::fromRgb(window::colours::kHintHidden);
inline const QColor kHintShown = QColor::fromRgb(window::colours::kHintShown);
// Every border is drawn black.
inline const QColor kBorder = QColor(Qt::black);

// A control's back and text colours as the design table gives them, by design name.
[[nodiscard]] QColor designBack(const QString& name);
[[nodiscard]] QColor designFore(const QString& name);

}  // namespace sansu::test
