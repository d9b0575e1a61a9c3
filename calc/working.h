// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "calc/calculator_state.h"
#include "calc/expression.h"

// A calculation worked through for showing, as "Ход вычисления" and --steps show it: the argument
// converted first, then every text the rewriting passes through, and the value last when its
// number text differs from the last step ("2,50" is worked out as "2,5"). Returns the value's
// text; throws the calculation's failure after the steps made until then.
std::string WorkThrough(CalculatorState& state, const std::string& expression,
                        const std::string& argument, const StepObserver& step);
