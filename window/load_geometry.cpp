#include "window/load_geometry.h"

#include <algorithm>
#include <cmath>

#include "window/design_table.h"

namespace sansu::window {
namespace {

constexpr double kCommand1Width = 1695.0;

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
    g.command2Left = twipsToPixels(screenWidth - 0.7 * kCommand1Width);
    const int sixth = twipsToPixels(screenWidth / 6.0);
    g.picture3Left = std::max(0, std::min(sixth, width - workExtent().width()));
    g.picture11Left = g.picture3Left;
    g.label6Width = width;
    return g;
}

double designScale(QSize screen, bool fitToScreen) {
    const QSize work = workExtent();
    // With the panels a sixth in, the main panel needs 6/5 of its width.
    const double wide = fitToScreen ? work.width() * 6.0 / 5.0 : work.width();
    double scale = std::min(screen.width() / wide, screen.height() / double(work.height()));
    if (!fitToScreen) {
        scale = std::min(scale, 1.0);
    }
    // Down to a thousandth, so the scaled screen never rounds to a pixel too small.
    return std::floor(scale * 1000.0) / 1000.0;
}

}  // namespace sansu::window
