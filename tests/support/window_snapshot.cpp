// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/window_snapshot.h"

#include "drill/form_state.h"
#include "support/controls.h"
#include "window/design_button.h"
#include "window/design_label.h"
#include "window/form1.h"

using namespace sansu::test::controls;

namespace sansu::test {

// Flattens the form and the drill's state into labelled text: a line for each named widget under
// the form, in findChildren's order, then one for the form itself and two for `s`. It changes
// nothing.
QStringList snapshot(const window::Form1& form, const drill::FormState& s) {
    QStringList lines;
    for (const QWidget* w : form.findChildren<const QWidget*>()) {
        // Only this widget is skipped: findChildren goes down the whole tree, so named controls
        // inside an unnamed one still get their lines.
        if (w->objectName().isEmpty()) {
            continue;
        }
        // isHidden() is the control's own setting, so one inside a hidden container can still read
        // shown=1; isEnabled() also turns false with a disabled parent. x() and y() count from the
        // parent.
        QString line = QStringLiteral("%1 shown=%2 enabled=%3 at=%4,%5 size=%6x%7")
                           .arg(w->objectName())
                           .arg(!w->isHidden())
                           .arg(w->isEnabled())
                           .arg(w->x())
                           .arg(w->y())
                           .arg(w->width())
                           .arg(w->height());
        // caption() keeps the text even while the label withholds it from text(), so a hidden hint
        // is compared too.
        if (const auto* l = qobject_cast<const window::DesignLabel*>(w)) {
            line += QStringLiteral(" caption=[%1] fore=%2 back=%3")
                        .arg(l->caption(), l->foreColour().name(), l->backColour().name());
        } else if (const auto* b = qobject_cast<const window::DesignButton*>(w)) {
            line += QStringLiteral(" text=[%1]").arg(b->text());
        }
        lines << line;
    }
    lines
        << QStringLiteral("form shown=%1 hintShown=%2").arg(form.isVisible()).arg(form.hintShown());
    lines << QStringLiteral(
                 "questionCount=%1 score=%2 seed=%3 operandA=%4 operandB=%5 direction=%6 "
                 "expectedAnswer=%7 correctFormula=%8 formulaMissed=%9")
                 .arg(s.questionCount)
                 .arg(s.score)
                 .arg(s.seed)
                 .arg(s.operandA)
                 .arg(s.operandB)
                 .arg(s.direction)
                 .arg(s.expectedAnswer)
                 .arg(s.correctFormula)
                 .arg(s.formulaMissed);
    lines << QStringLiteral("explanation=[%1] bond=[%2|%3|%4] clicked=%5 cm=%6")
                 .arg(s.explanationText, s.bondWhole, s.bondPart, s.bondRest)
                 .arg(s.clickedAnswer)
                 .arg(s.shownCentimetres.toText());
    return lines;
}

}  // namespace sansu::test
