// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/hand_over_disabled.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace sansu::window {
namespace {

// A sibling of its control that follows its geometry, stacking and cursor, and is shown
// exactly while the control is shown but disabled. It has no object name, so nothing that
// looks controls up by design name meets it.
class CursorShield final : public QWidget {
  public:
    explicit CursorShield(QWidget* control) : QWidget(control->parentWidget()), control_(control) {
        control_->installEventFilter(this);
        follow();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_) {
            switch (event->type()) {
                case QEvent::EnabledChange:
                case QEvent::ShowToParent:
                case QEvent::HideToParent:
                case QEvent::Move:
                case QEvent::Resize:
                case QEvent::ZOrderChange:
                case QEvent::CursorChange:
                    follow();
                    break;
                default:
                    break;
            }
        }
        return false;
    }

    // Paints nothing: the control shows through. A disabled control takes no clicks, and
    // neither does anything through the shield.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }

  private:
    void follow() {
        if (following_) {
            return;  // restacking below sends the control a ZOrderChange of its own
        }
        following_ = true;
        if (control_->testAttribute(Qt::WA_SetCursor)) {
            setCursor(control_->cursor());
        }
        setGeometry(control_->geometry());
        // Right above the control: below whatever lay in front of it, so the shield never
        // covers another control.
        const QObjectList& siblings = parentWidget()->children();
        if (siblings.indexOf(this) != siblings.indexOf(control_) + 1) {
            stackUnder(control_);
            control_->stackUnder(this);
        }
        setVisible(!control_->isHidden() && !control_->isEnabled());
        following_ = false;
    }

    QWidget* control_;
    bool following_ = false;
};

}  // namespace

void keepHandOverDisabledControls(const std::vector<QWidget*>& controls) {
    for (QWidget* control : controls) {
        new CursorShield(control);
    }
}

}  // namespace sansu::window
