// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculator keeps every intermediate result as its number text (calc/number_text.h), at most
// 15 significant digits, and reads it back where it is used. WrittenValue gives the value that
// reading back yields without writing the text, several times faster: a curve works out
// thousands of such results for one drawing.
//
// The result is that of TextToNumber(NumberToText(value)) to the last bit; an infinity, with the
// value's sign, where reading the text back overflows the double range (the written digits of a
// value next to the largest double round above it).
double WrittenValue(double value);
