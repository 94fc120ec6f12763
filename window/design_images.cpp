#include "window/design_images.h"

#include <QImage>
#include <QImageReader>

namespace sansu::window {

QPixmap designPicture(const QString& png, QSize designSize, DesignScale scale,
                      double devicePixelRatio) {
    if (scale.isIdentity() && devicePixelRatio == 1.0) {
        return QPixmap(png);
    }
    const QSize logical(scale.at(designSize.width()), scale.at(designSize.height()));
    QString svg = png;
    svg.replace(QLatin1String(".png"), QLatin1String(".svg"));
    QImageReader reader(svg);
    reader.setScaledSize((QSizeF(logical) * devicePixelRatio).toSize());
    QImage image = reader.read();
    if (image.isNull()) {
        // No SVG reader on this system: the ready pixels, enlarged.
        image = QImage(png).scaled(reader.scaledSize(), Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(image);
}

QPixmap pixelArt(const QString& png, DesignScale scale, double devicePixelRatio) {
    const QImage image(png);
    const int times = scale.wholePixels(devicePixelRatio);
    if (times == 1 && devicePixelRatio == 1.0) {
        return QPixmap::fromImage(image);
    }
    QImage enlarged =
        image.scaled(image.size() * times, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    enlarged.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(enlarged);
}

}  // namespace sansu::window
