// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/layer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/layer_inspection.h"

namespace {

// Draws lines and rectangles on a fresh DrawingLayer and compares the full set of pixels in a
// colour with a set worked out separately, so a stray pixel fails as surely as a missing one. Line
// tests set the pen first, then call MoveTo and LineTo, and take the expected pixels from
// ExpectedLinePixels. Wide and square pens are checked as unions of that rule's pixels for shifted
// copies of the line. Fixed cases cover edges, corners and far coordinates, and seeded random
// lines cover the rest.
constexpr Rgb kRed = MakeRgb(255, 0, 0);
constexpr Rgb kBlue = MakeRgb(0, 0, 255);
constexpr std::int64_t kFar = kFarCoordinate;

// The name becomes part of the test's name, so it must be letters and digits only and unique
// within its suite. Coordinates are 64-bit because some cases lie billions of pixels away.
struct LineCase {
    const char* name;
    std::int64_t x0, y0, x1, y1;
};

// googletest finds this by argument lookup and prints the end points in a failure instead of the
// struct's raw bytes.
void PrintTo(const LineCase& line, std::ostream* out) {
    *out << '(' << line.x0 << ", " << line.y0 << ") to (" << line.x1 << ", " << line.y1 << ')';
}

class LineTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineTest, SetsTheRulesPixelsAndLeavesThePenAtTheTarget) {
    const LineCase& line = GetParam();
    DrawingLayer layer;
    layer.SetPenColour(kRed);
    layer.MoveTo(line.x0, line.y0);
    layer.LineTo(line.x1, line.y1);
    EXPECT_EQ(PixelsOf(layer, kRed), ExpectedLinePixels(line.x0, line.y0, line.x1, line.y1));
    // Clipping must not move the pen: after BillionsAway it stands at column 3000000000, not where
    // the line left the layer.
    EXPECT_EQ(layer.PenColumn(), line.x1);
    EXPECT_EQ(layer.PenRow(), line.y1);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineTest,
    testing::Values(LineCase{"Horizontal", 0, 5, 10, 5}, LineCase{"Leftward", 10, 5, 0, 5},
                    LineCase{"Vertical", 7, 390, 7, 10}, LineCase{"Diagonal", 0, 400, 400, 0},
                    LineCase{"Shallow", 3, 3, 300, 50}, LineCase{"Steep", 250, 399, 180, -3},
                    LineCase{"OffTheLayer", -50, -50, 500, -1},
                    LineCase{"AcrossACorner", -100, 300, 100, 500},
                    LineCase{"BillionsAway", 200, 200, 3000000000, -7000000001},
                    LineCase{"FromBillionsAway", -5000000000, 123456789, 399, 0},
                    LineCase{"FarUp", 150, 250, 151, -kFar},
                    LineCase{"FarDown", 0, -kFar, 400, kFar},
                    LineCase{"FarLeft", kFar, 17, -kFar, 18}, LineCase{"Point", 9, 9, 9, 9}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// A wide pen sets the rule's pixels of the line and of its copies one, two... pixels down (a line
// that runs more across than down) or right (more down than across), each clipped as a line is.
class WideLineTest : public testing::TestWithParam<std::tuple<LineCase, int>> {};

TEST_P(WideLineTest, SetsTheLineAndItsCopiesAcrossIt) {
    const auto& [line, width] = GetParam();
    DrawingLayer layer;
    layer.SetPenColour(kRed);
    layer.SetPenWidth(width);
    layer.MoveTo(line.x0, line.y0);
    layer.LineTo(line.x1, line.y1);
    // Widened before subtracting, so the difference is never taken in 64 bits; FarDown has ends 2
    // * kFar apart.
    const WideInt dx = WideInt(line.x1) - line.x0;
    const WideInt dy = WideInt(line.y1) - line.y0;
    // A tie counts as across: Diagonal has dx = 400 and dy = -400, so its copies go down.
    const bool across = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    PixelSet expected;
    // Copy 0 is the line itself. Vertical at width 3 expects columns 7, 8 and 9, while
    // AlongTheRightEdge keeps only column 399, as its copies at 400 and 401 are clipped away.
    // Copies may overlap, and the set holds a shared pixel once.
    for (int copy = 0; copy < width; ++copy) {
        const std::int64_t down = across ? copy : 0;
        const std::int64_t right = across ? 0 : copy;
        expected.merge(
            ExpectedLinePixels(line.x0 + right, line.y0 + down, line.x1 + right, line.y1 + down));
    }
    EXPECT_EQ(PixelsOf(layer, kRed), expected);
    // The pen ends at the target given to LineTo, not at the end of the last copy.
    EXPECT_EQ(layer.PenColumn(), line.x1);
    EXPECT_EQ(layer.PenRow(), line.y1);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WideLineTest,
    testing::Combine(testing::Values(LineCase{"Horizontal", 0, 5, 10, 5},
                                     LineCase{"Vertical", 7, 390, 7, 10},
                                     LineCase{"Diagonal", 0, 400, 400, 0},
                                     LineCase{"Steep", 250, 399, 180, -3},
                                     LineCase{"AlongTheBottomEdge", -20, 399, 420, 398},
                                     LineCase{"AlongTheRightEdge", 399, -5, 399, 405},
                                     LineCase{"FarDown", 0, -kFar, 400, kFar},
                                     LineCase{"FarLeft", kFar, 17, -kFar, 18}),
                     testing::Values(2, 3)),
    [](const testing::TestParamInfo<std::tuple<LineCase, int>>& info) {
        return std::string(std::get<0>(info.param).name) + "By" +
               std::to_string(std::get<1>(info.param));
    });

// A square pen sets every pixel within its square of one of the rule's pixels: the same as the
// line shifted by each offset the square covers, each copy clipped as a line is.
class StrokedLineTest : public testing::TestWithParam<std::tuple<LineCase, int>> {};

TEST_P(StrokedLineTest, SetsTheSquareAroundEveryPixelOfTheLine) {
    const auto& [line, width] = GetParam();
    DrawingLayer layer;
    layer.SetPenColour(kRed);
    // Width 5 is none of the stroke widths tested, so a pen width still in force would change the
    // pixels.
    layer.SetPenWidth(5);  // the square pen takes its place
    layer.SetStrokeWidth(width);
    layer.MoveTo(line.x0, line.y0);
    layer.LineTo(line.x1, line.y1);
    PixelSet expected;
    // The minus applies before the division, which truncates towards zero: width 3 gives offsets
    // -1 to 1, width 2 gives 0 to 1 and width 8 gives -3 to 4. An even square therefore reaches
    // one pixel further down and right than up and left.
    for (int down = -(width - 1) / 2; down <= width / 2; ++down) {
        for (int right = -(width - 1) / 2; right <= width / 2; ++right) {
            expected.merge(ExpectedLinePixels(line.x0 + right, line.y0 + down, line.x1 + right,
                                              line.y1 + down));
        }
    }
    EXPECT_EQ(PixelsOf(layer, kRed), expected);
    EXPECT_EQ(layer.PenColumn(), line.x1);
    EXPECT_EQ(layer.PenRow(), line.y1);
}

// JustOffTheRight runs from column 401 to 402, so widths 2 and 3 must leave the layer without red;
// width 8 reaches 3 columns left, to 398 and 399, and must show.
INSTANTIATE_TEST_SUITE_P(
    StrokedLines, StrokedLineTest,
    testing::Combine(testing::Values(LineCase{"Horizontal", 0, 5, 10, 5},
                                     LineCase{"Steep", 250, 399, 180, -3},
                                     LineCase{"Diagonal", 0, 400, 400, 0},
                                     LineCase{"JustOffTheTop", -20, -2, 300, -1},
                                     LineCase{"JustOffTheRight", 401, 10, 402, 390},
                                     LineCase{"BillionsAway", 200, 200, 3000000000, -7000000001},
                                     LineCase{"FarDown", 0, -kFar, 400, kFar}),
                     testing::Values(2, 3, 8)),
    [](const testing::TestParamInfo<std::tuple<LineCase, int>>& info) {
        return std::string(std::get<0>(info.param).name) + "Width" +
               std::to_string(std::get<1>(info.param));
    });

// What the wide pen is for: an even line, every column of a line across the layer holding
// exactly `width` pixels one under another, wherever it runs.
TEST(WideLineRandomTest, HoldsWidthPixelsInEveryColumn) {
    std::mt19937_64 random(54321);
    // The two copies lie 1 and 2 rows lower, so a start or end row of at most 396 keeps all three
    // on the layer. The height difference is at most 396 against 400 columns, so the copies always
    // go down.
    std::uniform_int_distribution<std::int64_t> row(0, 396);
    for (int n = 0; n < 100; ++n) {
        const std::int64_t y0 = row(random), y1 = row(random);
        DrawingLayer layer;
        layer.SetPenColour(kRed);
        layer.SetPenWidth(3);
        layer.MoveTo(0, y0);
        // Column 400 is one past the last, so columns 0 to 399 are all covered whether or not the
        // rule sets a line's end pixel.
        layer.LineTo(400, y1);
        for (int column = 0; column < 400; ++column) {
            std::vector<int> rows;
            for (int r = 0; r < 400; ++r) {
                if (layer.Pixel(column, r) == kRed) {
                    rows.push_back(r);
                }
            }
            // This has to stop the test before front() and back() are called, which are undefined
            // on an empty vector.
            ASSERT_EQ(rows.size(), std::size_t(3))
                << "column " << column << " of " << y0 << " -> " << y1;
            // Rows were collected in ascending order, so three of them spanning 2 are adjacent,
            // such as 7, 8 and 9.
            ASSERT_EQ(rows.back() - rows.front(), 2)
                << "column " << column << " of " << y0 << " -> " << y1;
        }
    }
}

TEST(LineRandomTest, MatchesTheRuleNearAndFar) {
    std::mt19937_64 random(12345);
    std::uniform_int_distribution<std::int64_t> near(-600, 1000);
    std::uniform_int_distribution<std::int64_t> far(-kFar, kFar);
    for (int n = 0; n < 300; ++n) {
        // Every third line, 100 of the 300, ends anywhere up to kFar away; its start stays near
        // the layer.
        const bool far_end = n % 3 == 0;
        const std::int64_t x0 = near(random), y0 = near(random);
        const std::int64_t x1 = far_end ? far(random) : near(random);
        const std::int64_t y1 = far_end ? far(random) : near(random);
        DrawingLayer layer;
        layer.SetPenColour(kRed);
        layer.MoveTo(x0, y0);
        layer.LineTo(x1, y1);
        ASSERT_EQ(PixelsOf(layer, kRed), ExpectedLinePixels(x0, y0, x1, y1))
            << x0 << "," << y0 << " -> " << x1 << "," << y1;
    }
}

TEST(LayerTest, StartsWhite) {
    DrawingLayer layer;
    EXPECT_EQ(PixelsOf(layer, kWhite).size(), std::size_t(400 * 400));
}

TEST(LayerTest, RectangleFillsWithTheBrushAndOutlinesWithThePen) {
    DrawingLayer layer;
    layer.SetPenColour(kRed);
    layer.SetBrushColour(kBlue);
    // Read after the colours are set, so that the increase checked below comes from Rectangle
    // alone.
    const auto generation = layer.Generation();
    layer.Rectangle(10, 20, 14, 25);
    EXPECT_GT(layer.Generation(), generation);
    PixelSet outline, inside;
    for (int column = 10; column < 14; ++column) {
        for (int row = 20; row < 25; ++row) {
            // The right and bottom bounds are exclusive: columns 10 to 13 and rows 20 to 24 make
            // 20 pixels, 14 of outline and 6 inside.
            const bool border = column == 10 || column == 13 || row == 20 || row == 24;
            (border ? outline : inside).insert({column, row});
        }
    }
    EXPECT_EQ(PixelsOf(layer, kRed), outline);
    EXPECT_EQ(PixelsOf(layer, kBlue), inside);
}

TEST(LayerTest, RectangleIsClippedToTheLayer) {
    DrawingLayer layer;
    layer.SetPenColour(kRed);
    layer.SetBrushColour(kBlue);
    // The left and bottom borders lie far outside, so the layer's edge must not be outlined in
    // their place: (0, 399) is interior and takes the brush, while row 398 and column 1 are real
    // borders.
    layer.Rectangle(-kFar, 398, 2, kFar);
    EXPECT_EQ(PixelsOf(layer, kRed), (PixelSet{{1, 398}, {1, 399}, {0, 398}}));
    EXPECT_EQ(PixelsOf(layer, kBlue), (PixelSet{{0, 399}}));
}

}  // namespace
