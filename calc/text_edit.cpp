// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/text_edit.h"

// Deletes and inserts by 1-based position, turning it into a 0-based index only after the range
// checks.
void DeleteText(std::string& text, std::ptrdiff_t position, std::ptrdiff_t count) {
    const auto length = std::ptrdiff_t(text.size());
    if (text.empty() || position < 1 || position > length || count < 1) {
        return;
    }
    text.erase(std::size_t(position - 1), std::size_t(count));
}

void InsertText(const std::string& source, std::string& text, std::ptrdiff_t position) {
    if (source.empty()) {
        return;
    }
    const auto length = std::ptrdiff_t(text.size());
    if (position < 1) {
        position = 1;
    }
    // A position equal to the length still inserts before the last character; only a larger one
    // appends.
    if (position > length) {
        text += source;
    } else {
        text.insert(std::size_t(position - 1), source);
    }
}
