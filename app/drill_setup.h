#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace sansu::app {

// The option that draws the whole design as large as the monitor holds.
inline constexpr const char* kFitOption = "--fit";

// The title the message box carries.
QString applicationTitle();

// What the program sets on the application before it makes the window: title, style, fonts.
void configureApplication();

// Configures the application, makes the window and the drill, runs the load event, shows
// the window and runs the event loop. `beforeShow` sees the loaded window first.
int runDrill(const std::function<void(QWidget&)>& beforeShow = {});

}  // namespace sansu::app
