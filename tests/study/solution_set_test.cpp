// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "expr/calculator_reading.h"
#include "study/relation.h"
#include "study/solution_set.h"

namespace {

// Checks relations all the way from their text to the written answer, and the cutting and refusing
// of texts before any solving. ReadRelation cuts a text at its sign and reads both sides with the
// reader it is given; SolveRelation then puts in the parameters, and SolutionText writes the set.
// Answer reads sides as calculator text, where @ is the square root, while SchoolAnswer takes
// school notation such as tg x, |x| and log_2 x. Answers are compared as whole strings, so
// brackets and the order of the pieces count.
FunctionTree ReadSide(const std::string& text) {
    return ReadCalculatorText(text, '.');
}

// Parameters come in at the solving and not at the reading, so one text can have different
// answers.
std::string Answer(const std::string& text, const ParameterValues& parameters) {
    return SolutionText(SolveRelation(ReadRelation(text, ReadSide), parameters), '.');
}

// A relation and its whole answer. Both SolutionSetTest and SchoolSolutionTest take these cases,
// so the class a suite names decides which reader its texts go through.
struct SolvedCase {
    const char* relation;
    const char* answer;
};

void PrintTo(const SolvedCase& c, std::ostream* out) {
    *out << c.relation;
}

class SolutionSetTest : public testing::TestWithParam<SolvedCase> {};

TEST_P(SolutionSetTest, AnswersAsWorkedOutByHand) {
    EXPECT_EQ(Answer(GetParam().relation, kDefaultParameterValues), GetParam().answer);
}

// Each answer worked out by hand: the zeros and the points outside the domain, the sign between.
INSTANTIATE_TEST_SUITE_P(
    Linear, SolutionSetTest,
    testing::Values(SolvedCase{"2x-4>0", "x ∈ (2; +∞)"}, SolvedCase{"3x+6<=0", "x ∈ (-∞; -2]"},
                    SolvedCase{"x+1=2x-3", "x = 4"}, SolvedCase{"-x+5>=2", "x ∈ (-∞; 3]"},
                    SolvedCase{"2x+1≠3", "x ∈ (-∞; 1) ∪ (1; +∞)"},
                    SolvedCase{"x+1=x+2", "решений нет"},
                    SolvedCase{"2(x+1)=2x+2", "x — любое число"},
                    SolvedCase{"x+1>x", "x — любое число"}, SolvedCase{"x<x", "решений нет"},
                    SolvedCase{"x>1000", "x ∈ (1000; +∞)"},
                    SolvedCase{"x ≥ -250.5", "x ∈ [-250.5; +∞)"}));

// x² - 2x + 1 is (x - 1)², which is 0 at 1 and positive elsewhere: > leaves out the point 1, <=
// leaves that point alone, and < leaves nothing. Fractional ends stay exact, as -2/3, while the
// roots of x² = 2 are written rounded with ≈.
INSTANTIATE_TEST_SUITE_P(
    Quadratic, SolutionSetTest,
    testing::Values(SolvedCase{"x^2-4>0", "x ∈ (-∞; -2) ∪ (2; +∞)"},
                    SolvedCase{"x^2-4<=0", "x ∈ [-2; 2]"}, SolvedCase{"x^2=x+2", "x = -1; x = 2"},
                    SolvedCase{"x^2-2x+1>0", "x ∈ (-∞; 1) ∪ (1; +∞)"},
                    SolvedCase{"x^2-2x+1<=0", "x = 1"}, SolvedCase{"x^2-2x+1<0", "решений нет"},
                    SolvedCase{"x^2+1>0", "x — любое число"}, SolvedCase{"x^2+1=0", "решений нет"},
                    SolvedCase{"x^2-5x+6>=0", "x ∈ (-∞; 2] ∪ [3; +∞)"},
                    SolvedCase{"3x^2-x-2<0", "x ∈ (-2/3; 1)"},
                    SolvedCase{"x^2-2>0", "x ∈ (-∞; ≈ -1.414) ∪ (≈ 1.414; +∞)"},
                    SolvedCase{"x^2=0", "x = 0"}, SolvedCase{"x^2≥0", "x — любое число"},
                    SolvedCase{"(x-1/3)^2>0", "x ∈ (-∞; 1/3) ∪ (1/3; +∞)"},
                    SolvedCase{"x^2 < 2x+3", "x ∈ (-1; 3)"}));

// x³ ≥ x² is x²(x - 1) ≥ 0. At 0 the left side touches zero without changing sign, so 0 is a lone
// point, written in braces before [1; +∞).
INSTANTIATE_TEST_SUITE_P(Polynomial, SolutionSetTest,
                         testing::Values(SolvedCase{"x^3-x>0", "x ∈ (-1; 0) ∪ (1; +∞)"},
                                         SolvedCase{"x^3>=x^2", "x ∈ {0} ∪ [1; +∞)"},
                                         SolvedCase{"x^4-5x^2+4<0", "x ∈ (-2; -1) ∪ (1; 2)"},
                                         SolvedCase{"x^3=8", "x = 2"}));

// The method of intervals: double roots, points outside the domain, quotients.
INSTANTIATE_TEST_SUITE_P(Rational, SolutionSetTest,
                         testing::Values(SolvedCase{"(x-1)/(x+2)>=0", "x ∈ (-∞; -2) ∪ [1; +∞)"},
                                         SolvedCase{"(x-1)/(x+2)<0", "x ∈ (-2; 1)"},
                                         SolvedCase{"1/x>0", "x ∈ (0; +∞)"},
                                         SolvedCase{"1/x<=1", "x ∈ (-∞; 0) ∪ [1; +∞)"},
                                         SolvedCase{"(x-1)^2/(x-3)<=0", "x ∈ (-∞; 3)"},
                                         SolvedCase{"(x-1)^2/(x-3)<0", "x ∈ (-∞; 1) ∪ (1; 3)"},
                                         SolvedCase{"x/(x^2-1)>=0", "x ∈ (-1; 0] ∪ (1; +∞)"},
                                         SolvedCase{"1/(x-1)^2>0", "x ∈ (-∞; 1) ∪ (1; +∞)"},
                                         SolvedCase{"(x+3)/(x-1)=0", "x = -3"},
                                         SolvedCase{"x/x=1", "x ∈ (-∞; 0) ∪ (0; +∞)"},
                                         SolvedCase{"1/(3x-1)>0", "x ∈ (1/3; +∞)"},
                                         SolvedCase{"1/(x-1/3)^2>9", "x ∈ (0; 1/3) ∪ (1/3; 2/3)"},
                                         SolvedCase{"1/x=0", "решений нет"}));

// Square roots: the domain cuts the answer.
INSTANTIATE_TEST_SUITE_P(
    Roots, SolutionSetTest,
    testing::Values(SolvedCase{"@x<2", "x ∈ [0; 4)"}, SolvedCase{"@x>=0", "x ∈ [0; +∞)"},
                    SolvedCase{"@(x-1)=x-3", "x = 5"}, SolvedCase{"@(x+2)>x", "x ∈ [-2; 2)"},
                    SolvedCase{"1/@x>1", "x ∈ (0; 1)"}, SolvedCase{"@(4-x^2)>=0", "x ∈ [-2; 2]"},
                    SolvedCase{"@(x^2-1)<0", "решений нет"}, SolvedCase{"@(-x^2)=0", "x = 0"},
                    SolvedCase{"@(x-2)+@(2-x)>=0", "x = 2"}));

// With a base below 1 the power falls, so the sign turns: (1/2)^x ≥ 4 gives x ≤ -2. A power of 2
// comes near 0 but is never 0, so even 2^x <= 0 has no solutions.
INSTANTIATE_TEST_SUITE_P(Exponential, SolutionSetTest,
                         testing::Values(SolvedCase{"2^x>8", "x ∈ (3; +∞)"},
                                         SolvedCase{"2^x=1/2", "x = -1"},
                                         SolvedCase{"(1/2)^x>=4", "x ∈ (-∞; -2]"},
                                         SolvedCase{"2^x<=0", "решений нет"},
                                         SolvedCase{"3^x>-1", "x — любое число"}));

TEST(SolutionSetTest, FollowsTheParameters) {
    EXPECT_EQ(Answer("a*x>2", {1, 0, 0, 1}), "x ∈ (2; +∞)");
    // Dividing by a negative a turns the sign: -4x > 2 gives x < -0.5.
    EXPECT_EQ(Answer("a*x>2", {-4, 0, 0, 1}), "x ∈ (-∞; -0.5)");
    EXPECT_EQ(Answer("x^2<c", {1, 0, 9, 1}), "x ∈ (-3; 3)");
    // c is the third value; at -1 no square is below it, where 9 above gave the interval between
    // -3 and 3.
    EXPECT_EQ(Answer("x^2<c", {1, 0, -1, 1}), "решений нет");
}

// The parts expected after the cut, which may differ from the text's order. A lone y on the right
// is brought to the left and the sign turned with it: "2x + 1 >= y" becomes y, LessEqual, "2x +
// 1", with in_y set.
struct CutCase {
    const char* text;
    const char* left;
    const char* right;
    RelationSign sign;
    bool in_y;
};

void PrintTo(const CutCase& c, std::ostream* out) {
    *out << c.text;
}

class CutRelationTest : public testing::TestWithParam<CutCase> {};

TEST_P(CutRelationTest, CutsAtTheOneSign) {
    const std::optional<RelationText> cut = CutRelation(GetParam().text);
    // The fields below are read through cut, so the test must stop here if there was no cut.
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->left, GetParam().left);
    EXPECT_EQ(cut->right, GetParam().right);
    EXPECT_EQ(cut->sign, GetParam().sign);
    EXPECT_EQ(cut->in_y, GetParam().in_y);
}

// A sign of two characters is taken whole: cutting "x<=2" at < would leave "=2" on the right. <=
// and ≤ give the same sign, as do != and ≠, and the spaces around a side are dropped.
INSTANTIATE_TEST_SUITE_P(
    Signs, CutRelationTest,
    testing::Values(CutCase{"x^2 - 4 > 0", "x^2 - 4", "0", RelationSign::Greater, false},
                    CutCase{"x<=2", "x", "2", RelationSign::LessEqual, false},
                    CutCase{"x ≤ 2", "x", "2", RelationSign::LessEqual, false},
                    CutCase{"x>=2", "x", "2", RelationSign::GreaterEqual, false},
                    CutCase{"x≥2", "x", "2", RelationSign::GreaterEqual, false},
                    CutCase{"x≠2", "x", "2", RelationSign::NotEqual, false},
                    CutCase{"x!=2", "x", "2", RelationSign::NotEqual, false},
                    CutCase{"x=2", "x", "2", RelationSign::Equal, false},
                    CutCase{"y > x^2", "y", "x^2", RelationSign::Greater, true},
                    CutCase{"2x + 1 >= y", "y", "2x + 1", RelationSign::LessEqual, true}));

struct WrongCase {
    const char* text;
    const char* message;
};

void PrintTo(const WrongCase& c, std::ostream* out) {
    *out << c.text;
}

class WrongRelationTest : public testing::TestWithParam<WrongCase> {};

// Each text is tried both ways: RelationError returns the message, while ReadRelation throws.
TEST_P(WrongRelationTest, SaysWhatIsWrong) {
    EXPECT_EQ(RelationError(GetParam().text), GetParam().message);
    EXPECT_THROW(ReadRelation(GetParam().text, ReadSide), std::invalid_argument);
}

// The second message carries the count of signs found, 2 in "1<x<3". A sign is named in its
// one-character form even when typed as >=, and a side of spaces alone counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrongRelationTest,
    testing::Values(WrongCase{"x^2-4", "В записи нет знака =, <, >, ≤, ≥ или ≠"},
                    WrongCase{"1<x<3", "В записи должен быть один знак отношения, а их 2"},
                    WrongCase{"<3", "У знака < нет левой или правой части"},
                    WrongCase{"x^2 >= ", "У знака ≥ нет левой или правой части"},
                    WrongCase{"y>y", "Буква y может стоять только в одной части"}));

TEST(WrongRelationTest, NamesTheSideItCannotRead) {
    try {
        // This text has one sign and both its sides, so it passes the cut and fails only when the
        // right side is read.
        ReadRelation("x^2 > 2q", ReadSide);
        // Reached only when nothing was thrown; without it the test would then pass unnoticed.
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Не удаётся прочитать «2q»");
    }
}

}  // namespace

namespace {

// Works as Answer does, but with the school reader and the default values of the parameters.
std::string SchoolAnswer(const std::string& text) {
    return SolutionText(SolveRelation(ReadRelation(text, ReadSchoolSide), kDefaultParameterValues),
                        '.');
}

// Runs the cases written in school notation. A periodic answer gives one period's pieces with the
// period added to each end: sin 2x ≥ 0 holds for 2x from 0 to π, so x goes from 0 to π/2, repeated
// every π.
class SchoolSolutionTest : public testing::TestWithParam<SolvedCase> {};

TEST_P(SchoolSolutionTest, AnswersAsWorkedOutByHand) {
    EXPECT_EQ(SchoolAnswer(GetParam().relation), GetParam().answer);
}

// Sides as a pupil writes them; a periodic answer over one period, from the one nearest 0.
INSTANTIATE_TEST_SUITE_P(
    Trigonometric, SchoolSolutionTest,
    testing::Values(SolvedCase{"sin x >= 1/2", "x ∈ [π/6 + 2πn; 5π/6 + 2πn], n ∈ ℤ"},
                    SolvedCase{"cos x < 0", "x ∈ (π/2 + 2πn; 3π/2 + 2πn), n ∈ ℤ"},
                    SolvedCase{"cos x ≥ 0", "x ∈ [-π/2 + 2πn; π/2 + 2πn], n ∈ ℤ"},
                    SolvedCase{"tg x > 1", "x ∈ (π/4 + πn; π/2 + πn), n ∈ ℤ"},
                    SolvedCase{"tg x ≥ 0", "x ∈ [πn; π/2 + πn), n ∈ ℤ"},
                    SolvedCase{"sin x = 0", "x = πn, n ∈ ℤ"},
                    SolvedCase{"cos x = 1/2", "x = -π/3 + 2πn; x = π/3 + 2πn, n ∈ ℤ"},
                    SolvedCase{"sin 2x ≥ 0", "x ∈ [πn; π/2 + πn], n ∈ ℤ"},
                    SolvedCase{"sin x + cos x > 0", "x ∈ (-π/4 + 2πn; 3π/4 + 2πn), n ∈ ℤ"},
                    SolvedCase{"sin x ≤ 1", "x — любое число"},
                    SolvedCase{"sin x > 2", "решений нет"}));

// The logarithm's domain sets the lower end: lg x ≤ 2 gives (0; 100] and not everything up to 100.
// A base below 1 turns the sign, so log_(1/2) x ≥ -1 means x ≤ 2.
INSTANTIATE_TEST_SUITE_P(LogarithmsAndPowers, SchoolSolutionTest,
                         testing::Values(SolvedCase{"ln x < 1", "x ∈ (0; ≈ 2.718)"},
                                         SolvedCase{"log_2 x > 3", "x ∈ (8; +∞)"},
                                         SolvedCase{"lg x ≤ 2", "x ∈ (0; 100]"},
                                         SolvedCase{"log_(1/2) x ≥ -1", "x ∈ (0; 2]"},
                                         SolvedCase{"2^x ≥ 1/4", "x ∈ [-2; +∞)"},
                                         SolvedCase{"e^x > 1", "x ∈ (0; +∞)"},
                                         SolvedCase{"ln(x - 1) = 0", "x = 2"}));

// |2x - 1| = x + 1 splits in two: 2x - 1 = x + 1 gives 2, and 1 - 2x = x + 1 gives 0. Squaring √(x
// − 1) = x − 3 gives x² - 7x + 10 = 0 with roots 2 and 5, but at 2 the right side is -1, so only 5
// is an answer.
INSTANTIATE_TEST_SUITE_P(Modulus, SchoolSolutionTest,
                         testing::Values(SolvedCase{"|x - 1| <= 2", "x ∈ [-1; 3]"},
                                         SolvedCase{"|x| > 3", "x ∈ (-∞; -3) ∪ (3; +∞)"},
                                         SolvedCase{"|x + 2| = -1", "решений нет"},
                                         SolvedCase{"|x| ≥ x", "x — любое число"},
                                         SolvedCase{"|2x - 1| = x + 1", "x = 0; x = 2"},
                                         SolvedCase{"√(x + 2) > x", "x ∈ [-2; 2)"},
                                         SolvedCase{"√(x − 1) = x − 3", "x = 5"}));

// A function that keeps changing its sign is written where the plot shows it.
TEST(SchoolSolutionTest, ManyPiecesAreCutToThePlot) {
    // The product is even and changes sign at each multiple of π except 0, where it is 0; the
    // strict sign leaves 0 out, so two pieces meet there. The outermost ends written are ±3π ≈
    // ±9.42, and the dots stand for the pieces further out.
    EXPECT_EQ(SchoolAnswer("x sin x > 0"), "x ∈ … ∪ (-3π; -2π) ∪ (-π; 0) ∪ (0; π) ∪ (2π; 3π) ∪ …");
}

}  // namespace
