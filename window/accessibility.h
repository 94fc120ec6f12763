#pragma once

namespace sansu::window {

class Form1;

// Gives the design's panels the role of a pane: Qt's role for a frame is a window's to Orca,
// which then takes a focused button inside one for a control in a window that is not active
// and says nothing. Called before the first control is made, as a tool that is already
// listening meets each control as it is made and keeps the role it got then.
void prepareAccessibleRoles();

// Gives every control a child or a screen reader meets a name, and keeps the progress
// cells' descriptions in step with their colours.
void describeForAssistiveTools(Form1& form);

}  // namespace sansu::window
