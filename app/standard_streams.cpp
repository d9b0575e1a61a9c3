// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/standard_streams.h"

// Writes by length, so the text needs no terminating zero; adds no newline.
void Print(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}
