// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

// Text routines with 1-based positions. The calculator's rewriting relies on their edge rules.

// Nothing happens for the empty text, a position <= 0 or past the end, or a count <= 0;
// a count past the end is cut.
void DeleteText(std::string& text, std::ptrdiff_t position, std::ptrdiff_t count);

// Nothing happens for an empty source; position <= 0 inserts at the front, past the end appends.
void InsertText(const std::string& source, std::string& text, std::ptrdiff_t position);
