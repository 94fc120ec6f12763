/*
 * Rasterizes an SVG file into a transparent image of its default size and returns it as a pixmap.
 */
#include "window/illustration.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace sansu::window {

QPixmap renderIllustration(const QString& file) {
    QSvgRenderer renderer(file);
    if (!renderer.isValid()) {
        return {};
    }
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // The painter must let go of the image before it is moved from.
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

}  // namespace sansu::window
