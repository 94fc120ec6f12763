// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

namespace sansu::window {

// Where the load event puts the window and the four controls placed relative to the
// screen width; all in pixels, rounded from the design's twips.
struct LoadGeometry {
    QRect form;
    int exitButtonLeft = 0;
    int mainPanelLeft = 0;
    int titlePanelLeft = 0;
    int bandWidth = 0;
};

// For the monitor the window covers, in the window's pixels. The main and title panels
// start a sixth of the width in, or further left where the main panel would run past the
// right edge.
LoadGeometry computeLoadGeometry(QRect monitor);

// How much the whole window must be scaled, uniformly, so a monitor of `screen` pixels
// shows all of the work: 1 wherever the design fits as it is, less on a screen smaller than
// the main panel or the work panel's bottom. With `fitToScreen`, the largest scale at which
// the design fits with its panels a sixth of the width in, and never less than without.
double designScale(QSize screen, bool fitToScreen);

}  // namespace sansu::window
