// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>
#include <QString>
#include <optional>
#include <vector>

namespace sansu::window {

// A cell is one of the board's progress cells, drawn by the board (progress_board.h) as
// the bordered label it is designed as.
enum class ControlKind { Panel, Label, Button, Timer, Cell };
// Controls on the window and its panels are placed in twips; inside the illustration
// frame and its pictures, in pixels.
enum class Units { Twips, Pixels };

inline constexpr QRgb kWindowText = 0xFF000000;  // the system's window-text colour (Fusion)
inline constexpr QRgb kFormColour = 0xFFC0C0FF;
// The hint frame's back and the hint line's text colour, which the hint's hidden and shown
// colours are (roles.h).
inline constexpr QRgb kHintFrameBack = 0xFFC0C0FF;
inline constexpr QRgb kHintLineFore = 0xFF008000;
inline constexpr int kTwipsPerPixel = 15;

inline constexpr const char* kGothicFace = "ＭＳ Ｐゴシック";
inline constexpr const char* kMinchoFace = "ＭＳ Ｐ明朝";

struct FontDesign {
    const char* face = kGothicFace;
    int centipoints = 1200;
    bool bold = false;
    bool italic = false;
};

struct ControlDesign {
    QString name{};
    ControlKind kind = ControlKind::Label;
    QString container{};  // empty: the window itself
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Units units = Units::Twips;
    QRgb back = kFormColour;
    QRgb fore = kWindowText;
    bool opaque = false;
    bool border = false;
    bool centred = false;
    std::optional<FontDesign> font{};  // none: the window's default font
    QString text{};
    bool hidden = false;
    bool disabled = false;
    bool handCursor = false;
    QString image{};  // a panel's picture, an embedded PNG resource; the panel takes its size
};

// Every control of the window, each container's panels and buttons listed front to back,
// then its labels front to back (labels lie behind panels and buttons).
const std::vector<ControlDesign>& form1Design();

// Pixels of a twips or pixel measure.
int toPixels(int measure, Units units);
// Pixel size of a font size in hundredths of a point, at 96 dpi.
int fontPixelSize(int centipoints);

}  // namespace sansu::window
