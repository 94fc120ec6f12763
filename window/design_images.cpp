// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/design_images.h"

#include <QImage>
#include <QImageReader>

#include "assets/hand_pointer.xpm"
#include "assets/window_icon.xpm"

namespace sansu::window {

QImage readPng(const QString& png) {
    // Told the format, the reader takes the toolkit's own PNG reader at once; left to find
    // one, it would load every image format plugin to ask it first, the SVG library with them.
    QImageReader reader(png, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap designPicture(const QString& png, QSize designSize, DesignScale scale,
                      double devicePixelRatio) {
    if (scale.isIdentity() && devicePixelRatio == 1.0) {
        return QPixmap::fromImage(readPng(png));
    }
    const QSize logical(scale.at(designSize.width()), scale.at(designSize.height()));
    QString svg = png;
    svg.replace(QLatin1String(".png"), QLatin1String(".svg"));
    QImageReader reader(svg);
    reader.setScaledSize((QSizeF(logical) * devicePixelRatio).toSize());
    QImage image = reader.read();
    if (image.isNull()) {
        // No SVG reader on this system: the ready pixels, enlarged.
        image = readPng(png).scaled(reader.scaledSize(), Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(image);
}

QImage windowIconArt() {
    return QImage(window_icon_xpm);
}

QImage handPointerArt() {
    return QImage(hand_pointer_xpm);
}

QPixmap pixelArt(const QImage& image, DesignScale scale, double devicePixelRatio) {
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
