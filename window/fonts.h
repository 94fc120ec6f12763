// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>
#include <string_view>

#include "window/design_scale.h"
#include "window/design_table.h"

namespace sansu::window {

// Maps the design's two Japanese faces to the IPA faces Debian ships (metric-compatible),
// with Noto Sans CJK JP behind them. Call once before fonts are made.
void installFontSubstitutions();

// The font of a control; pixel sizes, so the layout is the same on every screen.
QFont designFont(const FontDesign& design, DesignScale scale = DesignScale());

// The window's default font: it must fit the 12-pixel-high category captions.
QFont defaultWindowFont(DesignScale scale = DesignScale());

// The font of the box that praises the child at the end: the question strip's, a size a
// young child reads easily (the window's default font is far too small for that).
QFont messageFont(DesignScale scale = DesignScale());

}  // namespace sansu::window
