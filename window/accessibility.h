#pragma once

namespace sansu::window {

class Form1;

// Gives every control a child or a screen reader meets a name, and keeps the progress
// cells' descriptions in step with their colours.
void describeForAssistiveTools(Form1& form);

}  // namespace sansu::window
