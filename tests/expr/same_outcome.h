// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What working a text out at one x gave, by the rewriter and by the tree, so that the tests and
// the fuzz target can require the same of both.

#include <optional>
#include <sstream>
#include <string>

#include "calc/calculator_state.h"
#include "calc/errors.h"
#include "calc/expression.h"
#include "expr/evaluate.h"

struct Outcome {
    std::optional<double> value;
    // The fault's class and what it says; empty for a value.
    std::string fault;
    std::string message;
    std::string notice;

    bool operator==(const Outcome&) const = default;
};

template <typename Work>
Outcome OutcomeOf(Work work) {
    Outcome outcome;
    const auto failed = [&outcome](const char* fault, const ProgramError& e) {
        outcome.fault = fault;
        outcome.message = e.what();
        outcome.notice = e.Notice();
    };
    try {
        outcome.value = static_cast<double>(work());
    } catch (const BracketError& e) {
        failed("BracketError", e);
    } catch (const EConvertError& e) {
        failed("EConvertError", e);
    } catch (const EInvalidOp& e) {
        failed("EInvalidOp", e);
    } catch (const EZeroDivide& e) {
        failed("EZeroDivide", e);
    } catch (const EOverflow& e) {
        failed("EOverflow", e);
    } catch (const ProgramError& e) {
        failed("ProgramError", e);
    }
    return outcome;
}

inline Outcome RewriterOutcome(const std::string& text, double x, const ParameterValues& parameters,
                               char separator) {
    CalculatorState state(separator);
    return OutcomeOf([&] { return EvaluateExpression(state, text, x, parameters); });
}

inline Outcome TreeOutcome(const FunctionTree& tree, double x, const ParameterValues& parameters) {
    return OutcomeOf([&] { return Evaluate(tree, x, parameters); });
}

inline std::string Described(const Outcome& outcome) {
    std::ostringstream out;
    out.precision(17);
    if (outcome.value) {
        out << *outcome.value;
    } else {
        out << outcome.fault << " '" << outcome.message << "'";
    }
    return out.str();
}
