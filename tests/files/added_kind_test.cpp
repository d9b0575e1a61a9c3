// SPDX-License-Identifier: GPL-3.0-or-later
// A kind of curve added as one row of the kinds table, the constant y = c: drawn, heard, met and
// studied numerically, described, given its knob and formula, written to a graphs file and read
// back, with no code of its own anywhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "calc/number_text.h"
#include "files/graphs_file.h"
#include "plot/curve_formula.h"
#include "plot/curve_kinds.h"
#include "plot/curve_knobs.h"
#include "plot/families.h"
#include "sound/heard_curve.h"
#include "study/expression_study.h"
#include "study/numeric_intersections.h"
#include "study/plot_description.h"
#include "study/properties.h"
#include "study/study.h"

namespace {

// Registers one more row in the table of curve kinds and then sends curves of that kind through
// drawing, sound, intersections, study, description, knobs and the graphs file. The row is added
// once for the whole suite and is not taken out afterwards, so it is shared state that the tests
// rely on and do not change. Each test builds its curves with Constant and compares the outcome
// with what y = c must give. The family's number is one past Family::Relation, and it ties the
// curves to the row.
constexpr Family kConstant = Family(int(Family::Relation) + 1);
constexpr Rgb kRed = MakeRgb(255, 0, 0);

Extended ConstantAt(const Coefficients& c, double) {
    return c[0];
}

// Gives just the right-hand side, "0,5" for c = 0.5; the tests expect "y=" to be put in front by
// the caller.
std::string ConstantFormula(const Coefficients& c, char separator) {
    return NumberToText(c[0], separator);
}

class AddedKindTest : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite; in a per-test SetUp the same row would be
    // added again for each test.
    static void SetUpTestSuite() {
        // "constant" is the name the file uses, and "c" is at once the coefficient's key in the
        // file and its knob's letter. It stands for coefficient 0, the one that ConstantAt and
        // ConstantFormula read.
        AddCurveKind({kConstant, "constant", "c", false, ConstantAt, nullptr, ConstantFormula,
                      false, false, 0, "Постоянная"});
    }

    static Curve Constant(double c) {
        Curve curve;
        curve.source.family = kConstant;
        // The two places the kind does not use are 0, so that a curve read back from a file
        // compares equal to this one.
        curve.source.coefficients = {c, 0, 0};
        curve.style.colour = kRed;
        return curve;
    }
};

TEST_F(AddedKindTest, IsDrawnAlongItsHeight) {
    Plot plot = MakePlot();
    DrawCurve(plot, Constant(2));
    const int row = int(PixelRow(plot.frame, 2));
    // Near the left edge, in the middle and near the right edge, so that a line drawn over part of
    // the width fails.
    for (const int column : {5, 200, 395}) {
        EXPECT_EQ(plot.layer.Pixel(column, row), kRed) << column;
    }
    // Had the coefficient been lost, the line would lie here, at height 0.
    EXPECT_EQ(plot.layer.Pixel(200, int(PixelRow(plot.frame, 0))), kWhite);
}

TEST_F(AddedKindTest, IsHeardAtItsHeightAndNeverCrossesTheAxis) {
    const HeardCurve heard = HearCurve(Constant(-3));
    EXPECT_TRUE(std::all_of(heard.heights.begin(), heard.heights.end(),
                            [](const auto& height) { return height == -3.0; }));
    EXPECT_TRUE(
        std::all_of(heard.joined.begin(), heard.joined.end(), [](bool joined) { return joined; }));
    EXPECT_TRUE(heard.zeros.empty());
}

TEST_F(AddedKindTest, MeetsALineNumerically) {
    Curve line;
    line.source.family = Family::Line;
    // This is y = x + 0.5, which reaches 2 at x = 1.5.
    line.source.coefficients = {1, 0.5, 0};
    const std::vector<MeetingPoint> points =
        NumericIntersections(SampledCurve(Constant(2)), SampledCurve(line));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].x, 1.5, kIntersectionPrecision);
    EXPECT_NEAR(points[0].y, 2, kIntersectionPrecision);
}

// Without an exact study of its own, it is studied as a typed function is.
TEST_F(AddedKindTest, IsStudiedNumericallyOnThePlotsSegment) {
    const Study study = StudyCurve(Constant(-1.5), ',');
    EXPECT_FALSE(study.exact);
    EXPECT_EQ(study.note, kApproximateNote);
    // Pairs a field of Properties with its expected text, so one loop can check them. The commas
    // in the numbers come from the ',' passed to StudyCurve.
    const std::vector<std::pair<std::string Properties::*, std::string>> expected = {
        {&Properties::domain, "x ∈ [-10; 10]"},
        {&Properties::range, "y = -1,5"},
        {&Properties::periodicity, kAnyPeriod},
        {&Properties::zeros, kNone},
        {&Properties::y_intercept, "(0; -1,5)"},
        {&Properties::sign, "y < 0 при x ∈ [-10; 10]"},
        {&Properties::monotonicity, "постоянна на [-10; 10]"},
        {&Properties::extrema, kNone},
        {&Properties::asymptotes, kNone},
    };
    for (const auto& [property, value] : expected) {
        EXPECT_EQ(PropertyValue(study, property), value) << value;
    }
}

TEST_F(AddedKindTest, IsDescribedByTheNameInItsRow) {
    EXPECT_EQ(CurveSentence(Constant(-1.5), ','),
              "Постоянная y=-1,5, на отрезке [-10; 10] приближённо, нулей нет.");
    // With c = 0 the whole segment consists of zeros, so they are given as an interval and not as
    // a list of points.
    EXPECT_EQ(CurveSentence(Constant(0), ','),
              "Постоянная y=0, на отрезке [-10; 10] приближённо, нули x ∈ [-10; 10].");
}

TEST_F(AddedKindTest, HasTheKnobAndFormulaOfItsRow) {
    Curve curve = Constant(0.5);
    EXPECT_EQ(CurveFormula(curve, ','), "y=0,5");
    const std::vector<Knob> knobs = KnobsOf(curve);
    ASSERT_EQ(knobs.size(), 1u);
    EXPECT_EQ(knobs[0].letter, 'c');
    // Changes the curve itself through its knob, which the formula on the next line must show: 0.5
    // has become 4.
    SetKnob(curve, knobs[0], 4);
    EXPECT_EQ(CurveFormula(curve, ','), "y=4");
}

TEST_F(AddedKindTest, IsWrittenAndReadBack) {
    const std::vector<Curve> curves = {Constant(0.25)};
    const QByteArray text = FormatGraphs(curves);
    // Both the family's name and the key "c" must come from the row.
    EXPECT_TRUE(text.contains("\"family\": \"constant\", \"c\": 0.25")) << text.toStdString();
    const GraphsReading reading = ParseGraphs(text);
    EXPECT_TRUE(reading.message.isEmpty()) << reading.message.toStdString();
    EXPECT_EQ(reading.curves, curves);
}

TEST_F(AddedKindTest, AFileWithoutItsCoefficientIsRefused) {
    const GraphsReading reading = ParseGraphs(
        R"({"format": "krivella", "version": 1, "curves": [{"family": "constant", "colour": "#ff0000"}]})");
    EXPECT_TRUE(reading.curves.empty());
    // The message has to name the missing key, which the reader can know just from the row's
    // letters.
    EXPECT_TRUE(reading.message.contains(QStringLiteral("«c»"))) << reading.message.toStdString();
}

}  // namespace
