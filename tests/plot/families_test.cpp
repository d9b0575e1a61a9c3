// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/families.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "calc/errors.h"
#include "tests/plot/plot_fixture.h"
#include "tests/support/layer_inspection.h"

namespace {

// Red is what Build draws with unless told otherwise; blue serves for marks and second curves, so
// PixelsOf can pick each out by colour.
constexpr Rgb kRed = MakeRgb(255, 0, 0);
constexpr Rgb kBlue = MakeRgb(0, 0, 255);
constexpr std::int64_t kFar = kFarCoordinate;
// Compared with the refusal in full, so the wording here has to match the builder's exactly.
const char kLogarithmMessage[] = "Коэффициент k должен быть положительным";

using Texts = std::vector<std::string>;

// Texts are written with '.'; each case runs under both separators.
Texts WithSeparator(Texts texts, char separator) {
    // The texts arrive by value, so the test parameters stay as they are. With ',' the text "-2.5"
    // becomes "-2,5"; with '.' nothing changes.
    for (std::string& text : texts) {
        std::replace(text.begin(), text.end(), '.', separator);
    }
    return texts;
}

class FamilyFixture : public PlotFixture {
  protected:
    // Keeps what the build refused with, for the message dialog.
    void Build(Family family, const Texts& texts, bool clear_before = false, Rgb colour = kRed) {
        // If BuildFamily throws, the assignment never happens and refusal stays empty, as it
        // starts in each test's fresh fixture. StopTest relies on this for its error cases.
        refusal = BuildFamily(plot, family, texts, typed_with, clear_before, colour);
    }
    // A mark that a clear would wipe out.
    void Mark() {
        // The pen stays blue afterwards, and the line counts as drawing, so read the layer's
        // generation only after this call.
        plot.layer.SetPenColour(kBlue);
        plot.layer.MoveTo(10, 10);
        plot.layer.LineTo(20, 10);
    }

    // The decimal separator the texts are typed with.
    char typed_with = '.';
    BuildRefusal refusal;
};

class FamilyTest : public FamilyFixture, public testing::Test {};

struct LineCase {
    const char* name;
    Texts texts;
    // Plot pixels before clipping: the ends may lie outside the layer, and kFar needs the 64-bit
    // type.
    std::int64_t x0, y0, x1, y1;  // the segment the line must be
};

void PrintTo(const LineCase& line, std::ostream* out) {
    *out << line.name;
}

// The tuple pairs a case with a separator, so each line is built once from texts with '.' and once
// with ','.
class LineFamilyTest : public FamilyFixture,
                       public testing::TestWithParam<std::tuple<LineCase, char>> {};

TEST_P(LineFamilyTest, DrawsOneClippedSegmentAcrossTheRange) {
    const auto& [line, separator] = GetParam();
    typed_with = separator;
    Build(Family::Line, WithSeparator(line.texts, separator));
    // Comparing whole sets catches stray pixels as well as missing ones.
    EXPECT_EQ(PixelsOf(plot.layer, kRed), ExpectedLinePixels(line.x0, line.y0, line.x1, line.y1));
}

// The ends follow from 20 pixels a unit around (200, 200), with rows growing downwards. For
// 0.5x-2.5, x = -10 gives y = -7.5 and row 200+150 = 350, while x = 10 gives y = 2.5 and row 150.
// "Above" has both ends at row -10, over the top edge.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineFamilyTest,
    testing::Combine(
        testing::Values(LineCase{"Flat", {"0", "0"}, 0, 200, 400, 200},
                        LineCase{"Diagonal", {"1", "0"}, 0, 400, 400, 0},
                        LineCase{"Fractions", {"0.5", "-2.5"}, 0, 350, 400, 150},
                        // beyond the rounding range: saturated, still through the centre
                        LineCase{"NearVertical", {"1e17", "0"}, 0, kFar, 400, -kFar},
                        LineCase{"Above", {"0", "10.5"}, 0, -10, 400, -10}),
        testing::Values('.', ',')),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the separator
        // is spelled as a word.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == ',' ? "Comma" : "Point");
    });

TEST_F(FamilyTest, FlatLineCoversRowTwoHundred) {
    Build(Family::Line, {"0", "0"});
    const PixelSet red = PixelsOf(plot.layer, kRed);
    // The segment runs to column 400, which is outside the layer, so columns 0 to 399 are left.
    EXPECT_EQ(red.size(), 400u);
    // The set is ordered by column and then row, so its first and last entries are the line's left
    // and right ends.
    EXPECT_EQ(*red.begin(), std::pair(0, 200));
    EXPECT_EQ(*red.rbegin(), std::pair(399, 200));
}

TEST_F(FamilyTest, NearVerticalLineHasOnePixelARowAtTheCentre) {
    Build(Family::Line, {"1e17", "0"});
    const PixelSet red = PixelsOf(plot.layer, kRed);
    EXPECT_EQ(red.size(), 400u);
    // The line covers far more rows than the plot has while crossing 400 columns, so within the
    // visible rows it hardly leaves the centre.
    for (const auto& [column, row] : red) {
        EXPECT_TRUE(column == 199 || column == 200) << column << "," << row;
    }
}

// Where a traced curve lies: one pixel it must set, one it must not, and the bounding box of
// all it sets (empty when first_column > last_column).
struct CurveCase {
    const char* name;
    Family family;
    Texts texts;
    std::pair<int, int> set;
    std::pair<int, int> unset;
    // Bounds are inclusive. An empty curve is written as columns 1 to 0, and its other
    // expectations are then not looked at.
    int first_column, last_column, top_row, bottom_row;
};

void PrintTo(const CurveCase& curve, std::ostream* out) {
    *out << curve.name;
}

class CurveFamilyTest : public FamilyFixture,
                        public testing::TestWithParam<std::tuple<CurveCase, char>> {};

TEST_P(CurveFamilyTest, DrawsTheExpectedCurve) {
    const auto& [curve, separator] = GetParam();
    typed_with = separator;
    // An exception would leave the curve unfinished, so the test ends here instead of going on to
    // compare pixels.
    ASSERT_NO_THROW(Build(curve.family, WithSeparator(curve.texts, separator)));
    // The trace has to finish with the pen up, also when the curve runs through to the last
    // column.
    EXPECT_FALSE(plot.tracer.PenDown);
    const PixelSet red = PixelsOf(plot.layer, kRed);
    if (curve.first_column > curve.last_column) {
        EXPECT_TRUE(red.empty());
        return;
    }
    EXPECT_TRUE(red.count(curve.set)) << curve.set.first << "," << curve.set.second;
    EXPECT_FALSE(red.count(curve.unset)) << curve.unset.first << "," << curve.unset.second;
    // Each bound starts outside the plot on the far side, so the first pixel replaces all four.
    // With no red pixels they would stay there and fail the checks below.
    int first_column = 400, last_column = -1, top_row = 400, bottom_row = -1;
    for (const auto& [column, row] : red) {
        first_column = std::min(first_column, column);
        last_column = std::max(last_column, column);
        top_row = std::min(top_row, row);
        bottom_row = std::max(bottom_row, row);
    }
    EXPECT_EQ(first_column, curve.first_column);
    EXPECT_EQ(last_column, curve.last_column);
    EXPECT_EQ(top_row, curve.top_row);
    EXPECT_EQ(bottom_row, curve.bottom_row);
}

// Expected pixels can be worked out by hand from x = (column-200)/20 and row = 200-20y, rounded.
// Sine at column 1 has x = -9.95 and y about 0.50, hence row 190. The parabola x^2 starts at
// column 137, where x = -3.15 gives y = 9.92 and row 2; one column earlier y is 10.24, off the
// plot.
INSTANTIATE_TEST_SUITE_P(
    Curves, CurveFamilyTest,
    testing::Combine(
        testing::Values(
            // from column 1, x = -9.95; column 0 is never a sample
            CurveCase{"Sine", Family::Sine, {"1"}, {1, 190}, {0, 190}, 1, 399, 180, 220},
            CurveCase{"SineHalf", Family::Sine, {"0.5"}, {1, 181}, {0, 181}, 1, 399, 180, 220},
            CurveCase{"Cosine", Family::Cosine, {"1"}, {1, 217}, {0, 217}, 1, 399, 180, 220},
            // starts and stops at row 2, short of the top edge; the last pixel is not set
            CurveCase{"Parabola",
                      Family::Parabola,
                      {"1", "0", "0"},
                      {137, 2},
                      {263, 2},
                      137,
                      263,
                      2,
                      200},
            CurveCase{"ParabolaFractions",
                      Family::Parabola,
                      {"0.5", "0", "-1.5"},
                      {105, 4},
                      {295, 4},
                      105,
                      295,
                      4,
                      230},
            // the left branch stops short of (197, 333); the right one comes in at the top edge
            CurveCase{"Hyperbola", Family::Hyperbola, {"1"}, {202, 0}, {197, 333}, 1, 399, 0, 332},
            CurveCase{"HyperbolaHuge", Family::Hyperbola, {"1e300"}, {}, {}, 1, 0, 0, 0},
            CurveCase{
                "Logarithm", Family::Logarithm, {"1"}, {201, 260}, {200, 260}, 201, 399, 154, 260},
            // leaves through the top short of its last in-range pixel
            CurveCase{"Exponent", Family::Exponent, {"1"}, {1, 200}, {246, 1}, 1, 246, 2, 200},
            CurveCase{
                "ExponentFour", Family::Exponent, {"4"}, {1, 200}, {211, 19}, 1, 211, 20, 200},
            // later samples far beyond the double range are no error
            CurveCase{"ExponentFive", Family::Exponent, {"5"}, {1, 200}, {0, 200}, 1, 209, 11, 200},
            // only the part near x = 0 is in range
            CurveCase{"ExponentSteepDown",
                      Family::Exponent,
                      {"-80"},
                      {200, 180},
                      {199, 180},
                      200,
                      399,
                      180,
                      200}),
        testing::Values('.', ',')),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == ',' ? "Comma" : "Point");
    });

// At most one of error and message is set in a case: error is the text of a thrown ProgramError,
// message the refusal that BuildFamily returns. With both null the build must simply do nothing.
struct StopCase {
    const char* name;
    Family family;
    Texts texts;
    const char* error;    // nullptr: a silent stop
    const char* message;  // the message dialog's text, or nullptr
};

void PrintTo(const StopCase& stop, std::ostream* out) {
    *out << stop.name;
}

class StopTest : public FamilyFixture, public testing::TestWithParam<StopCase> {};

TEST_P(StopTest, StopsBeforeClearingOrDrawing) {
    const StopCase& stop = GetParam();
    // Gives the layer content first, so that a clear would have something to wipe out.
    Mark();
    const std::uint64_t generation = plot.layer.Generation();
    try {
        // Asks for a clear beforehand, so a build that cleared before checking its texts would be
        // caught.
        Build(stop.family, stop.texts, true);
        // Reached only when nothing was thrown, so a case that expects an error fails here.
        EXPECT_EQ(stop.error, nullptr) << "no error raised";
    } catch (const ProgramError& error) {
        // Stops the test if no error was expected, before the texts are compared.
        ASSERT_NE(stop.error, nullptr) << error.what();
        EXPECT_STREQ(error.what(), stop.error);
    }
    // The generation was read after the mark, so an equal value means that the build neither
    // cleared nor drew.
    EXPECT_EQ(plot.layer.Generation(), generation);
    // An error case expects an empty refusal, since a throw leaves the fixture's value untouched.
    EXPECT_EQ(refusal, stop.message ? BuildRefusal(stop.message) : std::nullopt);
}

// The cases also pin the order of checks. For the parabola, "abc" stands before an empty text and
// still gives a silent stop, so emptiness is checked across all texts before the first conversion.
// The logarithm differs: its empty text goes to the conversion and raises an error, and its sign
// is judged only after a successful conversion.
INSTANTIATE_TEST_SUITE_P(
    Stops, StopTest,
    testing::Values(
        StopCase{"EmptyB", Family::Line, {"1", ""}, nullptr, nullptr},
        StopCase{"EmptyBeforeAnyConversion", Family::Parabola, {"abc", "1", ""}, nullptr, nullptr},
        StopCase{"EmptySine", Family::Sine, {""}, nullptr, nullptr},
        StopCase{"NotANumber",
                 Family::Parabola,
                 {"1", "abc", "0"},
                 "'abc' is not a valid floating point value",
                 nullptr},
        StopCase{
            "Blanks", Family::Cosine, {"  "}, "'  ' is not a valid floating point value", nullptr},
        StopCase{"BeyondDouble", Family::Line, {"1E400", "0"}, "Floating point overflow", nullptr},
        StopCase{"LogarithmEmpty",
                 Family::Logarithm,
                 {""},
                 "'' is not a valid floating point value",
                 nullptr},
        StopCase{"LogarithmBeyondDouble",
                 Family::Logarithm,
                 {"1E400"},
                 "Floating point overflow",
                 nullptr},
        StopCase{"LogarithmZero", Family::Logarithm, {"0"}, nullptr, kLogarithmMessage},
        StopCase{"LogarithmNegative", Family::Logarithm, {"-1"}, nullptr, kLogarithmMessage},
        // positive as written, but 0 once stored as a double
        StopCase{"LogarithmVanishing", Family::Logarithm, {"1e-400"}, nullptr, kLogarithmMessage}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FamilyTest, CurvesPileUpUntilAClearBefore) {
    Build(Family::Line, {"0", "0"});
    Build(Family::Line, {"1", "0"}, false, kBlue);
    // The flat line has 400 pixels in row 200; the diagonal crosses it at column 200 and repaints
    // that one pixel.
    EXPECT_EQ(PixelsOf(plot.layer, kRed).size(), 399u);  // the crossing pixel went blue
    EXPECT_EQ(PixelsOf(plot.layer, kBlue), ExpectedLinePixels(0, 400, 400, 0));

    Build(Family::Sine, {"1"}, true, kBlue);
    EXPECT_TRUE(PixelsOf(plot.layer, kRed).empty());
    // The same sample as in the Sine case: column 1 lies at row 190.
    EXPECT_EQ(plot.layer.Pixel(1, 190), kBlue);
    // ClearPlot leaves the pen white, so blue here shows that the curve's colour is set after the
    // clear.
    EXPECT_EQ(plot.layer.PenColour(), kBlue);
}

}  // namespace
