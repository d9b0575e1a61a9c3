// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "calc/calculator_state.h"
#include "calc/parameters.h"

// Receives each whole text the rewriting passes through, for showing the working.
using StepObserver = std::function<void(const std::string& step)>;

// The value of an expression in x, found by rewriting its text one operation at a time: the
// leftmost innermost bracket group first; in it the first operator of the highest rank ('^', then
// '@' for the square root, '/', '*', then '+' and '-' together), whose operand texts and operator
// are replaced by the number text of the result.
//
// Unbalanced brackets throw BracketError for the whole text, whose notice is the bracket message.
// Other failures throw EConvertError, EInvalidOp, EZeroDivide or EOverflow (calc/errors.h).
// The state is the caller's: the window, a command-line run, a table or a curve each own one;
// the number texts are read and written with its decimal separator.
//
// The observer, when given, first receives the starting text, then the whole text after each
// operation and each group put back: the group being worked on still in its brackets, a group
// that has become a number without them. The last text it receives is the value returned.
//
// Here x is the only letter that stands for a number: this is how the function value page, its
// working and its reading note read a text, so "2a" there fails as any other letter does.
double EvaluateExpression(CalculatorState& state, const std::string& expression, double x,
                          const StepObserver* observer = nullptr);

// A curve's expression: the parameters a, b, c and k are read as x is, with the same school
// reading ("2a", "a(x+1)", "-a^2" is -(a^2)), and put in with their values (calc/parameters.h).
double EvaluateExpression(CalculatorState& state, const std::string& expression, double x,
                          const ParameterValues& parameters);

// The text the rewriting starts from: the expression as typed when it is a number; otherwise
// with '*' put between operands written side by side (calc/implied_products.h), a minus before a
// power of a letter put on the whole power (calc/term_signs.h), then the letters put in, written
// with the separator: x, and with the second form a curve's parameters too.
std::string StartingText(const std::string& expression, double x, char separator);
std::string StartingText(const std::string& expression, double x, const ParameterValues& parameters,
                         char separator);

// The function value page's calculation: the argument text is converted first, so an argument
// that is no number fails before the expression is looked at. The value comes back as its number
// text.
std::string CalculateValueText(CalculatorState& state, const std::string& expression,
                               const std::string& argument);
