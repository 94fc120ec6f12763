// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/load_geometry.h"

#include <algorithm>
#include <cmath>

#include "window/design_table.h"

namespace sansu::window {
namespace {

constexpr double kStartButtonWidth = 1695.0;

int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

const ControlDesign& designOf(const char* name) {
    const auto& design = form1Design();
    return *std::find_if(design.begin(), design.end(),
                         [name](const ControlDesign& c) { return c.name == QLatin1String(name); });
}

// What has to be on screen: the main panel's width, and down to the work panel's bottom.
QSize workExtent() {
    const ControlDesign& mainPanel = designOf("Picture3");
    const ControlDesign& workPanel = designOf("Picture2");
    return {toPixels(mainPanel.width, Units::Twips),
            toPixels(mainPanel.top + workPanel.top + workPanel.height, Units::Twips)};
}

}  // namespace

LoadGeometry computeLoadGeometry(QRect monitor) {
    const int width = monitor.width();
    const double screenWidth = width * double{kTwipsPerPixel};
    LoadGeometry g;
    g.form = monitor;
    g.exitButtonLeft = twipsToPixels(screenWidth - 0.7 * kStartButtonWidth);
    const int sixth = twipsToPixels(screenWidth / 6.0);
    g.mainPanelLeft = std::max(0, std::min(sixth, width - workExtent().width()));
    g.titlePanelLeft = g.mainPanelLeft;
    g.bandWidth = width;
    return g;
}

double designScale(QSize screen, bool fitToScreen) {
    const QSize work = workExtent();
    const double high = screen.height() / double(work.height());
    // As designed, or smaller where the work does not fit; the panels then move left.
    double scale = std::min({1.0, screen.width() / double(work.width()), high});
    if (fitToScreen) {
        // With the panels a sixth in, the main panel needs 6/5 of its width. A narrow
        // screen, such as one standing upright, fits less that way than as designed.
        scale = std::max(scale, std::min(screen.width() / (work.width() * 6.0 / 5.0), high));
    }
    // Down to a thousandth, so the scaled screen never rounds to a pixel too small.
    return std::floor(scale * 1000.0) / 1000.0;
}

}  // namespace sansu::window
