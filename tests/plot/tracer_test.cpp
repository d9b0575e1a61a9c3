// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/tracer.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "calc/errors.h"
#include "tests/plot/plot_fixture.h"
#include "tests/support/layer_inspection.h"

namespace {

constexpr Rgb kRed = MakeRgb(255, 0, 0);

// A test curve: a constant y, with an error or a huge value at chosen samples.
struct ScriptedCurve {
    Extended y = 0;
    int throw_at = -1;
    int huge_from = -1;
    mutable int sample = 0;
    mutable std::vector<double> xs{};
};

Extended Scripted(const ScriptedCurve& curve, double x) {
    const int sample = curve.sample++;
    curve.xs.push_back(x);
    if (sample == curve.throw_at) {
        throw EZeroDivide();
    }
    if (curve.huge_from >= 0 && sample >= curve.huge_from) {
        return 1e400L;
    }
    return curve.y;
}

class TracerTest : public PlotFixture, public testing::Test {
  protected:
    TracerTest() { plot.layer.SetPenColour(kRed); }

    void Trace(const ScriptedCurve& curve, double start = -10, int first_index = 0) {
        TraceCurve(
            plot.tracer, plot.frame, plot.layer, [&](double x) { return Scripted(curve, x); },
            start, first_index);
    }
};

TEST_F(TracerTest, SamplesAccumulateOneStepPerColumn) {
    ScriptedCurve curve;
    Trace(curve);
    ASSERT_EQ(curve.xs.size(), 400u);
    EXPECT_EQ(curve.xs.front(), -9.95);
    // The summed extended steps miss the origin: sample 200 is a little above it (a step
    // rounded to a double first would give 7.6467e-15).
    EXPECT_NEAR(curve.xs[199], 7.6439e-15, 1e-19);
    EXPECT_FALSE(plot.tracer.PenDown);
    // Columns 1 to 399 on row 200; the first sample's pixel starts the first segment.
    EXPECT_EQ(PixelsOf(plot.layer, kRed), ExpectedLinePixels(1, 200, 400, 200));
}

TEST_F(TracerTest, FirstIndexShortensTheTrace) {
    ScriptedCurve curve;
    Trace(curve, 0, 150);
    EXPECT_EQ(curve.xs.size(), 250u);
    EXPECT_EQ(curve.xs.front(), 0.05);
}

TEST_F(TracerTest, OutOfRangeEverywhereDrawsNothing) {
    ScriptedCurve curve{.y = 10.5};
    Trace(curve);
    EXPECT_TRUE(PixelsOf(plot.layer, kRed).empty());
}

TEST_F(TracerTest, AnErrorLeavesWhatWasDrawnAndLiftsThePen) {
    ScriptedCurve failing{.y = 1, .throw_at = 100};
    EXPECT_THROW(Trace(failing), EZeroDivide);
    EXPECT_FALSE(plot.tracer.PenDown);
    EXPECT_EQ(PixelsOf(plot.layer, kRed), ExpectedLinePixels(1, 180, 100, 180));

    // The next trace starts with the pen up: no segment leads to its first sample.
    ScriptedCurve next{.y = -1};
    Trace(next);
    EXPECT_EQ(plot.layer.Pixel(1, 220), kRed);
    for (int row = 0; row < 400; ++row) {
        ASSERT_NE(plot.layer.Pixel(0, row), kRed) << row;
        ASSERT_TRUE(row == 180 || row == 220 || plot.layer.Pixel(1, row) != kRed) << row;
    }
}

TEST_F(TracerTest, ValuesBeyondTheDoubleRangeAreOutOfRange) {
    ScriptedCurve curve{.y = 1, .huge_from = 200};
    EXPECT_NO_THROW(Trace(curve));
    EXPECT_EQ(plot.tracer.SampleY, std::numeric_limits<double>::infinity());
    // The curve stops at sample 200 (column 200), short of its own pixel.
    EXPECT_EQ(PixelsOf(plot.layer, kRed), ExpectedLinePixels(1, 180, 200, 180));
}

TEST_F(TracerTest, ACurveComingBackFromFarAboveStartsAtTheTopEdge) {
    const auto dip = [](double x) -> Extended { return x > -5.01 && x < -4.99 ? 1e400L : 5; };
    TraceCurve(plot.tracer, plot.frame, plot.layer, dip, -10, 0);
    // The curve stops short of x = -5.05 (column 99); the segment from the far sample at x = -5
    // comes down column 101 from above the layer.
    EXPECT_NE(plot.layer.Pixel(99, 100), kRed);
    EXPECT_NE(plot.layer.Pixel(100, 100), kRed);
    for (int row = 0; row < 100; ++row) {
        ASSERT_EQ(plot.layer.Pixel(101, row), kRed) << row;
        ASSERT_NE(plot.layer.Pixel(100, row), kRed) << row;
    }
}

}  // namespace
