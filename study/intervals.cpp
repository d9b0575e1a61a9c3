// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/intervals.h"

#include <algorithm>
#include <utility>

namespace {

// Indexed by the value of Trend, so the words must keep the order of its enumerators.
constexpr const char* kTrendWords[] = {"возрастает", "убывает", "постоянна"};

bool IsInfinite(const std::string& end) {
    return end == kMinusInfinity || end == kPlusInfinity;
}

}  // namespace

std::string IntervalText(const Interval& interval) {
    // The flag of an infinite end is overruled here, so callers may leave it set: "-∞" with
    // from_closed still gets a round bracket.
    const bool from_closed = interval.from_closed && !IsInfinite(interval.from);
    const bool to_closed = interval.to_closed && !IsInfinite(interval.to);
    // The ends are compared as texts, so one number written in two ways is not taken for a point.
    // Both ends must be closed.
    if (from_closed && to_closed && interval.from == interval.to) {
        return "{" + interval.from + "}";
    }
    return (from_closed ? "[" : "(") + interval.from + "; " + interval.to + (to_closed ? "]" : ")");
}

std::string UnionText(const std::vector<Interval>& intervals) {
    std::string text;
    for (const Interval& interval : intervals) {
        text += (text.empty() ? "" : " ∪ ") + IntervalText(interval);
    }
    return text;
}

std::string SignText(const std::vector<Interval>& positive, const std::vector<Interval>& negative) {
    std::string text;
    if (!positive.empty()) {
        text = "y > 0 при x ∈ " + UnionText(positive);
    }
    if (!negative.empty()) {
        // The separator is added only after a positive part. One operand has to be a std::string,
        // since two character pointers cannot be added.
        text += (text.empty() ? "" : "; ") + std::string("y < 0 при x ∈ ") + UnionText(negative);
    }
    return text.empty() ? "нет" : text;
}

std::string MonotonicityText(const std::vector<TrendPiece>& pieces) {
    std::vector<Trend> order;
    for (const TrendPiece& piece : pieces) {
        // Each trend is kept once, at its first appearance. Pieces that fall, rise and fall again
        // give the order falling, rising, and the loop below then gathers both falling pieces
        // under one word.
        if (std::find(order.begin(), order.end(), piece.trend) == order.end()) {
            order.push_back(piece.trend);
        }
    }
    std::string text;
    for (const Trend trend : order) {
        text += (text.empty() ? "" : "; ") + std::string(kTrendWords[int(trend)]);
        bool first = true;
        for (const TrendPiece& piece : pieces) {
            if (piece.trend == trend) {
                text += (first ? " на " : " и на ") + IntervalText(piece.interval);
                first = false;
            }
        }
    }
    return text.empty() ? "нет" : text;
}

std::string ConvexityText(const std::vector<std::string>& down,
                          const std::vector<std::string>& up) {
    std::string text;
    // The pairs hold pointers, so the lists are not copied.
    for (const auto& [word, pieces] : {std::pair{"вниз", &down}, std::pair{"вверх", &up}}) {
        for (std::size_t i = 0; i < pieces->size(); ++i) {
            // The word is written once, before the first interval of its list; later intervals are
            // only joined on. An empty list adds neither word nor separator.
            text += i == 0 ? (text.empty() ? "" : "; ") + std::string(word) + " на " : " и на ";
            text += (*pieces)[i];
        }
    }
    return text.empty() ? "нет" : text;
}
