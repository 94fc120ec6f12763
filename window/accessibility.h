// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "window/roles.h"

class QWidget;

namespace sansu::window {

class ProgressBoard;

// The controls that get a name or a description of their own.
struct DescribedControls {
    QWidget* exitButton = nullptr;
    QWidget* questionPanel = nullptr;
    QWidget* questionStrip = nullptr;
    QWidget* hintLine = nullptr;
    QWidget* board = nullptr;  // the panel the progress cells lie on
    QWidget* illustrationFrame = nullptr;
    std::array<QWidget*, kChoices> answerButtons{};
    std::array<QWidget*, kChoices> formulaButtons{};
    ProgressBoard* cells = nullptr;
};

// Gives the design's panels the role of a pane: Qt's role for a frame is a window's to Orca,
// which then takes a focused button inside one for a control in a window that is not active
// and says nothing. Called before the first control is made, as a tool that is already
// listening meets each control as it is made and keeps the role it got then.
void prepareAccessibleRoles();

// Gives the window and every control a child or a screen reader meets a name, and keeps the
// progress cells' descriptions in step with their colours.
void describeForAssistiveTools(QWidget& form, const DescribedControls& controls);

}  // namespace sansu::window
