// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/frame.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <limits>

#include "calc/errors.h"
#include "plot/window_plot.h"
#include "tests/plot/plot_fixture.h"
#include "tests/support/test_name.h"

namespace {

class FrameTest : public PlotFixture, public testing::Test {};

TEST_F(FrameTest, FixedRangesGiveTwentyPixelsAUnitAroundTheCentre) {
    EXPECT_EQ(plot.frame.XMin, -10);
    EXPECT_EQ(plot.frame.XMax, 10);
    EXPECT_EQ(plot.frame.YMin, -10);
    EXPECT_EQ(plot.frame.YMax, 10);
    EXPECT_EQ(plot.frame.ScaleX, 20);
    EXPECT_EQ(plot.frame.ScaleY, 20);
    EXPECT_EQ(plot.frame.CenterX, 200);
    EXPECT_EQ(plot.frame.CenterY, 200);
    EXPECT_EQ(plot.frame, kWindowPlotFrame);
}

// The trace and the points divide in double where the pointer readout divides in extended
// precision: a column's x must be the same bits either way.
TEST(WindowPlotTest, ColumnsLieWhereThePointerReadoutPutsThem) {
    for (int column = -4000; column <= 4400; ++column) {
        ASSERT_EQ(ColumnX(column), PointerPosition(kWindowPlotFrame, column, 200).x) << column;
        ASSERT_EQ(ColumnOf(ColumnX(column)), column) << column;
    }
}

class SeparatorTest : public PlotFixture, public testing::TestWithParam<char> {};

TEST_P(SeparatorTest, RangesWithFractionsUseTheDecimalSeparator) {
    const char separator = GetParam();
    const std::string half = std::string("2") + separator + "5";
    SetupPlotFrame(plot.frame, {"-" + half, half, "-10", "30"}, separator, 400, 400);
    EXPECT_EQ(plot.frame.XMin, -2.5);
    EXPECT_EQ(plot.frame.ScaleX, 80);
    EXPECT_EQ(plot.frame.ScaleY, 10);
    const std::string wrong = std::string("2") + (separator == '.' ? ',' : '.') + "5";
    EXPECT_THROW(SetupPlotFrame(plot.frame, {wrong, "10", "-10", "10"}, separator, 400, 400),
                 EConvertError);
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, SeparatorTest, testing::Values('.', ','),
                         [](const auto& info) { return TestName(std::string(1, info.param)); });

struct MappingCase {
    Extended value;
    std::int64_t column;
    std::int64_t row;
};

// Without it GoogleTest prints the case's bytes, padding included, which valgrind reports as a
// read of uninitialised memory.
void PrintTo(const MappingCase& c, std::ostream* out) {
    *out << std::setprecision(21) << c.value;
}

class MappingTest : public PlotFixture, public testing::TestWithParam<MappingCase> {};

TEST_P(MappingTest, RoundsTheExtendedProductToNearestEven) {
    EXPECT_EQ(PixelColumn(plot.frame, GetParam().value), GetParam().column);
    EXPECT_EQ(PixelRow(plot.frame, GetParam().value), GetParam().row);
}

constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
// The centre's 200 pixels short of the far coordinate on the negative side.
constexpr std::int64_t kNearFar = 200 - kFarCoordinate;

INSTANTIATE_TEST_SUITE_P(
    Values, MappingTest,
    testing::Values(MappingCase{0, 200, 200}, MappingCase{-10, 0, 400}, MappingCase{10, 400, 0},
                    // products 2.5, -2.5, 7.5, 12.5: ties go to the even neighbour
                    MappingCase{0.125L, 202, 198}, MappingCase{-0.125L, 198, 202},
                    MappingCase{0.375L, 208, 192}, MappingCase{0.625L, 212, 188},
                    // the double 0.025 is a little above it; the extended product keeps that
                    MappingCase{0.025, 201, 199},
                    // products of 2^63 or more land far out on their own side
                    MappingCase{4.7e17L, kFarCoordinate, kNearFar},
                    MappingCase{-1e300L, kNearFar, kFarCoordinate},
                    MappingCase{kInfinity, kFarCoordinate, kNearFar},
                    MappingCase{-kInfinity, kNearFar, kFarCoordinate},
                    // rounds, but lies beyond the far coordinate
                    MappingCase{4.6e17L, kFarCoordinate, -kFarCoordinate}),
    [](const auto& info) { return NotAnIndex(NumberName(info.param.value)); });

struct PointerCase {
    int column;
    int row;
    double x;
    double y;
};

void PrintTo(const PointerCase& c, std::ostream* out) {
    *out << "column " << c.column << ", row " << c.row;
}

class PointerTest : public PlotFixture, public testing::TestWithParam<PointerCase> {};

TEST_P(PointerTest, ReadsPlotUnits) {
    const PlotPoint point = PointerPosition(plot.frame, GetParam().column, GetParam().row);
    EXPECT_EQ(point.x, GetParam().x);
    EXPECT_EQ(point.y, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Examples, PointerTest,
                         testing::Values(PointerCase{0, 0, -10, 10}, PointerCase{200, 200, 0, 0},
                                         PointerCase{399, 399, 9.95, -9.95}),
                         [](const auto& info) {
                             return "Column" + std::to_string(info.param.column) + "Row" +
                                    std::to_string(info.param.row);
                         });

TEST_F(FrameTest, ClearPlotWhitensEveryPixelAndLeavesThePenWhite) {
    plot.layer.SetPenColour(MakeRgb(255, 0, 0));
    plot.layer.MoveTo(0, 0);
    plot.layer.LineTo(400, 400);
    ClearPlot(plot.layer);
    for (int row = 0; row < 400; ++row) {
        for (int column = 0; column < 400; ++column) {
            ASSERT_EQ(plot.layer.Pixel(column, row), kWhite);
        }
    }
    EXPECT_EQ(plot.layer.PenColour(), kWhite);
}

}  // namespace
