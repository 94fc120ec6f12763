#pragma once

#include <QPixmap>
#include <QString>

namespace sansu::window {

// An illustration drawn from its SVG file at the file's own size, one pixel per SVG unit,
// so marks drawn on whole pixels stay on exactly those pixels. Null if the file cannot be
// read.
QPixmap renderIllustration(const QString& file);

}  // namespace sansu::window
