// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/design_table.h"

#include "window/roles.h"

namespace sansu::window {
namespace {

using K = ControlKind;

// Adds the full alpha that a plain 0xRRGGBB value lacks: rgb(0x0000FF) is 0xFF0000FF, an opaque
// blue.
constexpr QRgb rgb(unsigned value) {
    return 0xFF000000U | value;
}

// The size is in hundredths of a point, as fontPixelSize() takes it: 1200 is 12 points. Rows that
// need another face or other flags spell out a FontDesign instead.
constexpr FontDesign bold(int centipoints) {
    return {kGothicFace, centipoints, true, false};
}

// What differs from one category caption to the next; the loop in build() adds the container, size
// and flags they share. Colours are 0xRRGGBB without alpha, which rgb() adds there.
struct Caption {
    int index;
    int left;
    int top;
    unsigned back;
    unsigned fore;
    const char* text;
};

// Category captions, in the design's front-to-back order.
constexpr Caption kCaptions[] = {
    {6, 1800, 0, 0xFFFFC0, 0x000000, "かずをおぼえる"},
    {7, 4200, 0, 0xFFC080, 0x000000, " たすをおぼえる"},
    {8, 6600, 0, 0xFF8080, 0x000000, "ひくをおぼえる"},
    {9, 9000, 0, 0xFFC0C0, 0x000000, "おうよう (たしざん)"},
    {10, 11400, 0, 0xFFE0C0, 0x000000, "おうよう (ひきざん)"},
    {0, 1800, 480, 0xC0FFC0, 0x404040, "センチ⇔ミリ"},
    {1, 4200, 480, 0x80FF80, 0x404040, "リットル⇔ｄ リットル"},
    {2, 6600, 480, 0x00FFFF, 0x404040, "km⇔m"},
    {3, 9000, 480, 0xC0FFFF, 0x404040, "ｋｇ⇔ｇ"},
    {4, 11400, 480, 0xFFFFFF, 0x404040, "ミリと小数"},
};

// Takes an index from 1: cells up to 50 fill the upper row, the others the lower one. Cell 53 is
// in column 2, at left 1800 + 480 = 2280 and top 675. Cells are 255 wide but only 240 apart, so
// each overlaps the next by 15 and their borders fall on one another instead of doubling.
ControlDesign progressCell(int i) {
    const bool firstRow = i <= 50;
    const int column = firstRow ? i - 1 : i - 51;
    const bool marked = i == 1 || i == 51 || i == 91;
    return {.name = designName("Label4", i),
            .kind = K::Cell,
            .container = "Picture3",
            .left = 1800 + 240 * column,
            .top = firstRow ? 195 : 675,
            .width = 255,
            .height = 195,
            .back = colours::kUnansweredCell,
            .fore = marked ? rgb(0x0000FF) : kWindowText,
            .opaque = true,
            .border = true};
}

// One row a control, as the design lists them.
// clang-format off
std::vector<ControlDesign> build() {
    // Rows run front to back, so where controls overlap their order matters. A container's row
    // also comes before the rows of what it holds. Members a row leaves out take the defaults of
    // ControlDesign, and those it names must follow the order of declaration there, or the row
    // does not compile.
    std::vector<ControlDesign> d;
    const auto add = [&d](ControlDesign c) { d.push_back(std::move(c)); };

    // The window.
    add({.name = "Command2", .kind = K::Button, .left = 240, .top = 480, .width = 735,
         .height = 945, .back = rgb(0xE0E0E0), .font = bold(3600), .text = "X",
         .handCursor = true});
    add({.name = "Picture11", .kind = K::Panel, .left = 1080, .top = 120, .width = 14535,
         .height = 1695, .back = rgb(0x000080)});
    add({.name = "Picture3", .kind = K::Panel, .left = 960, .top = 2160, .width = 14655,
         .height = 8295, .back = rgb(0xC0C0FF)});
    add({.name = "Timer1", .kind = K::Timer});
    // Reaches behind both Command2 and Picture11, and is opaque, so it has to come after them. It
    // has Picture11's back colour, and the two look like one band.
    add({.name = "Label6", .width = 18135, .height = 1935, .back = rgb(0x000080), .opaque = true,
         .text = "Label6"});
    // The one Label4 that does not come from progressCell(), whose loops start at 1. It has no
    // container, starts hidden and is taller than the cells of the rows.
    add({.name = "Label4(0)", .left = 600, .width = 255, .height = 495, .back = colours::kUnansweredCell,
         .opaque = true, .border = true, .hidden = true});

    // The title panel.
    add({.name = "Label11(0)", .container = "Picture11", .top = 120, .width = 14535, .height = 975,
         .fore = rgb(0xFFFFFF), .centred = true, .font = FontDesign{kGothicFace, 3600, true, true},
         .text = "ぴよまめ で おぼえる！"});
    add({.name = "Label11(1)", .container = "Picture11", .top = 1080, .width = 14535, .height = 615,
         .fore = rgb(0xFFFF00), .centred = true, .font = FontDesign{kGothicFace, 2025, false, true},
         .text = "～ さんすう ① ～"});

    // The main panel.
    add({.name = "Picture2", .kind = K::Panel, .container = "Picture3", .top = 3120, .width = 13815,
         .height = 4215, .back = rgb(0x8080FF), .border = true});
    add({.name = "Command1", .kind = K::Button, .container = "Picture3", .width = 1695,
         .height = 855, .back = rgb(0xFFC080), .font = bold(1200), .text = "すたーと",
         .handCursor = true});
    add({.name = "Picture1", .kind = K::Panel, .container = "Picture3", .top = 1080, .width = 13815,
         .height = 1815, .back = rgb(0xC0FFFF)});
    // Captions are 2400 apart, the width of ten cells, so each stands over ten of them: the one at
    // left 4200 is over cells 11 to 20. They are 2415 wide and overlap by 15 as the cells do, and
    // the last ends with cell 50 at 13815.
    for (const Caption& c : kCaptions) {
        add({.name = designName("Label10", c.index), .container = "Picture3", .left = c.left,
             .top = c.top, .width = 2415, .height = 180, .back = rgb(c.back), .fore = rgb(c.fore),
             .opaque = true, .centred = true, .text = QString::fromUtf8(c.text)});
    }
    // The three loops together add each cell from 1 to kProgressCells once. Their order is not by
    // number: as neighbours overlap, it settles which cell's edge lies in front.
    for (int i = 51; i <= kProgressCells; ++i) {
        add(progressCell(i));
    }
    for (int i = 20; i >= 1; --i) {
        add(progressCell(i));
    }
    for (int i = 21; i <= 50; ++i) {
        add(progressCell(i));
    }

    // The question strip.
    add({.name = "Label2", .container = "Picture1", .left = 240, .top = 120, .width = 13455,
         .height = 1575, .fore = rgb(0x0000FF), .font = bold(1575)});

    // The work panel.
    const auto formulaButton = [](int index, int top) {
        // The three of these stand in one column, 600 apart and 615 high, so neighbours share an
        // edge.
        return ControlDesign{.name = designName("Command4", index), .kind = K::Button,
                             .container = "Picture2", .left = 240, .top = top, .width = 2415,
                             .height = 615, .back = rgb(0xFFFF80), .font = bold(1200),
                             .hidden = true};
    };
    const auto answerButton = [](int index, int left, int top, int width, int height) {
        // Buttons 0 to 2 stand level with the formula buttons of the same index. Button 3 stands
        // apart at the panel's left edge, where its box overlaps that of formula button 2.
        return ControlDesign{.name = designName("Command3", index), .kind = K::Button,
                             .container = "Picture2", .left = left, .top = top, .width = width,
                             .height = height, .back = rgb(0xFFC0C0), .font = bold(1425),
                             .hidden = true};
    };
    const auto unitCaption = [](int index, int top) {
        // Begins 120 below the top of the answer button with the same index, just right of it:
        // that button ends at 8880 + 1695 = 10575. The row gives no text.
        return ControlDesign{.name = designName("Label5", index), .container = "Picture2",
                             .left = 10680, .top = top, .width = 2655, .height = 495,
                             .fore = rgb(0x004000), .font = bold(1575)};
    };
    const auto bondBox = [](int index, int left, int top, int width, QRgb fore, int size) {
        // Box 0 lies on top of boxes 1 and 2 like a lid: these start at 3240 and 4440 and end at
        // 5655, just as box 0 does with its width of 2415. Where the boxes meet they overlap by
        // 15, so moving or widening one means adjusting the others.
        return ControlDesign{.name = designName("Label1", index), .container = "Picture2",
                             .left = left, .top = top, .width = width, .height = 735,
                             .back = rgb(0xC0C0FF), .fore = fore, .opaque = true,
                             .border = true, .centred = true, .font = bold(size)};
    };
    add({.name = "Picture4", .kind = K::Panel, .container = "Picture2", .left = 10800, .top = 360,
         .width = 2775, .height = 1695, .back = rgb(0x8080FF)});
    add(formulaButton(2, 3360));
    add(formulaButton(1, 2760));
    add(answerButton(2, 8880, 3360, 1695, 615));
    add(answerButton(1, 8880, 2760, 1695, 615));
    add(answerButton(3, 0, 3600, 1455, 495));
    add(formulaButton(0, 2160));
    add(answerButton(0, 8880, 2160, 1695, 615));
    add(bondBox(2, 4440, 3240, 1215, rgb(0x008000), 2025));
    add(bondBox(1, 3240, 3240, 1215, rgb(0x008000), 2025));
    add(bondBox(0, 3240, 2520, 2415, rgb(0xFF0000), 2775));
    // Centred on the seam between boxes 1 and 2, at about 4447.
    add({.name = "Label7(2)", .container = "Picture2", .left = 4200, .top = 3360, .width = 495,
         .height = 495, .fore = rgb(0x008000), .centred = true, .font = bold(2400), .text = "+",
         .hidden = true});
    add(unitCaption(2, 3480));
    add(unitCaption(1, 2880));
    add(unitCaption(0, 2280));
    // This sign and the next are centred over boxes 1 and 2, at about 3847 and 5047, and straddle
    // the edge these share with box 0.
    add({.name = "Label7(0)", .container = "Picture2", .left = 3480, .top = 2940, .width = 735,
         .height = 495, .fore = rgb(0xC04000), .centred = true, .font = bold(2775), .text = "-",
         .hidden = true});
    add({.name = "Label7(1)", .container = "Picture2", .left = 4680, .top = 2940, .width = 735,
         .height = 495, .fore = rgb(0xC04000), .centred = true, .font = bold(2775), .text = "-",
         .hidden = true});
    // Lies inside Label8, with the same right and bottom edges, 10575 and 1935. Label8 is opaque,
    // so this row has to stay ahead of it.
    add({.name = "Label3", .container = "Picture2", .left = 480, .top = 480, .width = 10095,
         .height = 1455, .fore = kHintLineFore, .font = bold(1200), .disabled = true,
         .handCursor = true});
    add({.name = "Label9", .container = "Picture2", .left = 3000, .width = 5055, .height = 375,
         .fore = rgb(0xFFFFC0), .font = FontDesign{}, .text = " 　↓　クリック すると ヒント が でるよ　↓",
         .handCursor = true});
    add({.name = "Label8", .container = "Picture2", .left = 240, .top = 360, .width = 10335,
         .height = 1575, .back = kHintFrameBack, .fore = rgb(0xC00000), .opaque = true,
         .font = bold(1200), .handCursor = true});

    // The illustration frame, in pixels.
    const auto picture = [](const char* name, int left, int top, int width, int height,
                            const char* image = "") {
        // Places and sizes here are in pixels, though Picture4, which holds these panels, is
        // itself measured in twips; toPixels() tells them apart by `units`.
        return ControlDesign{.name = name, .kind = K::Panel, .container = "Picture4", .left = left,
                             .top = top, .width = width, .height = height,
                             .units = Units::Pixels, .back = rgb(0x8080FF), .image = image};
    };
    add(picture("Picture10", 144, 88, 65, 33));
    // The negative top is meant as it stands: the panel starts 16 pixels above Picture4, which
    // clips it, so 17 of its 33 rows can show.
    add(picture("Picture9", 152, -16, 65, 33));
    add(picture("Picture8", 136, 0, 167, 82, ":/assets/kilometre.png"));
    add(picture("Picture7", 112, 16, 170, 86, ":/assets/litre.png"));
    add(picture("Picture6", 96, 32, 159, 73, ":/assets/centimetre_ruler.png"));
    add(picture("Picture5", 64, 48, 175, 94, ":/assets/millimetre_ruler.png"));
    // Two pixels wider than Picture8 and ending at 88, below that panel's height of 82; the panel
    // clips what sticks out.
    add({.name = "Label13", .container = "Picture8", .top = 66, .width = 169, .height = 22,
         .units = Units::Pixels, .fore = rgb(0x0000C0), .font = bold(975),
         .text = "←　1000ｍ　ともいうよ 　→"});
    add({.name = "Label12", .container = "Picture8", .top = 49, .width = 169, .height = 20,
         .units = Units::Pixels, .fore = rgb(0x800000), .font = bold(975),
         .text = "← ここから ここまで　1ｋ →"});
    add({.name = "Label7(3)", .container = "Picture7", .left = 96, .top = 48, .width = 57,
         .height = 33, .units = Units::Pixels, .fore = rgb(0xC00000), .centred = true,
         .font = FontDesign{kMinchoFace, 1575, true, false}, .text = "d l"});
    add({.name = "Label1(3)", .container = "Picture6", .left = 4, .top = 16, .width = 15,
         .height = 9, .units = Units::Pixels, .back = rgb(0x0000FF), .fore = rgb(0xC00000),
         .opaque = true, .font = bold(1425)});
    add({.name = "Label1(4)", .container = "Picture5", .left = 29, .top = 10, .width = 6,
         .height = 9, .units = Units::Pixels, .back = rgb(0x0000FF), .fore = rgb(0xC00000),
         .opaque = true, .font = bold(1425)});
    return d;
}
// clang-format on

}  // namespace

const std::vector<ControlDesign>& form1Design() {
    // Built by the first call and kept until the program ends, so references to the list and its
    // rows stay valid. The language makes this first build happen once even if threads race for
    // it.
    static const std::vector<ControlDesign> design = build();
    return design;
}

// Integer division drops the fraction towards zero, so a negative measure is rounded as a positive
// one and negated. With 15 twips to a pixel, -23 gives -((23 + 7) / 15) = -2, where adding 7 to
// -23 directly would give -1.
int toPixels(int measure, Units units) {
    if (units == Units::Pixels) {
        return measure;
    }
    // Round half away from zero; every design measure is a whole number of pixels anyway.
    return measure >= 0 ? (measure + kTwipsPerPixel / 2) / kTwipsPerPixel
                        : -((-measure + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// An inch has 7200 hundredths of a point and, here, 96 pixels; adding 3600, half the divisor,
// rounds to the nearest pixel for sizes that are not negative. 1200 gives (115200 + 3600) / 7200 =
// 16, and 975 gives 13. The screen's own resolution plays no part.
int fontPixelSize(int centipoints) {
    return (centipoints * 96 + 3600) / 7200;
}

}  // namespace sansu::window
