// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/written_value.h"

#include <gtest/gtest.h>

#include "study/exact_number.h"

namespace {

// Checks how exact values are written in school notation. Each case holds a value already made by
// one of the writers, and the suite compares its ValueText with the expected text. A separate test
// covers equations and end texts, and a second suite hands RootPairEquation its numbers as strings
// and expects both roots of a pair in one text.
struct WrittenCase {
    WrittenValue value;
    const char* text;  // as ValueText writes it
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WrittenCase; without it a failing case would print as raw bytes.
void PrintTo(const WrittenCase& c, std::ostream* out) {
    *out << c.text;
}

class WrittenValueTest : public testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenValueTest, InSchoolNotation) {
    EXPECT_EQ(ValueText(GetParam().value), GetParam().text);
}

// The value is rational + coefficient * √radicand: "1/2", "1", 3 is 1/2 + √3, expected over one
// denominator as (1 + 2√3)/2. Strings keep the fractions exact.
Surd MakeSurd(const char* rational, const char* coefficient, int radicand) {
    return {mpq_class(rational), mpq_class(coefficient), radicand};
}

INSTANTIATE_TEST_SUITE_P(
    Values, WrittenValueTest,
    testing::Values(
        WrittenCase{WriteRational(mpq_class(3, 2), '.'), "1.5"},
        WrittenCase{WriteRational(mpq_class(3, 2), ','), "1,5"},
        WrittenCase{WriteRational(mpq_class(-7, 3), ','), "-7/3 (≈ -2,333)"},
        WrittenCase{WriteRational(mpq_class("100000000000000000000"), '.'), "1E20"},
        WrittenCase{WriteRational(mpq_class("123456789012345678"), '.'), "123456789012345678"},
        WrittenCase{WriteRational(mpq_class("1000000000000000/123456789012345"), '.'), "≈ 8.100"},
        WrittenCase{WriteSurd(MakeSurd("1", "1", 2), '.'), "1 + √2 (≈ 2.414)"},
        WrittenCase{WriteSurd(MakeSurd("0", "-1/2", 2), '.'), "-√2/2 (≈ -0.707)"},
        WrittenCase{WriteSurd(MakeSurd("0", "2", 3), '.'), "2√3 (≈ 3.464)"},
        WrittenCase{WriteSurd(MakeSurd("-3/4", "-1/4", 17), '.'), "(-3 - √17)/4 (≈ -1.781)"},
        WrittenCase{WriteSurd(MakeSurd("1/2", "1", 3), '.'), "(1 + 2√3)/2 (≈ 2.232)"},
        WrittenCase{WritePiMultiple(mpq_class(1), '.'), "π (≈ 3.142)"},
        WrittenCase{WritePiMultiple(mpq_class(-1, 4), '.'), "-π/4 (≈ -0.785)"},
        WrittenCase{WritePiMultiple(mpq_class(2, 3), '.'), "2π/3 (≈ 2.094)"},
        WrittenCase{WritePiMultiple(mpq_class(0), '.'), "0"},
        WrittenCase{WritePiFamily(mpq_class(0), mpq_class(1, 2), '.'), "πn/2"},
        WrittenCase{WritePiFamily(mpq_class(-1, 4), mpq_class(2, 3), '.'), "-π/4 + 2πn/3"},
        WrittenCase{WritePiFamily(mpq_class(1, 4), mpq_class("8100000000000000/1"), '.'),
                    "π/4 + 8100000000000000πn"},
        WrittenCase{WritePiFamily(mpq_class(1, 4), mpq_class("81000000000000000000000000/1"), '.'),
                    "≈ 0.785 + 2.54469004940773E26n"}));

TEST(WrittenValueTest, EquationsAndEnds) {
    const WrittenValue third = WriteRational(mpq_class(1, 3), '.');
    EXPECT_EQ(Equation("x", third), "x = 1/3 (≈ 0.333)");
    EXPECT_EQ(EndText(third), "1/3");
    // The quotient lies just over 8.1, so only the "≈" tells the reader that 8.100 is rounded.
    const WrittenValue unreadable =
        WriteRational(mpq_class("1000000000000000/123456789012345"), '.');
    EXPECT_EQ(Equation("x", unreadable), "x ≈ 8.100");
    // An exact value's end text drops the bracketed approximation, but here the approximation is
    // all there is, so it stays with its sign.
    EXPECT_EQ(EndText(unreadable), "≈ 8.100");
}

struct PairCase {
    const char* centre;
    const char* offset;
    // A string like the others: the last case has 21 digits, more than a 64-bit integer holds.
    const char* radicand;
    const char* text;
};

void PrintTo(const PairCase& c, std::ostream* out) {
    *out << c.text;
}

class RootPairTest : public testing::TestWithParam<PairCase> {};

TEST_P(RootPairTest, WritesBothRootsAtOnce) {
    const PairCase& c = GetParam();
    EXPECT_EQ(
        RootPairEquation("x", mpq_class(c.centre), mpq_class(c.offset), mpz_class(c.radicand), '.'),
        c.text);
}

// The roots are centre ± offset * √radicand, the smaller first: -3/4 ± 4.123/4 gives -1.781 and
// 0.281. With a zero centre the two differ only in sign, so one "±" serves the approximation too.
INSTANTIATE_TEST_SUITE_P(Pairs, RootPairTest,
                         testing::Values(PairCase{"1", "1", "2", "x = 1 ± √2 (≈ -0.414; 2.414)"},
                                         PairCase{"0", "2", "3", "x = ±2√3 (≈ ±3.464)"},
                                         PairCase{"0", "1/2", "2", "x = ±√2/2 (≈ ±0.707)"},
                                         PairCase{"-3/4", "1/4", "17",
                                                  "x = (-3 ± √17)/4 (≈ -1.781; 0.281)"},
                                         // (-1 ± √123456789012345678901)/2 is too long to read.
                                         PairCase{"-1/2", "1/2", "123456789012345678901",
                                                  "x ≈ -5555555531.056; x ≈ 5555555530.056"}));

}  // namespace
