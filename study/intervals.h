// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

inline constexpr char kMinusInfinity[] = "-∞";
inline constexpr char kPlusInfinity[] = "+∞";

// An interval with its ends as the study writes them; an infinite end is open whatever its flag.
struct Interval {
    std::string from;
    std::string to;
    bool from_closed = false;
    bool to_closed = false;
};

// "(-∞; 1]", "[-2; +∞)"; a single point "{3}".
std::string IntervalText(const Interval& interval);
// "(-∞; 0) ∪ (0; +∞)".
std::string UnionText(const std::vector<Interval>& intervals);
// "y > 0 при x ∈ …; y < 0 при x ∈ …", a side without intervals left out; "нет" without either.
std::string SignText(const std::vector<Interval>& positive, const std::vector<Interval>& negative);

enum class Trend { Increasing, Decreasing, Constant };

struct TrendPiece {
    Interval interval;
    Trend trend;
};

// "убывает на (-∞; 1]; возрастает на [1; +∞)", "убывает на (-∞; 0) и на (0; +∞)": the pieces of
// one trend together, the trends in the order they first appear; "нет" without pieces.
std::string MonotonicityText(const std::vector<TrendPiece>& pieces);

// "вниз на (2; +∞); вверх на (-∞; 0) и на (0; 2)", the intervals written already; "нет" without
// either.
std::string ConvexityText(const std::vector<std::string>& down, const std::vector<std::string>& up);
