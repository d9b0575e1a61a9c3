// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve_fault.h"

#include <gtest/gtest.h>

#include "tests/support/family_curve.h"

#include <optional>
#include <string>
#include <vector>

#include "plot/expression_curve.h"
#include "tests/plot/plot_fixture.h"

namespace {

struct FaultCase {
    const char* name;
    Curve curve;
    char separator;
    std::vector<std::string> said;  // the notice, then the error; none for a curve that draws
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    const std::string& text = c.curve.source.expression;
    *out << '"' << (text.size() > 40 ? text.substr(0, 20) + "…" : text) << "\" under '"
         << c.separator << '\'';
}

// Unpaired brackets and a text too long to sample at once.
const std::string kTooLong = [] {
    std::string text = "(x";
    for (int i = 0; i < 1000; ++i) {
        text += "+x";
    }
    return text;
}();

class CurveFaultTest : public PlotFixture, public testing::TestWithParam<FaultCase> {};

TEST_P(CurveFaultTest, SaidInTheBuildsWords) {
    const FaultCase& c = GetParam();
    std::vector<std::string> said;
    if (const std::optional<CurveFault> fault = FindCurveFault(plot.frame, c.curve, c.separator)) {
        if (!fault->notice.empty()) {
            said.push_back("message: " + fault->notice);
        }
        if (!fault->error.empty()) {
            said.push_back("error: " + fault->error);
        }
    }
    EXPECT_EQ(said, c.said);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurveFaultTest,
    testing::Values(
        FaultCase{"Brackets", TypedCurve("(x+1"), '.', {"message: Неверное количество скобок."}},
        FaultCase{"ClosedFirst", TypedCurve(")x("), ',', {"message: Неверное количество скобок."}},
        FaultCase{
            "Letter", TypedCurve("y+1"), '.', {"error: '' is not a valid floating point value"}},
        // The message names the text as the user types it.
        FaultCase{"NamedWithTheUsersSeparator",
                  TypedCurve("0.5y"),
                  ',',
                  {"error: '0,5y' is not a valid floating point value"}},
        FaultCase{"TooLong",
                  TypedCurve(kTooLong),
                  '.',
                  {std::string("error: ") + ExpressionCurve::kTooLongMessage}},
        FaultCase{"Draws", TypedCurve("0.5x^2-3"), ',', {}},
        // Gaps, even nothing on the plot, are a drawing; only a text that works out nowhere is not.
        FaultCase{"DrawsInPart", TypedCurve("@x"), '.', {}},
        FaultCase{"OffThePlot", TypedCurve("x+100"), '.', {}},
        FaultCase{"FailsEverywhereButConverts", TypedCurve("1/0"), '.', {}},
        FaultCase{"Family", Curve{{Family::Logarithm, {2, 0, 0}, ""}, {kWhite, true}}, '.', {}},
        FaultCase{"Parameters", TypedCurve("a*(x-b)^2+c"), '.', {}},
        // Their values put in, as the sampling works the text out.
        FaultCase{"ParametersNamedWithTheirValues",
                  Curve{{Family::Expression, {}, "a#", {0.5, 0, 0, 1}}, {kWhite, true}},
                  ',',
                  {"error: '0,5#' is not a valid floating point value"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
