// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_box_layout.h"

// Fills the one table the about box is built from: TAboutBox takes its captions, places, fonts and
// colours here. Boxes are left, top, width and height, so the button, 25 high at 184, ends at 209
// of the 214 pixels. The picture and its bevel share picture_box. The initializers must keep the
// order of AboutLayout's fields.
const AboutLayout kAboutLayout{
    .caption = "О программе",
    .client_size = {0, 0, 367, 214},
    .background = qRgb(166, 202, 240),  // sky blue

    .button = "SpeedButton1",
    .button_box = {8, 184, 121, 25},
    .button_caption = "OK",
    .button_font = kFormulaFont,

    .title = {{"Label1", {136, 8}, "Кривелла", kTitleFont}, qRgb(0, 0, 255)},

    .picture = "Image1",
    .picture_name = "Фотография: пейзаж с параболой",
    .bevel = "Bevel1",
    .picture_box = {8, 8, 121, 169},

    .version = {{"Label2", {328, 16}, "v1.0", kTitleFont}, qRgb(255, 0, 0)},

    .memo = "Memo1",
    .memo_box = {136, 40, 225, 169},
    .memo_font = kPromptFont,
    .memo_background = qRgb(192, 220, 192),  // money green
    // The blanks that end the first nine lines belong to the text.
    .memo_lines =
        {
            "Программа, ",
            "предназначенныя для ",
            "построения графиков ",
            "математических функция ",
            "(прямая, парабола, ",
            "гипербола, ",
            "синусоида, косинусоида, ",
            "лагорифмоида, экспонента) в ",
            "декартовой системе ",
            "координат.",
        },
    .memo_name = "О программе",
};
