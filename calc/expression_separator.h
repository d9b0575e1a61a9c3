// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The expression with every decimal separator written as `separator`. In an expression ',' and
// '.' mean nothing but a decimal separator, so either one is one wherever it stands: a text typed
// under one locale reads the same under another once written this way.
std::string WithDecimalSeparator(std::string_view expression, char separator);
