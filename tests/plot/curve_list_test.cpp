/*
 * Checks that the list of curves kept by a plot is enough to reproduce its drawing. Sequences of
 * button presses are run through the build functions, and the layer they leave is compared pixel
 * by pixel with one redrawn from the list, with curves hidden, or with a second plot that follows
 * the list. Further tests look at the list entries themselves, at undo and redo over whole lists,
 * and at the formula text written for a curve. Some builds and formulas depend on the current
 * decimal separator, which the tests set through SeparatorGuard.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "plot/curve_formula.h"
#include "plot/curve_history.h"
#include "plot/families.h"
#include "tests/plot/plot_fixture.h"
#include "tests/support/separator_guard.h"

namespace {

constexpr Rgb kRed = MakeRgb(255, 0, 0);

// One press of a build button, or of the clear button when texts is empty.
struct Press {
    Family family;
    // The coefficients as typed, in the family's order, or a single text for an expression.
    std::vector<std::string> texts;
    bool clear_before = false;
    Rgb colour = kRed;
};

// The family is a filler: Run looks at the empty texts first and never reads it.
Press Clear() {
    return {Family::Line, {}};
}

struct Sequence {
    const char* name;
    std::vector<Press> presses;
};

void PrintTo(const Sequence& s, std::ostream* out) {
    *out << s.name;
}

const Rgb kSteelBlue = MakeRgb(70, 130, 180);

// Each sequence starts on a new plot. Several presses are meant to be refused, such as the
// unclosed "(x+1" or the empty and "abc" coefficients, and a press after them must still work.
// Later curves lie over earlier ones, so the order of the list matters as well as its content; a
// white line over others shows that.
const std::vector<Sequence> kSequences = {
    {"EveryFamily",
     {{Family::Line, {"1", "0"}},
      {Family::Parabola, {"0.5", "0", "-6"}, false, MakeRgb(0, 0, 255)},
      {Family::Hyperbola, {"1"}},
      {Family::Sine, {"3"}},
      {Family::Cosine, {"-2"}},
      {Family::Logarithm, {"2"}},
      {Family::Exponent, {"0.3"}}}},
    {"ClearsBetween",
     {{Family::Line, {"1", "0"}},
      Clear(),
      {Family::Sine, {"1"}},
      {Family::Parabola, {"1", "0", "0"}, true},
      {Family::Line, {"-1", "2"}}}},
    // Values far off the plot, where the mapping saturates.
    {"ExtremeCoefficients",
     {{Family::Line, {"0", "1"}},
      {Family::Exponent, {"5"}},
      {Family::Parabola, {"1e16", "0", "0"}},
      {Family::Line, {"1e17", "0"}},
      {Family::Cosine, {"1"}}}},
    {"FailsAtOnceAfterClearing", {{Family::Sine, {"1"}}, {Family::Exponent, {"-80"}, true}}},
    {"WhiteWipesOut",
     {{Family::Line, {"0", "0"}},
      {Family::Line, {"1", "0"}, false, kWhite},
      {Family::Sine, {"1"}, false, kSteelBlue}}},
    {"Expressions",
     {{Family::Expression, {"x^2/4-3"}},
      {Family::Expression, {"1/x"}, false, MakeRgb(0, 128, 0)},
      {Family::Line, {"1", "0"}},
      {Family::Expression, {"(x+1"}},
      {Family::Expression, {"@x"}, true}}},
    {"RejectedPressesLeaveNoCurve",
     {{Family::Line, {"1", ""}, true},
      {Family::Parabola, {"1", "abc", "0"}, true},
      {Family::Logarithm, {"0"}, true},
      {Family::Hyperbola, {"1"}}}},
};

class RetraceTest : public PlotFixture, public testing::TestWithParam<Sequence> {
  protected:
    // after_each sees the plot after every press.
    void Run(
        const std::vector<Press>& presses, const std::function<void()>& after_each = [] {}) {
        for (const Press& press : presses) {
            // A refused press throws, and the sequence goes on as it would for a user. The
            // callback below still runs for that press, so a follower also sees the state a
            // failure leaves behind.
            try {
                if (press.texts.empty()) {
                    ClearCurves(plot);
                } else if (press.family == Family::Expression) {
                    BuildExpression(plot, press.texts[0], press.clear_before, press.colour);
                } else {
                    BuildFamily(plot, press.family, press.texts, press.clear_before, press.colour);
                }
            } catch (const ProgramError&) {
            }
            after_each();
        }
    }
    // Returns a copy of the pixels, so a later retrace or clear does not change what was saved.
    std::vector<Rgb> Layer() const {
        return {plot.layer.Bits(),
                plot.layer.Bits() + DrawingLayer::kWidth * DrawingLayer::kHeight};
    }
};

TEST_P(RetraceTest, DrawsTheLayerTheBuildsDrew) {
    Run(GetParam().presses);
    const std::vector<Rgb> built = Layer();
    // The saved layer includes whatever refused presses did to it, so the list alone must account
    // for that too.
    Retrace(plot);
    EXPECT_TRUE(Layer() == built);
}

TEST_P(RetraceTest, LeavesHiddenCurvesOut) {
    Run(GetParam().presses);
    std::vector<Curve> visible;
    for (std::size_t i = 0; i < plot.curves.size(); ++i) {
        // Curves at odd positions stay visible and the others are hidden. A list of one curve
        // therefore has nothing visible, and its retrace must equal a cleared layer. Setting the
        // flag touches no pixels; the retrace below applies it.
        plot.curves[i].visible = i % 2 == 1;
        if (plot.curves[i].visible) {
            // Copied after the flag is set, because clearing the plot further down empties the
            // list these come from.
            visible.push_back(plot.curves[i]);
        }
    }
    Retrace(plot);
    const std::vector<Rgb> retraced = Layer();
    // The visible curves alone, drawn one by one on a cleared layer.
    ClearCurves(plot);
    for (const Curve& curve : visible) {
        // A curve that fails while drawing must not keep the following ones from being drawn, just
        // as in the retrace being compared.
        try {
            DrawCurve(plot, curve);
        } catch (const ProgramError&) {
        }
    }
    EXPECT_TRUE(Layer() == retraced);
}

// A finer layer of the window follows the list as it changes: drawn on after a build, retraced
// after any other change, it shows what a retrace of the whole list shows.
TEST_P(RetraceTest, AnotherLayerFollowsTheList) {
    // This plot gets no presses of its own. It is brought up to date from the first plot's list
    // after every press, including clears and refused ones, so it passes through each intermediate
    // state.
    Plot other = MakePlot();
    Run(GetParam().presses, [&] { FollowCurves(other, plot.curves); });
    const std::vector<Rgb> followed(
        other.layer.Bits(), other.layer.Bits() + DrawingLayer::kWidth * DrawingLayer::kHeight);
    // The followed pixels were copied before this, and the reference is a full retrace, not the
    // layer the builds drew.
    Retrace(plot);
    EXPECT_TRUE(Layer() == followed);
    if (!plot.curves.empty()) {
        // Removing the first curve cannot be followed by drawing on, since its pixels must go and
        // those it covered or lay under must be right again. A sequence may end with an empty
        // list, where erasing begin() would be undefined.
        plot.curves.erase(plot.curves.begin());
        Retrace(plot);
        FollowCurves(other, plot.curves);
        const std::vector<Rgb> retraced = Layer();
        EXPECT_TRUE(std::equal(retraced.begin(), retraced.end(), other.layer.Bits()));
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, RetraceTest, testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

class CurveListTest : public PlotFixture, public testing::Test {};

// An entry holds the converted numbers, not the typed texts. Coefficients a family does not take
// stay 0, as in the exponent's {5, 0, 0}.
TEST_F(CurveListTest, KeepsWhatEachBuildConvertedAndTheColourAsDrawn) {
    BuildFamily(plot, Family::Parabola, {"0.5", "-1", "2"}, false, MakeRgb(1, 2, 3));
    BuildFamily(plot, Family::Exponent, {"5"}, false, kRed);
    ASSERT_EQ(plot.curves.size(), 2u);
    EXPECT_EQ(plot.curves[0], (Curve{Family::Parabola, {0.5, -1, 2}, "", MakeRgb(1, 2, 3), true}));
    EXPECT_EQ(plot.curves[1], (Curve{Family::Exponent, {5, 0, 0}, "", kRed, true}));

    BuildExpression(plot, "x^2/4-3", false, kRed);
    EXPECT_EQ(plot.curves.back(), (Curve{Family::Expression, {}, "x^2/4-3", kRed, true}));
    // An expression that cannot be worked out adds nothing.
    EXPECT_THROW(BuildExpression(plot, "y+1", true, kRed), EConvertError);
    // The failing build was asked to clear first, yet the three curves are still listed: a refused
    // expression leaves the list as it was.
    EXPECT_EQ(plot.curves.size(), 3u);
    BuildFamily(plot, Family::Line, {"-0", "1"}, false, kRed);
    // The sign bit is tested because -0.0 == 0.0 holds, so comparing values would not notice a
    // negative zero kept from "-0".
    EXPECT_FALSE(std::signbit(plot.curves.back().coefficients[0]));

    // Clearing first replaces the four curves with this one.
    BuildFamily(plot, Family::Sine, {"1"}, true, kRed);
    EXPECT_EQ(plot.curves.size(), 1u);
    ClearCurves(plot);
    EXPECT_TRUE(plot.curves.empty());
}

// Kept with a point, the curve is the same list entry and the same pixels under either locale,
// also when the locale changes after the build.
TEST_F(CurveListTest, KeepsAnExpressionTheSameUnderEitherSeparator) {
    std::vector<Rgb> drawn;
    {
        // The comma applies to this block alone. The retrace and the formula after it run with the
        // guard gone, which is the change of locale after a build.
        SeparatorGuard comma(',');
        BuildExpression(plot, "0,5x^2-1,5", false, kRed);
        drawn.assign(plot.layer.Bits(),
                     plot.layer.Bits() + plot.layer.Width() * plot.layer.Height());
    }
    ASSERT_EQ(plot.curves.size(), 1u);
    // Typed with commas, stored with points, so the entry does not depend on the separator at the
    // time of the build.
    EXPECT_EQ(plot.curves[0].expression, "0.5x^2-1.5");
    Retrace(plot);
    EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), plot.layer.Bits()));
    EXPECT_EQ(CurveFormula(plot.curves[0]), "y=0.5x^2-1.5");

    // Copied before the clear, to be compared with the list that the same curve typed with points
    // produces.
    const std::vector<Curve> built = plot.curves;
    ClearCurves(plot);
    BuildExpression(plot, "0.5x^2-1.5", false, kRed);
    EXPECT_EQ(plot.curves, built);
    EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), plot.layer.Bits()));
}

Curve Line(double k) {
    return {Family::Line, {k, 0, 0}, "", kRed, true};
}

TEST(CurveHistoryTest, UndoesAndRedoesWholeLists) {
    CurveHistory history;
    std::vector<Curve> curves;
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Undo(curves));
    for (double k : {1.0, 2.0, 3.0}) {
        // Records the list as it is before the push, so three rounds store lists of 0, 1 and 2
        // curves.
        history.Record(curves);
        curves.push_back(Line(k));
    }
    // A clear, then undoing it brings every curve back.
    history.Record(curves);
    curves.clear();
    ASSERT_TRUE(history.Undo(curves));
    EXPECT_EQ(curves, (std::vector<Curve>{Line(1), Line(2), Line(3)}));
    ASSERT_TRUE(history.Undo(curves));
    EXPECT_EQ(curves, (std::vector<Curve>{Line(1), Line(2)}));
    EXPECT_TRUE(history.CanRedo());
    ASSERT_TRUE(history.Redo(curves));
    ASSERT_TRUE(history.Redo(curves));
    // Two redos lead from two curves to three and then to the cleared list, the state before the
    // first undo.
    EXPECT_TRUE(curves.empty());
    EXPECT_FALSE(history.Redo(curves));
    // A new change after undoing drops what could have been redone.
    history.Undo(curves);
    history.Record(curves);
    // Hiding a curve changes an entry in place, without changing the length of the list. Undo must
    // restore the flag, so a recorded step cannot share its curves with the live list.
    curves.back().visible = false;
    EXPECT_FALSE(history.CanRedo());
    history.Undo(curves);
    EXPECT_TRUE(curves.back().visible);
}

TEST(CurveHistoryTest, KeepsAHundredStepsAndDropsTheOldest) {
    CurveHistory history;
    std::vector<Curve> curves;
    for (int i = 0; i < 150; ++i) {
        history.Record(curves);
        curves.push_back(Line(i));
    }
    int undone = 0;
    while (history.Undo(curves)) {
        ++undone;
    }
    EXPECT_EQ(undone, int(CurveHistory::kDepth));
    // Of 150 recorded lists with 0 to 149 curves, the newest 100 remain; the oldest of them has 50
    // curves.
    EXPECT_EQ(curves.size(), 50u);
}

TEST(CurveHistoryTest, KeepsAtLeastOneStepOfAHugeList) {
    CurveHistory history;
    // Half the budget plus one curve: a single list fits, two do not. The latest step is kept even
    // so, which leaves exactly one undo after three records.
    std::vector<Curve> curves(CurveHistory::kCurveBudget / 2 + 1, Line(1));
    history.Record(curves);
    history.Record(curves);
    history.Record(curves);
    curves.clear();
    int undone = 0;
    while (history.Undo(curves)) {
        ++undone;
    }
    EXPECT_EQ(undone, 1);
}

struct FormulaCase {
    const char* name;
    Curve curve;
    const char* comma;  // with ',' as the separator
};

void PrintTo(const FormulaCase& c, std::ostream* out) {
    *out << c.name;
}

Curve Of(Family family, Coefficients c) {
    return {family, c, "", kRed, true};
}

class FormulaTest : public testing::TestWithParam<FormulaCase> {};

// CurveFormula is called without a separator here and takes the current one, hence the guards. The
// first guard sits in its own block so that it has ended before the second one sets the point.
TEST_P(FormulaTest, WritesTheCoefficientsIn) {
    const FormulaCase& c = GetParam();
    {
        SeparatorGuard guard(',');
        EXPECT_EQ(CurveFormula(c.curve), c.comma);
    }
    SeparatorGuard guard('.');
    std::string dot = c.comma;
    std::replace(dot.begin(), dot.end(), ',', '.');
    EXPECT_EQ(CurveFormula(c.curve), dot);
}

INSTANTIATE_TEST_SUITE_P(
    Families, FormulaTest,
    testing::Values(
        FormulaCase{"Line", Of(Family::Line, {2, 1, 0}), "y=2x+1"},
        FormulaCase{"LineNegativeIntercept", Of(Family::Line, {2, -1, 0}), "y=2x-1"},
        FormulaCase{"LineSlopeOne", Of(Family::Line, {1, 0, 0}), "y=x"},
        FormulaCase{"LineSlopeMinusOne", Of(Family::Line, {-1, 0.5, 0}), "y=-x+0,5"},
        FormulaCase{"LineFlat", Of(Family::Line, {0, -3, 0}), "y=-3"},
        FormulaCase{"LineZero", Of(Family::Line, {-0.0, 0, 0}), "y=0"},
        FormulaCase{"LineTiny", Of(Family::Line, {1e-5, 0, 0}), "y=1E-5x"},
        FormulaCase{"Parabola", Of(Family::Parabola, {0.5, 0, -6}), "y=0,5x²-6"},
        FormulaCase{"ParabolaFull", Of(Family::Parabola, {-1, -2.5, 1}), "y=-x²-2,5x+1"},
        FormulaCase{"ParabolaNoSquare", Of(Family::Parabola, {0, 1, 0}), "y=x"},
        FormulaCase{"Hyperbola", Of(Family::Hyperbola, {-2, 0, 0}), "y=-2/x"},
        FormulaCase{"HyperbolaOne", Of(Family::Hyperbola, {1, 0, 0}), "y=1/x"},
        FormulaCase{"Sine", Of(Family::Sine, {3, 0, 0}), "y=sin(3x)"},
        FormulaCase{"SineOne", Of(Family::Sine, {1, 0, 0}), "y=sin(x)"},
        FormulaCase{"CosineNegative", Of(Family::Cosine, {-1, 0, 0}), "y=cos(-x)"},
        FormulaCase{"CosineZero", Of(Family::Cosine, {0, 0, 0}), "y=cos(0)"},
        FormulaCase{"Logarithm", Of(Family::Logarithm, {2, 0, 0}), "y=ln(2x)"},
        FormulaCase{"Exponent", Of(Family::Exponent, {-0.25, 0, 0}), "y=exp(-0,25x)"},
        FormulaCase{"Expression", Curve{Family::Expression, {}, "x^2/4-3", kRed, true},
                    "y=x^2/4-3"},
        FormulaCase{"ExpressionWithFractions",
                    Curve{Family::Expression, {}, "0.5x^2+1.25", kRed, true}, "y=0,5x^2+1,25"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
