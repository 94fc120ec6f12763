#pragma once

#include <QString>

namespace sansu::app {

// The title the message box carries.
QString applicationTitle();

// What the program sets on the application before it makes the window: title, style, fonts.
void configureApplication();

}  // namespace sansu::app
