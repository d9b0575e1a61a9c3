// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string_view>

// Writes to standard output or error through C's streams. The C++ streams would be set up at
// every start, the window's included, for the few lines that only the command line prints.
void Print(std::FILE* stream, std::string_view text);
