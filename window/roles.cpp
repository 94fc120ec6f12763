// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/roles.h"

namespace sansu::window {

// Translates between what a cell or control means and the colour or name the design gives it. Both
// colour functions must use the same constants, or a mark would not survive being read back from a
// cell's colour.
QColor cellColour(CellMark mark) {
    switch (mark) {
        case CellMark::Right:
            return QColor::fromRgb(colours::kRightCell);
        case CellMark::NotCounted:
            return QColor::fromRgb(colours::kNotCountedCell);
        case CellMark::Unanswered:
            break;
    }
    return QColor::fromRgb(colours::kUnansweredCell);
}

CellMark cellMarkOf(const QColor& colour) {
    // rgb() reports full alpha whatever the colour's own, so only red, green and blue decide.
    if (colour.rgb() == colours::kRightCell) {
        return CellMark::Right;
    }
    if (colour.rgb() == colours::kNotCountedCell) {
        return CellMark::NotCounted;
    }
    return CellMark::Unanswered;
}

QString designName(const char* array, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

int designIndex(const QString& name) {
    const qsizetype open = name.indexOf(u'(');
    // For "Label4(57)" the slice after the bracket is "57)", and chopping one character leaves 57.
    // Brackets around something that is not a number give 0, not -1.
    return open < 0 || !name.endsWith(u')') ? -1 : name.sliced(open + 1).chopped(1).toInt();
}

QString designName(Picture picture) {
    // The pictures are numbered 5 to 10 in the order of the enumeration.
    return QStringLiteral("Picture%1").arg(static_cast<int>(picture) + 5);
}

QString designName(Ruler ruler) {
    return designName("Label1", ruler == Ruler::Centimetre ? 3 : 4);
}

}  // namespace sansu::window
