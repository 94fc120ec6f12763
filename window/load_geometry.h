#pragma once

#include <QSize>

namespace sansu::window {

// Where the load event puts the window and the four controls placed relative to the
// screen width; all in pixels, rounded from the design's twips.
struct LoadGeometry {
    QSize form;
    int command2Left = 0;
    int picture3Left = 0;
    int picture11Left = 0;
    int label6Width = 0;
};

LoadGeometry computeLoadGeometry(QSize screenPixels);

}  // namespace sansu::window
