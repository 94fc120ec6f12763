// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTest>

#include "drill/run_controller.h"
#include "platform/qt_platform.h"
#include "window/form1.h"

namespace sansu::test {

// False off a real X display; on one, styles the application as the program does before it
// makes the window.
[[nodiscard]] bool prepareRealDisplay();

// In a test function: skips it off a real X display, else prepares the application.
#define SANSU_PREPARE_REAL_DISPLAY()                              \
    do {                                                          \
        if (!sansu::test::prepareRealDisplay()) {                 \
            QSKIP("needs a real X display (run under xvfb-run)"); \
        }                                                         \
    } while (false)

// The real window and run controller on real time, loaded for the primary screen as the
// program loads them.
class RealWindow {
  public:
    explicit RealWindow(const QString& applicationTitle = QStringLiteral("t"));

    // Shows the window; false when the display never exposes it.
    [[nodiscard]] bool showExposed();
    // The top left corner of `control` in window coordinates.
    [[nodiscard]] QPoint placeOf(const QWidget* control) const;

    platform::QtPlatform platform;
    window::Form1 form;
    drill::RunController run;
};

// What the screen shows now: all of it, or `area` of it.
[[nodiscard]] QImage grabScreen();
[[nodiscard]] QImage grabScreen(const QRect& area);
// Where `widget` lies on the screen.
[[nodiscard]] QRect onScreen(const QWidget* widget);
// Where the control or board cell with this design name lies on the screen.
[[nodiscard]] QRect onScreen(const window::Form1& form, const QString& name);
// Pixels of `colour` inside `area` of `shot`.
[[nodiscard]] int pixelsOf(const QImage& shot, const QRect& area, const QColor& colour);
// Saves `shot` as `name`.png in $SANSU_SCREENSHOT_DIR, when that is set, for a look.
void saveScreenshot(const QImage& shot, const QString& name);

}  // namespace sansu::test
