// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRgb>
#include <QString>

#include "window/design_table.h"

namespace sansu::window {

// What the controls are to a child, for everyone who shows, fills or checks them.

// The board: one cell per question of a run, numbered 1 to kProgressCells.
inline constexpr int kProgressCells = 100;
enum class CellMark { Unanswered, Right, NotCounted };

// The three answer buttons and formula buttons a question shows, with their unit captions.
inline constexpr int kChoices = 3;

enum class BondBox { Whole, Part, Rest };
enum class Ruler { Centimetre, Millimetre };
// The pictures of the illustration frame. Two hold no image: one is shown and hidden with
// the others, one never is.
enum class Picture { MillimetreRuler, CentimetreRuler, Litre, Kilometre, Blank, NeverShown };

namespace colours {
inline constexpr QRgb kUnansweredCell = 0xFF8080FF;
inline constexpr QRgb kRightCell = 0xFFFF0000;
inline constexpr QRgb kNotCountedCell = 0xFF808080;
// Hidden hint text takes the colour of the frame behind it; shown, its own.
inline constexpr QRgb kHintHidden = kHintFrameBack;
inline constexpr QRgb kHintShown = kHintLineFore;
}  // namespace colours

[[nodiscard]] QColor cellColour(CellMark mark);
// The mark a cell of this colour shows; any colour but the two answered ones is unanswered.
[[nodiscard]] CellMark cellMarkOf(const QColor& colour);

// The one line break the design's texts use.
inline constexpr QChar kLineBreak(u'\r');

// The design name of an element of a control array: the array's name, then the index in
// brackets.
[[nodiscard]] QString designName(const char* array, int index);
// The index in such a name, 57 in "Label4(57)"; -1 in a name without one.
[[nodiscard]] int designIndex(const QString& name);
// The design names of a picture and of a ruler's bar.
[[nodiscard]] QString designName(Picture picture);
[[nodiscard]] QString designName(Ruler ruler);

}  // namespace sansu::window
