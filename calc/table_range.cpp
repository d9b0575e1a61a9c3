// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/table_range.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/count_text.h"

namespace {

constexpr double kWholeTolerance = 1e-9;
// Below this a row count is still written out in digits.
constexpr double kCountWritten = 1e15;

}  // namespace

RowPlan PlanRows(const TableRange& range) {
    if (!(range.step > 0)) {
        return {0, "Шаг должен быть больше нуля."};
    }
    if (range.to < range.from) {
        return {0, "Значение «до» должно быть не меньше значения «от»."};
    }
    const double steps = (range.to - range.from) / range.step;
    const double nearest = std::nearbyint(steps);
    const double last = std::abs(steps - nearest) <= kWholeTolerance ? nearest : std::floor(steps);
    const double rows = last + 1;
    if (rows > double(kMaxTableRows)) {
        const std::string limit = ", а можно не больше " + GroupedDigits(kMaxTableRows) + ".";
        if (rows < kCountWritten) {
            return {0, "Получается " + CountText(std::uint64_t(rows), kRowNoun) + limit};
        }
        return {0, "Получается слишком много строк" + limit};
    }
    return {std::size_t(rows), {}};
}

double RowX(const TableRange& range, std::size_t row) {
    const double offset = double(row) * range.step;
    const double x = range.from + offset;
    // The sum's own rounding is a few units of the last place of the larger term.
    const double noise =
        4 * std::numeric_limits<double>::epsilon() * std::max(std::abs(range.from), offset);
    return std::abs(x) <= noise ? 0.0 : x;
}
