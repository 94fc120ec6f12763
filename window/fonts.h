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

// The installed family a design face is drawn in, found once: the first of its stand-ins
// that is installed, else the face itself (drawn then as the substitutions and the toolkit's
// fallback have it). Reads the installed fonts, or waits for them to be read.
const QString& installedFace(std::string_view face);

// The fonts below name a face's first stand-in, so they are made without reading the
// installed fonts, which takes a while. Where that stand-in is not installed, this draws
// them in installedFace() instead, through a substitution: call it once the fonts may be
// read, before any text is laid out.
void settleDesignFaces();

// The font of a control; pixel sizes, so the layout is the same on every screen.
QFont designFont(const FontDesign& design, DesignScale scale = DesignScale());

// The window's default font: it must fit the 12-pixel-high category captions.
QFont defaultWindowFont(DesignScale scale = DesignScale());

// The font of the box that praises the child at the end: the question strip's, a size a
// young child reads easily (the window's default font is far too small for that).
QFont messageFont(DesignScale scale = DesignScale());

}  // namespace sansu::window
