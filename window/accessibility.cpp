// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "window/design_panel.h"
#include "window/progress_board_accessible.h"

namespace sansu::window {
namespace {

// Tells assistive tools what the window's controls are. A factory handed to Qt answers for design
// panels by class name and returns null for other classes, which leaves them to other factories.
// It has to be installed before the controls exist; the names and descriptions are set afterwards,
// on finished controls.
QAccessibleInterface* paneForPanel(const QString& className, QObject* object) {
    if (className == QLatin1String(DesignPanel::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    }
    return nullptr;
}

}  // namespace

void prepareAccessibleRoles() {
    // A static local is initialised once, so further calls do not install the factories again.
    static const bool installed = [] {
        QAccessible::installFactory(paneForPanel);
        QAccessible::installFactory(progressBoardInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

// Every pointer in `controls` must be set, as each is used without a test for null.
void describeForAssistiveTools(QWidget& form, const DescribedControls& controls) {
    form.setAccessibleName(QStringLiteral("ぴよまめ で おぼえる！ さんすう"));
    controls.exitButton->setAccessibleName(QStringLiteral("おわる"));
    controls.questionPanel->setAccessibleName(QStringLiteral("もんだい"));
    controls.questionStrip->setAccessibleDescription(QStringLiteral("もんだい"));
    controls.hintLine->setAccessibleDescription(QStringLiteral("ヒント"));
    controls.board->setAccessibleName(QStringLiteral("すすみぐあい"));
    controls.illustrationFrame->setAccessibleName(QStringLiteral("ヒント の え"));
    for (int i = 0; i < kChoices; ++i) {
        // Buttons keep their caption as their name; the description says what they are.
        controls.answerButtons.at(i)->setAccessibleDescription(
            QStringLiteral("こたえ %1").arg(i + 1));
        controls.formulaButtons.at(i)->setAccessibleDescription(
            QStringLiteral("しき %1").arg(i + 1));
    }
    tellCellStates(*controls.cells);
}

}  // namespace sansu::window
