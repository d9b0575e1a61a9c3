// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/value_table.h"

#include <cmath>

#include "calc/errors.h"
#include "calc/expression.h"

// Fills a table row by row, from either an expression or a ready function. ComputeUntil takes the
// next row's index from the number of rows stored, so repeated calls resume where the last one
// stopped. A row that fails with a ProgramError is stored with its message, and the table goes on.
ValueTable::ValueTable(std::string expression, const ParameterValues& parameters, char separator,
                       TableRange range, std::size_t rows)
    : expression_(std::move(expression)),
      parameters_(parameters),
      range_(range),
      planned_(rows),
      state_(separator) {
    rows_.reserve(planned_);
}

namespace {

// A value beyond the double range is no number of the table.
double CurveValue(const ValueTable::ValueOf& value, double x) {
    const Extended y = value(x);
    // Tested before narrowing to double; NaN is turned away as well as infinity.
    if (!std::isfinite(y)) {
        throw EOverflow();
    }
    return StoreDouble(y);
}

}  // namespace

// With value_ set, ComputeUntil reads neither parameters_ nor state_.
ValueTable::ValueTable(ValueOf value, TableRange range, std::size_t rows)
    : value_(std::move(value)),
      parameters_(kDefaultParameterValues),
      range_(range),
      planned_(rows),
      state_('.') {
    rows_.reserve(planned_);
}

std::size_t ValueTable::ComputeUntil(Clock::time_point deadline) {
    const std::size_t before = rows_.size();
    while (!Done()) {
        ValueRow row{RowX(range_, rows_.size()), 0, {}};
        try {
            row.y = value_ ? CurveValue(value_, row.x)
                           : EvaluateExpression(state_, expression_, row.x, parameters_);
        } catch (const ProgramError& error) {
            // y stays 0 here, so failure must be checked before y is used.
            row.failure = error.what();
        }
        rows_.push_back(std::move(row));
        if (Clock::now() >= deadline) {
            break;
        }
    }
    return rows_.size() - before;
}
