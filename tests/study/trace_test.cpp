// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "tests/study/study_lines.h"
#include "tests/study/trace_keys.h"

namespace {

// Checks how a traced point moves along and between curves, and how a click picks a curve. The
// tests build a PlotPoints, place a trace or a click on it and look at what comes out: the curve's
// index, x, y where the curve has a value, and the special point if the trace stopped on one. That
// special point is an index into the Points() of its own plot. On these plots x runs from -10 to
// 10 in columns of 0.05, and a Shift step is 20 columns.
constexpr double kSqrt2 = std::numbers::sqrt2;
constexpr double kPi = std::numbers::pi;

// y = x² - 2x - 1: zeros 1 ± √2, vertex (1; -2), crossing with Oy (0; -1); it meets the line
// y = 2x + 1 at 2 ± √6.
const std::vector<Curve> kParabolaAndLine = {FamilyCurve(Family::Parabola, {1, -2, -1}),
                                             FamilyCurve(Family::Line, {2, 1})};
// With a hidden sine between the line and the logarithm.
const std::vector<Curve> kWithHidden = {
    FamilyCurve(Family::Parabola, {1, -2, -1}), FamilyCurve(Family::Line, {2, 1}),
    Hidden(FamilyCurve(Family::Sine, {1})), FamilyCurve(Family::Logarithm, {1})};
const std::vector<Curve> kLogarithm = {FamilyCurve(Family::Logarithm, {1})};
const std::vector<Curve> kHyperbola = {FamilyCurve(Family::Hyperbola, {1})};

struct MoveCase {
    const char* name;
    // Points to one of the vectors above, which live as long as the program, so many cases can
    // share them.
    const std::vector<Curve>* curves;
    std::size_t start;  // the curve the trace starts on
    const char* keys;   // as PressKeys reads them
    std::size_t curve;
    double x;
    std::optional<SpecialKind> special = std::nullopt;  // the kind it stopped on
    // False where the curve has no value at the final x; the point still stands there, with an
    // empty y.
    bool defined = true;
};

void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.name;
}

class TraceMoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(TraceMoveTest, EndsWhereTheKeysTakeIt) {
    const MoveCase& c = GetParam();
    const PlotPoints plot(*c.curves, ',');
    const TracePoint point = PressKeys(plot, StartTrace(plot, c.start), c.keys);
    EXPECT_EQ(point.curve, c.curve);
    EXPECT_NEAR(point.x, c.x, 1e-12);
    // Ends the test on a mismatch, so that point.special isn't dereferenced below when empty.
    ASSERT_EQ(point.special.has_value(), c.special.has_value());
    if (c.special) {
        EXPECT_EQ(plot.Points()[*point.special].kind, *c.special);
        // On a special point y is that point's stored value. The curve computed at a rounded 1 +
        // √2 could leave a small remainder instead of 0.
        EXPECT_EQ(point.y, plot.Points()[*point.special].y.value);
    }
    ASSERT_EQ(point.y.has_value(), c.defined);
    if (!point.special && point.y) {
        // Exact, although x above is allowed 1e-12: y has to be what the plot gives at the very x
        // written in the case.
        EXPECT_EQ(point.y, plot.ValueAt(c.curve, c.x));
    }
}

// About -0.414, and the meeting point below about -0.449. Both lie between the columns -0.40 and
// -0.45, so a single press has to lead from one to the other.
const double kLeftZero = 1 - kSqrt2;
const double kLeftMeeting = 2 - std::sqrt(6.0);

// A step stops on a special point it passes, and a column step also on one up to two columns
// ahead: seven L reach -0.35, and the zero at -0.414 is 1.3 columns on. Leaving a point off the
// columns, a step counts from the column behind it: from 2.414, r goes from 2.40 to 3.4 and l from
// 2.45 to 1.45. A point just left doesn't pull the trace back, so R from 0 gives 0.05. Up and Down
// keep x, even where the new curve is undefined.
INSTANTIATE_TEST_SUITE_P(
    Keys, TraceMoveTest,
    testing::Values(
        MoveCase{"starts at x = 0 on the crossing with Oy", &kParabolaAndLine, 0, "", 0, 0,
                 SpecialKind::YIntercept},
        MoveCase{"a column right, nothing near", &kParabolaAndLine, 0, "R", 0, 0.05},
        MoveCase{"a column left, nothing near", &kParabolaAndLine, 0, "L", 0, -0.05},
        MoveCase{"stops on the zero two columns beyond", &kParabolaAndLine, 0, "LLLLLLL", 0,
                 kLeftZero, SpecialKind::Zero},
        MoveCase{"from a point, on to the next one close by", &kParabolaAndLine, 0, "LLLLLLLL", 0,
                 kLeftMeeting, SpecialKind::Intersection},
        MoveCase{"from a point, a column on from the column passed", &kParabolaAndLine, 0,
                 "LLLLLLLLL", 0, -0.45},
        MoveCase{"back onto the point left", &kParabolaAndLine, 0, "LLLLLLLLLR", 0, kLeftMeeting,
                 SpecialKind::Intersection},
        MoveCase{"a unit right stops on the vertex", &kParabolaAndLine, 0, "r", 0, 1,
                 SpecialKind::Vertex},
        MoveCase{"a unit from the vertex", &kParabolaAndLine, 0, "rr", 0, 2},
        MoveCase{"a unit passing the zero stops on it", &kParabolaAndLine, 0, "rrr", 0, 1 + kSqrt2,
                 SpecialKind::Zero},
        MoveCase{"a unit from a point off the columns", &kParabolaAndLine, 0, "rrrr", 0, 3.4},
        MoveCase{"a unit left from a point off the columns", &kParabolaAndLine, 0, "rrrl", 0, 1.45},
        MoveCase{"End", &kParabolaAndLine, 0, "E", 0, 10},
        MoveCase{"Right at the end stays", &kParabolaAndLine, 0, "ER", 0, 10},
        MoveCase{"Home", &kParabolaAndLine, 0, "H", 0, -10},
        MoveCase{"Left at the start stays", &kParabolaAndLine, 0, "HLl", 0, -10},
        MoveCase{"Down: the next curve, on its own point at the same x", &kParabolaAndLine, 0, "D",
                 1, 0, SpecialKind::YIntercept},
        MoveCase{"Down keeps x beside a point", &kParabolaAndLine, 0, "RD", 1, 0.05},
        MoveCase{"Down onto the point where the curves meet", &kParabolaAndLine, 0, "LLLLLLLLD", 1,
                 kLeftMeeting, SpecialKind::Intersection},
        MoveCase{"Down past a hidden curve, undefined there", &kWithHidden, 1, "LD", 3, -0.05,
                 std::nullopt, false},
        MoveCase{"Up past a hidden curve", &kWithHidden, 3, "UU", 0, 0.05},
        MoveCase{"Up from the first curve stays", &kWithHidden, 0, "RU", 0, 0.05},
        MoveCase{"Down from the last curve stays", &kWithHidden, 3, "D", 3, 0.05},
        MoveCase{"logarithm starts at the nearest defined x", &kLogarithm, 0, "", 0, 0.05},
        MoveCase{"logarithm undefined at 0", &kLogarithm, 0, "L", 0, 0, std::nullopt, false},
        MoveCase{"logarithm undefined left of 0", &kLogarithm, 0, "LL", 0, -0.05, std::nullopt,
                 false},
        MoveCase{"logarithm's Home is its first defined column", &kLogarithm, 0, "lH", 0, 0.05},
        MoveCase{"logarithm's zero", &kLogarithm, 0, "r", 0, 1, SpecialKind::Zero},
        MoveCase{"hyperbola starts right of its pole", &kHyperbola, 0, "", 0, 0.05},
        MoveCase{"hyperbola undefined at 0", &kHyperbola, 0, "L", 0, 0, std::nullopt, false},
        MoveCase{"hyperbola on past its pole", &kHyperbola, 0, "LL", 0, -0.05}));

// A trace on the sine, with its points every π/2: a unit at a time it stops on each, and a
// column at a time it leaves each one.
TEST(TraceTest, StopsOnEveryPointOfASine) {
    const PlotPoints plot({FamilyCurve(Family::Sine, {1})}, '.');
    TracePoint point = StartTrace(plot, 0);
    std::vector<double> stops;
    // The count ends the loop should the trace stop advancing; 10 is the right edge.
    for (int i = 0; i < 30 && point.x < 10; ++i) {
        point = MoveTrace(plot, point, TraceKey::ShiftRight);
        if (point.special) {
            stops.push_back(point.x);
        }
    }
    // From π/2 to 3π ≈ 9.42; the next, 7π/2 ≈ 11, is off the plot. The zero at 0 isn't counted, as
    // a stop is recorded after a move.
    ASSERT_EQ(stops.size(), 6u);
    for (std::size_t i = 0; i < stops.size(); ++i) {
        EXPECT_NEAR(stops[i], (i + 1) * kPi / 2, 1e-12);
    }
    // Named for having left the point, not for a direction: the key is Right. One column from the
    // zero at 0, the trace must not be drawn back to it.
    const TracePoint left = MoveTrace(plot, StartTrace(plot, 0), TraceKey::Right);
    EXPECT_FALSE(left.special);
    EXPECT_NEAR(left.x, 0.05, 1e-12);
}

// When a curve is added, the point stays where it was on the new plot's points.
TEST(TraceTest, TraceAtTakesThePointOverToNewPoints) {
    std::vector<Curve> curves = kParabolaAndLine;
    // Appended last, so the parabola keeps index 0 in both plots.
    curves.push_back(FamilyCurve(Family::Sine, {1}));
    const PlotPoints plot(curves, '.');
    const PlotPoints before(kParabolaAndLine, '.');
    // A zero, a meeting point and an ordinary column. The last is one column from the crossing
    // with Oy, and TraceAt must not move it there.
    for (const char* keys : {"rrr", "LLLLLLLL", "R"}) {
        SCOPED_TRACE(keys);
        const TracePoint point = PressKeys(before, StartTrace(before, 0), keys);
        const TracePoint after = TraceAt(plot, 0, point.x);
        EXPECT_EQ(after.x, point.x);
        EXPECT_EQ(after.y, point.y);
        ASSERT_EQ(after.special.has_value(), point.special.has_value());
        if (point.special) {
            // Kinds are compared and not indices: the sine brings points of its own, so the same
            // point may stand elsewhere in the new list.
            EXPECT_EQ(plot.Points()[*after.special].kind, before.Points()[*point.special].kind);
        }
    }
}

// A click in pixels, with rows growing downwards, and the index of the curve it should find, or
// nullopt for none.
struct ClickCase {
    const char* name;
    std::vector<Curve> curves;
    double column;
    double row;
    std::optional<std::size_t> curve;
};

void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << c.name;
}

class CurveNearTest : public testing::TestWithParam<ClickCase> {};

TEST_P(CurveNearTest, FindsTheCurveWithinThreePixels) {
    const ClickCase& c = GetParam();
    const PlotPoints plot(c.curves, '.');
    EXPECT_EQ(CurveNear(plot, c.column, c.row), c.curve);
}

// y = 1 lies on row 180, y = 1.1 on row 178.
const Curve kLevel = FamilyCurve(Family::Line, {0, 1});
const Curve kHigher = FamilyCurve(Family::Line, {0, 1.1});
// Through column 200 at row 200 and column 201 at row 100.
const Curve kSteep = FamilyCurve(Family::Line, {100, 0});

// Here x = (column - 200) / 20 and y = (200 - row) / 20. Three pixels still count, and on a tie
// the later curve wins: row 179 is one pixel from both lines. The curve is followed between
// columns, so (200.5; 150) hits y = 100x at x = 0.025. Across a pole the columns aren't joined:
// 1/(x-0.02) is -50 at column 200 and about 33 at 201, and a segment between them would cross row
// 200 at column 200.6, right beside the click.
INSTANTIATE_TEST_SUITE_P(
    Clicks, CurveNearTest,
    testing::Values(ClickCase{"on the curve", {kLevel}, 120, 180, 0},
                    ClickCase{"three pixels above", {kLevel}, 120, 177, 0},
                    ClickCase{"three pixels below", {kLevel}, 120.5, 183, 0},
                    ClickCase{"four pixels away", {kLevel}, 120, 184, std::nullopt},
                    ClickCase{"the nearer of two", {kLevel, kHigher}, 120, 179.8, 0},
                    ClickCase{"the nearer of two, later", {kLevel, kHigher}, 120, 178.5, 1},
                    ClickCase{"of two as near, the later", {kLevel, kHigher}, 120, 179, 1},
                    ClickCase{
                        "a hidden curve is not found", {kLevel, Hidden(kHigher)}, 120, 177, 0},
                    ClickCase{"a steep curve between two columns", {kSteep}, 200.5, 150, 0},
                    ClickCase{"beside a steep curve", {kSteep}, 204.5, 150, std::nullopt},
                    ClickCase{"no line across a pole between columns",
                              {ExpressionCurveOf("1/(x-0.02)")},
                              200.5,
                              200,
                              std::nullopt},
                    ClickCase{"by the pole, on the curve",
                              {ExpressionCurveOf("1/(x-0.02)")},
                              180,
                              200 - 20 / -0.98,
                              0},
                    ClickCase{"where it is not defined",
                              {FamilyCurve(Family::Logarithm, {1})},
                              100,
                              200,
                              std::nullopt}));

TEST(TraceTest, AClickPutsThePointOnTheClickedColumn) {
    const PlotPoints plot({kLevel, FamilyCurve(Family::Line, {1, 0})}, '.');
    // y = x at x = 3 is on column 260, row 140.
    const std::optional<TracePoint> on_line = TraceAtClick(plot, 260.4, 141.5);
    ASSERT_TRUE(on_line);
    // The click is off by part of a column and 1.5 rows. The point takes the whole column, (260 -
    // 200) / 20 = 3, and its y from the curve, not from the click.
    EXPECT_EQ(*on_line, (TracePoint{1, 3, 3, std::nullopt}));
    // Two columns from the zero of y = x, the point stops on it.
    const std::optional<TracePoint> near_zero = TraceAtClick(plot, 202, 198);
    ASSERT_TRUE(near_zero);
    EXPECT_EQ(near_zero->x, 0);
    ASSERT_TRUE(near_zero->special);
    EXPECT_EQ(plot.Points()[*near_zero->special].kind, SpecialKind::Zero);
    // The click is at x = -5, y = 5, while the curves are at 1 and -5 there, 80 and 200 rows away.
    EXPECT_FALSE(TraceAtClick(plot, 100, 100));
}

}  // namespace
