// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "calc/calculator_state.h"
#include "calc/extended.h"
#include "calc/parameters.h"
#include "calc/table_range.h"

struct ValueRow {
    double x;
    double y;
    // The failure's message when y could not be worked out; empty otherwise.
    std::string failure;
};

// The rows of a value table, worked out a batch at a time so that a window can keep answering
// between two batches. Each table has a calculator state of its own.
class ValueTable {
  public:
    using Clock = std::chrono::steady_clock;
    // A curve's value at x; throws the program's errors where it has none.
    using ValueOf = std::function<Extended(double)>;

    // The expression is read as a curve's, its parameters standing for their values; its numbers
    // are read with the decimal separator.
    ValueTable(std::string expression, const ParameterValues& parameters, char separator,
               TableRange range, std::size_t rows);
    // The values of a function already read, as a curve of any kind gives them.
    ValueTable(ValueOf value, TableRange range, std::size_t rows);

    // Works out further rows until all are done or the deadline has passed, at least one a call
    // so that a slow expression still gets on. Returns how many were added.
    std::size_t ComputeUntil(Clock::time_point deadline);

    bool Done() const { return rows_.size() == planned_; }
    const std::vector<ValueRow>& Rows() const { return rows_; }

  private:
    std::string expression_;
    ValueOf value_;
    ParameterValues parameters_;
    TableRange range_;
    std::size_t planned_;
    CalculatorState state_;
    std::vector<ValueRow> rows_;
};
