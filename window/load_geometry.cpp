#include "window/load_geometry.h"

#include <cmath>

#include "window/design_table.h"

namespace sansu::window {
namespace {

constexpr double kCommand1Width = 1695.0;

int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

}  // namespace

LoadGeometry computeLoadGeometry(QSize screenPixels) {
    const double screenWidth = screenPixels.width() * double{kTwipsPerPixel};
    LoadGeometry g;
    g.form = screenPixels;
    g.command2Left = twipsToPixels(screenWidth - 0.7 * kCommand1Width);
    g.picture3Left = twipsToPixels(screenWidth / 6.0);
    g.picture11Left = g.picture3Left;
    g.label6Width = screenPixels.width();
    return g;
}

}  // namespace sansu::window
