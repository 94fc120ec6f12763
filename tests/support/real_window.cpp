// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/real_window.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStyleFactory>

#include "support/controls.h"
#include "window/fonts.h"

namespace sansu::test {

// Builds the drill's window inside the test's own process and reads back what the X server shows
// of it. prepareRealDisplay() comes before a RealWindow is made, because style and fonts belong to
// the application and the layout is made with them. The constructor loads the form, showExposed()
// puts it on the screen, and the grabs and pixel counts then work on screen pictures.
bool prepareRealDisplay() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return false;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    window::installFontSubstitutions();
    window::settleDesignFaces();
    return true;
}

// The members are built in the order the class declares them: form needs platform, and run needs
// both. Nothing is shown yet, so a caller can use the layout alone.
RealWindow::RealWindow(const QString& applicationTitle)
    : platform(applicationTitle, window::messageFont()), form(platform), run(form, platform) {
    run.Load(QGuiApplication::primaryScreen()->geometry());
}

bool RealWindow::showExposed() {
    form.showFullScreenOnItsMonitor();
    return QTest::qWaitForWindowExposed(&form);
}

// pos() is relative to the parent, so the mapping starts there; `control` must lie below the form.
QPoint RealWindow::placeOf(const QWidget* control) const {
    return control->parentWidget()->mapTo(&form, control->pos());
}

QImage grabScreen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

QImage grabScreen(const QRect& area) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

QRect onScreen(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

QRect onScreen(const window::Form1& form, const QString& name) {
    const QRect area = controls::areaIn(form, name);
    return {form.mapToGlobal(area.topLeft()), area.size()};
}

int pixelsOf(const QImage& shot, const QRect& area, const QColor& colour) {
    int n = 0;
    // Clipping keeps pixelColor() inside the picture; an area wholly outside it counts 0. bottom()
    // and right() are inclusive: 10 rows from 0 end at 9, hence the <= in both loops.
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            n += shot.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

void saveScreenshot(const QImage& shot, const QString& name) {
    // An empty variable is treated like an unset one, and nothing is written.
    if (const QByteArray dir = qgetenv("SANSU_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        shot.save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(dir), name));
    }
}

}  // namespace sansu::test
