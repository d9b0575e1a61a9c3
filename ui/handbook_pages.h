// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The handbook's pages in the order of its table of contents. Each page is the HTML resource
// :/handbook/NAME.html; its first heading is its title.

#include <vector>

struct HandbookPage {
    const char* name;
    const char* title;
};
extern const std::vector<HandbookPage> kHandbookPages;

// The page the menu's item opens, and the school functions' notation, for F1 in their field.
inline constexpr const char* kHandbookStart = "start";
inline constexpr const char* kHandbookNotation = "notation";
inline constexpr const char* kHandbookCaption = "Справка";
