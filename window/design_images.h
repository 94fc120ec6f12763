// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "window/design_scale.h"

namespace sansu::window {

// An embedded PNG resource, read without loading the image format plugins. The first read of
// a run still has the toolkit look through their descriptions.
QImage readPng(const QString& png);

// An illustration of `designSize` pixels as the screen shows it: the ready PNG where
// nothing is scaled, else drawn afresh from its SVG for the scale and the screen's device
// pixel ratio. `png` names the resource; its SVG source sits beside it.
QPixmap designPicture(const QString& png, QSize designSize, DesignScale scale,
                      double devicePixelRatio);

// The pixel art, compiled in: reading an image file first has the toolkit look through every
// image format plugin on the system, a good part of a millisecond before the first frame.
QImage windowIconArt();
QImage handPointerArt();

// Pixel art enlarged by whole pixels, so it stays sharp.
QPixmap pixelArt(const QImage& art, DesignScale scale, double devicePixelRatio);

}  // namespace sansu::window
