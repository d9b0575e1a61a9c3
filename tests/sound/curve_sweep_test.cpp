// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/curve_sweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "plot/curve_formula.h"
#include "plot/expression_curve.h"
#include "tests/sound/sound_measures.h"
#include "tests/support/family_curve.h"

namespace {

// Renders curves with CurveSweep and measures the samples: their length, pitch, silences, clicks
// at zeros, stereo placement and smoothness. Cases are written in the plot's x, and FrameOfX turns
// these into the frame numbers that the measures count in. Most checks are parameterized suites,
// whose tables hold a curve next to what should be heard of it.
constexpr double kPi = std::numbers::pi;

Curve Constant(double y) {
    return FamilyCurve(Family::Line, {0, y});
}

// The values go by position to a, b, c and k, and overwrite the parameters that TypedCurve left in
// the source.
Curve TypedCurveWith(std::string text, ParameterValues parameters) {
    Curve curve = TypedCurve(std::move(text));
    curve.source.parameters = parameters;
    return curve;
}

// The frame where the sweep is at x.
int FrameOfX(double x) {
    // Spreads the 20 units of x evenly over the sweep: x = -10 is frame 0, x = 0 is halfway, x =
    // 10 is frame kSweepFrames - 1. An x outside that range gives a frame outside the sweep.
    return int(std::lround((x + 10) / 20 * (kSweepFrames - 1)));
}

struct Range {
    double from;
    double to;
};

}  // namespace

// Stands outside the unnamed namespace because GoogleTest finds PrintTo by the argument's own
// namespace, and Curve is a global type. Inside, it would not be found for the suite whose
// parameter is a bare Curve.
void PrintTo(const Curve& curve, std::ostream* out) {
    *out << CurveFormula(curve, '.');
}

namespace {

TEST(CurveSweepTest, LastsThreeSecondsAndStartsAndEndsInSilence) {
    // y = 3 is on the plot from end to end, so the silent first and last frames come from the fade
    // and not from a gap in the curve.
    const StereoSamples samples = CurveSweep(Constant(3));
    ASSERT_EQ(FrameCount(samples), FrameAt(3));
    EXPECT_TRUE(Silent(samples, 0, 1));
    EXPECT_TRUE(Silent(samples, FrameCount(samples) - 1, FrameCount(samples)));
}

struct PitchCase {
    Curve curve;
    double hertz;
};

void PrintTo(const PitchCase& c, std::ostream* out) {
    PrintTo(c.curve, out);
}

class SweepPitchTest : public testing::TestWithParam<PitchCase> {};

// Measured over the middle second, where nothing fades.
TEST_P(SweepPitchTest, FollowsTheHeight) {
    const PitchCase& c = GetParam();
    const StereoSamples samples = CurveSweep(c.curve);
    EXPECT_NEAR(MeasuredPitch(samples, FrameAt(1), FrameAt(2)), c.hertz, c.hertz * 0.002);
}

// Equal steps of height are equal ratios of pitch, 200 Hz · 5^((y + 10) / 20): y = 0 gives 200 ·
// √5 = 447.21, and a+b = 3 gives 200 · 5^0.65 = 569.33.
INSTANTIATE_TEST_SUITE_P(
    Heights, SweepPitchTest,
    testing::Values(PitchCase{Constant(-10), 200}, PitchCase{Constant(-5), 299.07},
                    PitchCase{Constant(0), 447.21}, PitchCase{Constant(5), 668.74},
                    PitchCase{Constant(10), 1000},
                    // A typed function with its parameters: a = 2, b = 1, c = 0, k = 1.
                    PitchCase{TypedCurveWith("a+b", {2, 1, 0, 1}), 569.33}));

struct SilenceCase {
    const char* name;
    Curve curve;
    std::vector<Range> silent;
    std::vector<Range> heard;
};

void PrintTo(const SilenceCase& c, std::ostream* out) {
    *out << c.name;
}

class SweepSilenceTest : public testing::TestWithParam<SilenceCase> {};

TEST_P(SweepSilenceTest, IsSilentWhereTheCurveIsNotOnThePlot) {
    const SilenceCase& c = GetParam();
    const StereoSamples samples = CurveSweep(c.curve);
    for (const Range& range : c.silent) {
        EXPECT_TRUE(Silent(samples, FrameOfX(range.from), FrameOfX(range.to)))
            << "from " << range.from << " to " << range.to;
    }
    for (const Range& range : c.heard) {
        const int from = FrameOfX(range.from);
        const int to = FrameOfX(range.to);
        // The channels are added because near either end of the plot one of them is almost mute; a
        // limit on a single channel would fail there.
        EXPECT_GT(Loudness(samples, 0, from, to) + Loudness(samples, 1, from, to), 0.2)
            << "from " << range.from << " to " << range.to;
    }
}

// One character over the limit.
const std::string kTooLong = "x" + std::string(ExpressionCurve::kMaxTextLength, ' ');

// The ranges keep clear of the exact edge, where the tone fades. For the parabola x² = 10 at x ≈
// 3.16, so it is heard up to 3 and silent from 3.3; 1/x leaves the plot within 0.1 of the pole,
// and silence is asked for within 0.06.
INSTANTIATE_TEST_SUITE_P(
    Curves, SweepSilenceTest,
    testing::Values(
        SilenceCase{"logarithm", FamilyCurve(Family::Logarithm, {1}), {{-10, 0}}, {{0.2, 9.8}}},
        SilenceCase{"typed root", TypedCurve("@x"), {{-10, 0}}, {{0.2, 9.8}}},
        SilenceCase{"hyperbola",
                    FamilyCurve(Family::Hyperbola, {1}),
                    {{-0.06, 0.06}},
                    {{-9.8, -0.2}, {0.2, 9.8}}},
        SilenceCase{"typed pole", TypedCurve("1/(x-2)"), {{1.94, 2.06}}, {{-9.8, 1.8}, {2.2, 9.8}}},
        SilenceCase{"parabola off the plot above",
                    FamilyCurve(Family::Parabola, {1, 0, 0}),
                    {{-10, -3.3}, {3.3, 10}},
                    {{-3, 3}}},
        SilenceCase{
            "exponent off the plot", FamilyCurve(Family::Exponent, {1}), {{2.4, 10}}, {{-9.8, 2}}},
        SilenceCase{"a line above the plot", Constant(10.5), {{-10, 10}}, {}},
        SilenceCase{"brackets that do not pair", TypedCurve("(x"), {{-10, 10}}, {}},
        SilenceCase{"an unknown letter", TypedCurve("x+q"), {{-10, 10}}, {}},
        SilenceCase{"nowhere defined", TypedCurve("@(-1-x^2)"), {{-10, 10}}, {}},
        SilenceCase{"too long to draw", TypedCurve(kTooLong), {{-10, 10}}, {}}));

struct ClickCase {
    const char* name;
    Curve curve;
    std::vector<double> zeros;
};

void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << c.name;
}

class SweepClickTest : public testing::TestWithParam<ClickCase> {};

// A click is louder than the tone ever is, and begins where the curve meets the axis.
TEST_P(SweepClickTest, ClicksAtEachZero) {
    const ClickCase& c = GetParam();
    const std::vector<int> clicks = LoudBursts(CurveSweep(c.curve), kSweepLevel * 1.1);
    // Stops the test on a missing or extra click, since the loop below pairs clicks and zeros by
    // index. The 1 ms allowed there is about 0.007 of x.
    ASSERT_EQ(clicks.size(), c.zeros.size());
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        EXPECT_NEAR(clicks[i], FrameOfX(c.zeros[i]), FrameAt(0.001)) << "zero " << c.zeros[i];
    }
}

// A click needs a real zero, not just a change of sign. 0.01/(x-0.02) is -0.5 at x = 0 and about
// 0.33 at x = 0.05, yet has none; x² clicks at 0 without changing sign; and the axis itself, zero
// everywhere, stays without clicks.
INSTANTIATE_TEST_SUITE_P(
    Curves, SweepClickTest,
    testing::Values(
        ClickCase{"sine",
                  FamilyCurve(Family::Sine, {1}),
                  {-3 * kPi, -2 * kPi, -kPi, 0, kPi, 2 * kPi, 3 * kPi}},
        ClickCase{
            "typed parabola", TypedCurve("x^2-2"), {-std::numbers::sqrt2, std::numbers::sqrt2}},
        ClickCase{"cosine",
                  FamilyCurve(Family::Cosine, {1}),
                  {-2.5 * kPi, -1.5 * kPi, -0.5 * kPi, 0.5 * kPi, 1.5 * kPi, 2.5 * kPi}},
        ClickCase{"line through 0", FamilyCurve(Family::Line, {1, 0}), {0}},
        ClickCase{"parabola", FamilyCurve(Family::Parabola, {1, 0, -4}), {-2, 2}},
        ClickCase{"parabola touching the axis", FamilyCurve(Family::Parabola, {1, 0, 0}), {0}},
        ClickCase{"logarithm", FamilyCurve(Family::Logarithm, {1}), {1}},
        ClickCase{"the axis itself", Constant(0), {}},
        ClickCase{"hyperbola", FamilyCurve(Family::Hyperbola, {1}), {}},
        // On the plot on both sides of the pole at the columns either side of it.
        ClickCase{"a pole between columns", TypedCurve("0.01/(x-0.02)"), {}},
        ClickCase{"a jump between columns", TypedCurve("(x-0.01)/@((x-0.01)^2)"), {}}));

// Placed by x: on the left at the start, on the right at the end, both alike in the middle.
TEST(CurveSweepTest, MovesFromLeftToRight) {
    const StereoSamples samples = CurveSweep(Constant(2));
    const auto left = [&](double from, double to) {
        return Loudness(samples, 0, FrameOfX(from), FrameOfX(to));
    };
    const auto right = [&](double from, double to) {
        return Loudness(samples, 1, FrameOfX(from), FrameOfX(to));
    };
    EXPECT_GT(left(-9.5, -8), 5 * right(-9.5, -8));
    EXPECT_GT(right(8, 9.5), 5 * left(8, 9.5));
    // The range is even about x = 0, so the lean to the left before the middle balances the lean
    // to the right after it.
    EXPECT_NEAR(left(-0.5, 0.5), right(-0.5, 0.5), 0.02 * left(-0.5, 0.5));
}

class SweepSmoothnessTest : public testing::TestWithParam<Curve> {};

// The tone runs on from frame to frame without a jump, through changes of pitch and at the edges
// of each silence: no step between frames is larger than the highest pitch at full level makes.
TEST_P(SweepSmoothnessTest, HasNoStepLargerThanTheTonesOwn) {
    const StereoSamples samples = CurveSweep(GetParam());
    // A sine of amplitude A changes by at most A · 2π · hertz / kSampleRate from one frame to the
    // next. This takes 1000 Hz, the pitch at y = 10, and A = kSweepLevel in 16-bit units, with 5%
    // to spare.
    const double largest = 2 * kPi * 1000 / kSampleRate * kSweepLevel * 32767 * 1.05;
    for (int frame = 1; frame < FrameCount(samples); ++frame) {
        for (int channel = 0; channel < kChannels; ++channel) {
            const int step = Sample(samples, frame, channel) - Sample(samples, frame - 1, channel);
            ASSERT_LE(std::abs(step), largest) << "frame " << frame << ", channel " << channel;
        }
    }
}

// None of these curves meets the axis, so no click, louder than the tone, gets in the way of the
// limit. Each one leaves the plot or its domain somewhere, which brings in the edges of a silence:
// 0.2x² + 1 passes 10 at x ≈ ±6.7, and the root begins at x = -5.
INSTANTIATE_TEST_SUITE_P(Curves, SweepSmoothnessTest,
                         testing::Values(FamilyCurve(Family::Parabola, {0.2, 0, 1}),
                                         FamilyCurve(Family::Hyperbola, {5}),
                                         FamilyCurve(Family::Exponent, {0.5}),
                                         TypedCurve("@(x+5)+1")));

}  // namespace
