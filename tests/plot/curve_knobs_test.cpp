// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve_knobs.h"

#include <gtest/gtest.h>

#include "tests/support/family_curve.h"

#include <string>
#include <vector>

namespace {

// Checks the knobs of a curve, the letters whose values can be turned, for families and typed
// functions alike. KnobsOf lists them, and a knob from that list is then handed to SetKnob,
// KnobValue or KnobRefusal, so the tests that pick one by index rely on the order the letters test
// pins down. The rest covers adding a step to a value and the sweep that moves a value back and
// forth over time.
std::string Letters(const Curve& curve) {
    std::string letters;
    for (const Knob& knob : KnobsOf(curve)) {
        letters += knob.letter;
    }
    return letters;
}

TEST(CurveKnobs, LettersOfEachKindOfCurve) {
    Curve curve;
    const std::vector<std::pair<Family, std::string>> families = {
        {Family::Line, "kb"},    {Family::Parabola, "abc"}, {Family::Hyperbola, "k"},
        {Family::Sine, "k"},     {Family::Cosine, "k"},     {Family::Logarithm, "k"},
        {Family::Exponent, "k"},
    };
    for (const auto& [family, letters] : families) {
        curve.source.family = family;
        EXPECT_EQ(Letters(curve), letters);
    }
    // The order is not that of the text, where k comes first, and x is the variable, so it gets no
    // knob.
    EXPECT_EQ(Letters(TypedCurve("k/(x-b)")), "bk");
    EXPECT_EQ(Letters(TypedCurve("2*x^2-1")), "");
}

TEST(CurveKnobs, TurnsTheCoefficientOrTheParameter) {
    Curve parabola;
    parabola.source.family = Family::Parabola;
    // Index 2 is c, as a parabola's letters come in the order "abc".
    const Knob c = KnobsOf(parabola)[2];
    SetKnob(parabola, c, -3.5);
    EXPECT_EQ(parabola.source.coefficients[2], -3.5);
    EXPECT_EQ(KnobValue(parabola, c), -3.5);

    Curve typed = TypedCurve("a*(x-b)^2+c");
    const Knob b = KnobsOf(typed)[1];
    SetKnob(typed, b, 2);
    EXPECT_EQ(KnobValue(typed, b), 2);
    // A typed curve's knob writes to its parameters, so the coefficients must stay untouched.
    EXPECT_EQ(typed.source.coefficients, Coefficients{});
}

// Only a logarithm's k must stay above 0, a value that rounds to 0 too; a typed function's k is
// any number.
TEST(CurveKnobs, OnlyALogarithmsKRefusesZeroAndBelow) {
    Curve logarithm;
    logarithm.source.family = Family::Logarithm;
    const Knob k = KnobsOf(logarithm)[0];
    // -0.0 compares equal to 0, so a test for values below 0 alone would let it through. On the
    // other side 1e-300 is accepted, so there is no tolerance around 0.
    for (const double value : {0.0, -0.0, -1.0, -1e-300}) {
        EXPECT_EQ(KnobRefusal(k, value), "Коэффициент k должен быть положительным") << value;
    }
    for (const double value : {1e-300, 0.1, 1e308}) {
        EXPECT_EQ(KnobRefusal(k, value), std::nullopt) << value;
    }
    Curve hyperbola;
    hyperbola.source.family = Family::Hyperbola;
    EXPECT_EQ(KnobRefusal(KnobsOf(hyperbola)[0], 0), std::nullopt);
    EXPECT_EQ(KnobRefusal(KnobsOf(TypedCurve("ln(k*x)"))[0], -1), std::nullopt);
}

TEST(CurveKnobs, MostKnobsOfTheList) {
    Curve line;
    line.source.family = Family::Line;
    Curve sine;
    sine.source.family = Family::Sine;
    EXPECT_EQ(MostKnobs({}), 0U);
    EXPECT_EQ(MostKnobs({TypedCurve("2*x")}), 0U);
    // The result is the largest count for one curve, not a sum: 1, 2 and 1 give 2.
    EXPECT_EQ(MostKnobs({sine, line, sine}), 2U);
    EXPECT_EQ(MostKnobs({line, TypedCurve("a*x^3+b*x^2+c*x+k"), TypedCurve("a*x")}), 4U);
}

// Compared exactly on purpose: plain double addition gives 0.30000000000000004 for 0.1 + 0.2. The
// last case makes sure the cleaning does not overflow on huge values.
TEST(CurveKnobs, TurnedLeavesNoBinaryNoise) {
    EXPECT_EQ(Turned(0.1, 0.2), 0.3);
    EXPECT_EQ(Turned(1, -0.9), 0.1);
    EXPECT_EQ(Turned(2.5, 0.01), 2.51);
    EXPECT_EQ(Turned(1e300, 1e300), 2e300);
}

struct Sweep {
    double start;
    double seconds;
    double value;
};

class SweptValueTest : public testing::TestWithParam<Sweep> {};

// From -10 to 10 in 5 seconds each way, up first.
TEST_P(SweptValueTest, UpThenDownAndAgain) {
    // A range of 20 in 5 seconds is 4 per second. From 1 the top is reached after 2.25 s; at 3 s
    // the value has come down for 0.75 s, to 7; after 10 s it is back at 1. A start outside the
    // range is first brought to the nearer end, so 25 begins at 10 and is at 6 a second later.
    EXPECT_DOUBLE_EQ(SweptValue(GetParam().start, -10, 10, GetParam().seconds), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(CurveKnobs, SweptValueTest,
                         testing::Values(Sweep{1, 0, 1}, Sweep{1, 1, 5}, Sweep{1, 2.25, 10},
                                         Sweep{1, 3, 7}, Sweep{1, 7.25, -10}, Sweep{1, 10, 1},
                                         Sweep{0, 0.01, 0.04}, Sweep{25, 0, 10}, Sweep{25, 1, 6},
                                         Sweep{-25, 2.5, 0}));

TEST(CurveKnobs, SweepOfNoRangeStays) {
    // Both ends are 2, so there is no distance to travel, and the start of 3 is still pulled into
    // the range.
    EXPECT_EQ(SweptValue(3, 2, 2, 7), 2);
}

}  // namespace
