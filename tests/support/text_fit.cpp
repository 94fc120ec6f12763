// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/text_fit.h"

#include <QFontMetrics>
#include <QRegion>
#include <optional>

#include "window/design_button.h"
#include "window/design_label.h"
#include "window/design_table.h"

namespace sansu::test {
namespace {

// Where the text is laid out and how, in the control's own pixels, as it paints it.
struct TextBox {
    QRect box;
    int flags = 0;
    QString text;
};

std::optional<TextBox> textBoxOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const window::DesignLabel*>(control)) {
        return TextBox{label->contentsRect(),
                       static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text()};
    }
    if (const auto* button = qobject_cast<const window::DesignButton*>(control)) {
        return TextBox{button->rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap,
                       button->text()};
    }
    return std::nullopt;
}

// What can be seen of `control`, in its own pixels: each container clips it, and so does the
// window. A picture of the illustration frame is seen only when moved to the frame's corner,
// so it is taken there.
QRect visiblePart(const QWidget* control, const QWidget* window) {
    QRect seen = control->rect();
    QPoint origin(0, 0);  // of the control, in the container reached so far
    for (const QWidget* w = control; w != window; w = w->parentWidget()) {
        const QWidget* container = w->parentWidget();
        origin += container->objectName() == QLatin1String("Picture4") ? QPoint(0, 0) : w->pos();
        seen &= container->rect().translated(-origin);
    }
    return seen;
}

// True when opaque controls in front of it hide all of it (the bond diagram's marks behind
// its boxes): no text of it is ever seen, whole or cut.
bool hiddenBehindOthers(const QWidget* control) {
    QRegion left(control->geometry());
    const QObjectList& siblings = control->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(control) + 1; i < siblings.size(); ++i) {
        const auto* front = qobject_cast<const QWidget*>(siblings.at(i));
        const auto* label = qobject_cast<const window::DesignLabel*>(front);
        const bool opaque =
            label != nullptr ? label->isOpaque() : front != nullptr && front->autoFillBackground();
        if (opaque && !front->objectName().isEmpty()) {
            left -= front->geometry();
        }
    }
    return left.isEmpty();
}

}  // namespace

QStringList cutTexts(const window::Form1& form, const QStringList& names) {
    QStringList wanted = names;
    if (wanted.isEmpty()) {
        for (const window::ControlDesign& c : window::form1Design()) {
            wanted << c.name;
        }
    }
    QStringList cut;
    for (const QString& name : wanted) {
        const QWidget* control = form.control(name);
        const auto text = control != nullptr ? textBoxOf(control) : std::nullopt;
        if (!text || text->text.trimmed().isEmpty() || hiddenBehindOthers(control)) {
            continue;
        }
        const QRect laidOut =
            QFontMetrics(control->font()).boundingRect(text->box, text->flags, text->text);
        if (!visiblePart(control, &form).contains(laidOut)) {
            cut << name;
        }
    }
    return cut;
}

}  // namespace sansu::test
