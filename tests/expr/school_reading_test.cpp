// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/school_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "calc/errors.h"
#include "expr/evaluate.h"
#include "expr/school_formula.h"
#include "tests/expr/same_tree.h"

namespace {

// Pins down how a typed school formula is read: the values it gives, the grouping it gets, the
// note on an ambiguous quotient, and the refusal with its message and place. Values are compared
// with standard library expressions at fixed x, and grouping by reading a second, fully bracketed
// text and comparing the trees. The tables feed parameterized tests, most of which go through a
// helper that reads a text and reports a refusal as a failure. Notes and refusals are checked on
// the reading itself, since the helper keeps only the tree.
constexpr double kPi = std::numbers::pi;
constexpr double kE = std::numbers::e;
// a, b, c, k
constexpr ParameterValues kParameters{2, -1, 0.5, 3};
// The same numbers as in kParameters, under the letters that the expected expressions use. Change
// both together, or the rows with parameters compare different functions. Being constants, they
// can be used in the lambdas without a capture.
constexpr double a = 2, b = -1, c = 0.5, k = 3;

FunctionTree Read(const std::string& text, char separator = '.') {
    const SchoolReading reading = ReadSchoolText(text, separator);
    // EXPECT and not ASSERT, because ASSERT can only be used in functions returning void. The
    // refusal is dereferenced only when the check fails, that is, when there is no tree.
    EXPECT_TRUE(reading.tree) << text << ": " << reading.refusal->message;
    // After a refusal the caller goes on with an empty tree; the failure is already recorded by
    // then.
    return reading.tree ? *reading.tree : FunctionTree{};
}

// NaN or an infinity where the function has no value.
double Nan() {
    return std::nan("");
}

struct ValueCase {
    const char* text;
    // A plain function pointer, so the lambdas of the table must not capture anything.
    double (*value)(double x);
};

void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class SchoolValue : public ::testing::TestWithParam<ValueCase> {};

// Returns void so that ASSERT can be used inside. A failed ASSERT ends only this helper, leaving
// the later points of that text unchecked, while a failed EXPECT goes on to the next point.
void ExpectValues(const FunctionTree& tree, const ValueCase& c) {
    // Chosen to fall on both sides of the domains and on their edges: 0 for 1/x and ln x, −1 and 1
    // for arcsin x, 1 as a logarithm's base, and 3.7 beyond the end of arcsin(x/3). The negative
    // fractions meet the gaps of x^x.
    for (const double x : {-2.5, -1.0, -0.3, 0.0, 0.7, 1.0, 2.0, 3.7}) {
        const double expected = c.value(x);
        const std::optional<double> value = ValueAt(tree, x, kParameters);
        // The values drawn ask the domain first; evaluating throws where they have none.
        std::optional<double> evaluated;
        // Evaluate reports a missing value by throwing, ValueAt by an empty optional. Catching the
        // error leaves this one empty, which brings both to the same form.
        try {
            evaluated = static_cast<double>(Evaluate(tree, x, kParameters));
        } catch (const ProgramError&) {
        }
        // Compared exactly, with no tolerance: both ways of evaluating the tree must give the same
        // double, or both must give nothing.
        EXPECT_EQ(value, evaluated) << c.text << " at " << x;
        // Infinities count as no value along with NaN, so a row can say 1 / x plainly: at 0 it
        // gives infinity, and the tree must then give nothing.
        if (!std::isfinite(expected)) {
            EXPECT_FALSE(value) << c.text << " at " << x << " gives " << *value;
        } else {
            ASSERT_TRUE(value) << c.text << " has no value at " << x;
            // The tolerance is absolute near zero and relative for large values: 1e-12 for an
            // expected 0, about 5.13e-10 for 512. Some slack is needed because the table may
            // compute in another way, as with 0.5 * x for 1/2x.
            EXPECT_NEAR(*value, expected, 1e-12 * (1 + std::fabs(expected)))
                << c.text << " at " << x;
        }
    }
}

TEST_P(SchoolValue, IsTheStandardLibrarysWithAPoint) {
    ExpectValues(Read(GetParam().text, '.'), GetParam());
}

TEST_P(SchoolValue, IsTheStandardLibrarysWithAComma) {
    std::string text = GetParam().text;
    // The table writes its fractions with a point and has no other use for one, so replacing them
    // all gives the same formula for the other separator: log_0.5 x becomes log_0,5 x. Texts
    // without a fraction are read unchanged.
    std::replace(text.begin(), text.end(), '.', ',');
    ExpectValues(Read(text, ','), GetParam());
}

// The school power, with its gaps: a fractional power of a negative base, 0^0.
double Pow(double base, double exponent) {
    // std::pow gives 1 for 0^0, so that gap must be made here. An exponent is whole when
    // truncating leaves it as it is: −1 to the power 2 passes and gives 1, while −1 to the power
    // −2.5 is a gap, since −2.5 truncates to −2.
    if ((base == 0 && exponent == 0) || (base < 0 && exponent != std::trunc(exponent))) {
        return Nan();
    }
    // Zero to a negative power comes out infinite here, which ExpectValues also takes as no value.
    return std::pow(base, exponent);
}

// The expressions spell out the reading meant, which is not always the one a programmer expects:
// 1/2x is 0.5 * x, 2e-3 is 2·e − 3, about 2.437, and not 0.002, and asin x is a·sin x. Where C++
// would give a finite number outside the domain, the row excludes the point itself: for log_x 2 at
// x = 0 the quotient of logarithms would be −0, and 1 to the right of x^0 would hide the gap at 0.
const ValueCase kValues[] = {
    {"x", [](double x) { return x; }},
    {"2x+1", [](double x) { return 2 * x + 1; }},
    {"2x + 1", [](double x) { return 2 * x + 1; }},
    {"-x", [](double x) { return -x; }},
    {"−x+3", [](double x) { return -x + 3; }},
    {"x^2", [](double x) { return x * x; }},
    {"x²", [](double x) { return x * x; }},
    {"x³−3x", [](double x) { return x * x * x - 3 * x; }},
    {"x^3-3x", [](double x) { return x * x * x - 3 * x; }},
    {"-x^2", [](double x) { return -(x * x); }},
    {"−x²+4", [](double x) { return -(x * x) + 4; }},
    {"(x-1)^2", [](double x) { return (x - 1) * (x - 1); }},
    {"(x−1)(x+1)", [](double x) { return (x - 1) * (x + 1); }},
    {"2(x+1)", [](double x) { return 2 * (x + 1); }},
    {"x(x-2)", [](double x) { return x * (x - 2); }},
    {"1/x", [](double x) { return 1 / x; }},
    {"1/(x-1)", [](double x) { return 1 / (x - 1); }},
    {"(x+1)/(x-1)", [](double x) { return (x + 1) / (x - 1); }},
    {"1/2x", [](double x) { return 0.5 * x; }},
    {"1/(2x)", [](double x) { return 1 / (2 * x); }},
    {"x/2", [](double x) { return x / 2; }},
    {"8/2/2", [](double) { return 2.0; }},
    {"6-2+1", [](double) { return 5.0; }},
    {"x·2", [](double x) { return x * 2; }},
    {"x×3", [](double x) { return x * 3; }},
    {"x*x*x", [](double x) { return x * x * x; }},
    {"2*-x", [](double x) { return -2 * x; }},
    {"x--1", [](double x) { return x + 1; }},
    {"+x", [](double x) { return x; }},
    {"0.5x", [](double x) { return 0.5 * x; }},
    {".5x", [](double x) { return 0.5 * x; }},
    {"2.25x^2", [](double x) { return 2.25 * x * x; }},
    {"2^3^2", [](double) { return 512.0; }},
    {"-2^2", [](double) { return -4.0; }},
    {"2^-x", [](double x) { return std::pow(2, -x); }},
    {"2^x", [](double x) { return std::pow(2, x); }},
    {"2ˣ", [](double x) { return std::pow(2, x); }},
    {"0.5^x", [](double x) { return std::pow(0.5, x); }},
    {"e^x", [](double x) { return std::exp(x); }},
    {"eˣ", [](double x) { return std::exp(x); }},
    {"e^-x", [](double x) { return std::exp(-x); }},
    {"exp(x)", [](double x) { return std::exp(x); }},
    {"exp x^2", [](double x) { return std::exp(x * x); }},
    {"x^-1", [](double x) { return 1 / x; }},
    {"x⁻¹", [](double x) { return 1 / x; }},
    {"x^-2", [](double x) { return 1 / (x * x); }},
    {"x^0.5", [](double x) { return Pow(x, 0.5); }},
    {"x^(1/3)", [](double x) { return Pow(x, 1.0 / 3); }},
    {"x^(2/3)", [](double x) { return Pow(x, 2.0 / 3); }},
    {"x^x", [](double x) { return Pow(x, x); }},
    {"x^4-2x^2", [](double x) { return x * x * x * x - 2 * x * x; }},
    {"sin x", [](double x) { return std::sin(x); }},
    {"sin(x)", [](double x) { return std::sin(x); }},
    {"sinx", [](double x) { return std::sin(x); }},
    {"sin 2x", [](double x) { return std::sin(2 * x); }},
    {"sin x/2", [](double x) { return std::sin(x) / 2; }},
    {"sin(x/2)", [](double x) { return std::sin(x / 2); }},
    {"sin x cos x", [](double x) { return std::sin(x) * std::cos(x); }},
    {"x sin x", [](double x) { return x * std::sin(x); }},
    {"sin^2 x", [](double x) { return std::sin(x) * std::sin(x); }},
    {"sin²x", [](double x) { return std::sin(x) * std::sin(x); }},
    {"sin²x+cos²x", [](double) { return 1.0; }},
    {"sin x^2", [](double x) { return std::sin(x * x); }},
    {"sin(x)^2", [](double x) { return std::sin(x) * std::sin(x); }},
    {"2sin(x−π/3)+1", [](double x) { return 2 * std::sin(x - kPi / 3) + 1; }},
    {"2sin(x-pi/3)+1", [](double x) { return 2 * std::sin(x - kPi / 3) + 1; }},
    {"sin(πx)", [](double x) { return std::sin(kPi * x); }},
    {"sin -x", [](double x) { return std::sin(-x); }},
    {"-sin x", [](double x) { return -std::sin(x); }},
    {"sin cos x", [](double x) { return std::sin(std::cos(x)); }},
    {"cos x", [](double x) { return std::cos(x); }},
    {"cos(2x+1)", [](double x) { return std::cos(2 * x + 1); }},
    {"3cos x - 1", [](double x) { return 3 * std::cos(x) - 1; }},
    {"tg x", [](double x) { return std::tan(x); }},
    {"tan x", [](double x) { return std::tan(x); }},
    {"tg(x/2)", [](double x) { return std::tan(x / 2); }},
    {"ctg x", [](double x) { return 1 / std::tan(x); }},
    {"cot x", [](double x) { return 1 / std::tan(x); }},
    {"1/sin x", [](double x) { return 1 / std::sin(x); }},
    {"arcsin x", [](double x) { return std::asin(x); }},
    {"arcsin(x/3)", [](double x) { return std::asin(x / 3); }},
    {"arccos x", [](double x) { return std::acos(x); }},
    {"arctg x", [](double x) { return std::atan(x); }},
    {"arctan 2x", [](double x) { return std::atan(2 * x); }},
    {"arcctg x", [](double x) { return kPi / 2 - std::atan(x); }},
    {"arccot x", [](double x) { return kPi / 2 - std::atan(x); }},
    {"ln x", [](double x) { return std::log(x); }},
    {"ln(x+3)", [](double x) { return std::log(x + 3); }},
    {"ln x^2", [](double x) { return std::log(x * x); }},
    {"ln|x|", [](double x) { return std::log(std::fabs(x)); }},
    {"lg x", [](double x) { return std::log10(x); }},
    {"lg(10x)", [](double x) { return std::log10(10 * x); }},
    {"log_2 x", [](double x) { return std::log2(x); }},
    {"log_2(x)", [](double x) { return std::log2(x); }},
    {"log_2x", [](double x) { return std::log2(x); }},
    {"log₂x", [](double x) { return std::log2(x); }},
    {"log_(1/3) x", [](double x) { return std::log(x) / std::log(1.0 / 3); }},
    {"log_0.5 x", [](double x) { return std::log(x) / std::log(0.5); }},
    {"log_3(x+3)", [](double x) { return std::log(x + 3) / std::log(3); }},
    {"log_e x", [](double x) { return std::log(x); }},
    {"log_x 2", [](double x) { return x <= 0 || x == 1 ? Nan() : std::log(2) / std::log(x); }},
    {"sqrt x", [](double x) { return std::sqrt(x); }},
    {"sqrt(x+3)", [](double x) { return std::sqrt(x + 3); }},
    {"√x", [](double x) { return std::sqrt(x); }},
    {"√(x+3)", [](double x) { return std::sqrt(x + 3); }},
    {"√x+3", [](double x) { return std::sqrt(x) + 3; }},
    {"2√x", [](double x) { return 2 * std::sqrt(x); }},
    {"√(1-x^2)", [](double x) { return std::sqrt(1 - x * x); }},
    {"@x", [](double x) { return std::sqrt(x); }},
    {"@(x+3)", [](double x) { return std::sqrt(x + 3); }},
    {"cbrt x", [](double x) { return std::cbrt(x); }},
    {"∛x", [](double x) { return std::cbrt(x); }},
    {"∛(x-1)", [](double x) { return std::cbrt(x - 1); }},
    {"abs x", [](double x) { return std::fabs(x); }},
    {"abs(x-2)", [](double x) { return std::fabs(x - 2); }},
    {"|x|", [](double x) { return std::fabs(x); }},
    {"|x-2|-1", [](double x) { return std::fabs(x - 2) - 1; }},
    {"|x−2|−1", [](double x) { return std::fabs(x - 2) - 1; }},
    {"||x|-1|", [](double x) { return std::fabs(std::fabs(x) - 1); }},
    {"|x|+|x-1|", [](double x) { return std::fabs(x) + std::fabs(x - 1); }},
    {"2|x|", [](double x) { return 2 * std::fabs(x); }},
    {"|x|x||", [](double x) { return std::fabs(x * std::fabs(x)); }},
    {"|x|x", [](double x) { return std::fabs(x) * x; }},
    {"|2x-|x+1||", [](double x) { return std::fabs(2 * x - std::fabs(x + 1)); }},
    {"|sin x|", [](double x) { return std::fabs(std::sin(x)); }},
    {"π", [](double) { return kPi; }},
    {"pi", [](double) { return kPi; }},
    {"2π", [](double) { return 2 * kPi; }},
    {"e", [](double) { return kE; }},
    {"2e", [](double) { return 2 * kE; }},
    {"2e-3", [](double) { return 2 * kE - 3; }},
    {"ex", [](double x) { return kE * x; }},
    {"πx/2", [](double x) { return kPi * x / 2; }},
    {"ax^2+bx+c", [](double x) { return a * x * x + b * x + c; }},
    {"a(x-b)^2+c", [](double x) { return a * (x - b) * (x - b) + c; }},
    {"k/x", [](double x) { return k / x; }},
    {"a sin(kx)", [](double x) { return a * std::sin(k * x); }},
    {"asin x", [](double x) { return a * std::sin(x); }},
    {"c tg x", [](double x) { return c * std::tan(x); }},
    {"a^x", [](double x) { return std::pow(a, x); }},
    {"x^k", [](double x) { return std::pow(x, k); }},
    {"log_a x", [](double x) { return std::log(x) / std::log(a); }},
    {"kx+b", [](double x) { return k * x + b; }},
    {"X+1", [](double x) { return x + 1; }},
    {"SIN X", [](double x) { return std::sin(x); }},
    {"x÷2", [](double x) { return x / 2; }},
    {"1/0", [](double) { return Nan(); }},
    {"0^0", [](double) { return Nan(); }},
    {"x^0", [](double x) { return x == 0 ? Nan() : 1.0; }},
    {"0^x", [](double x) { return x > 0 ? 0.0 : Nan(); }},
    {"(-1)^x", [](double x) { return Pow(-1, x); }},
    {"(-2)^3", [](double) { return -8.0; }},
    {"(-1)^100000000000000000000", [](double) { return 1.0; }},
};

// Both SchoolValue tests run on each row, once per separator.
INSTANTIATE_TEST_SUITE_P(Texts, SchoolValue, ::testing::ValuesIn(kValues));

struct SameReadingCase {
    const char* text;
    const char* as;  // the same reading with every bracket and sign written out
};

void PrintTo(const SameReadingCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" as \"" << c.as << '"';
}

class SchoolReadingOf : public ::testing::TestWithParam<SameReadingCase> {};

// Stricter than comparing values: 2*x*3 grouped from the right would give the same numbers but
// another tree. Brackets must leave no trace in the tree, or the written-out text could not match.
// Should both texts be refused, the two empty trees would be equal, but Read has already recorded
// the failures.
TEST_P(SchoolReadingOf, IsTheWrittenOutOne) {
    const FunctionTree tree = Read(GetParam().text);
    const FunctionTree written_out = Read(GetParam().as);
    EXPECT_TRUE(SameTree(tree, written_out))
        << SchoolFormula(tree, '.') << " is not " << SchoolFormula(written_out, '.');
}

// A product without a sign stays inside a function's argument, and a written sign ends it: sin
// 2x·3 is sin(2x)·3. Powers group from the right, and a minus in an exponent covers the power
// after it: 2^-x^2 is 2^(−(x²)). What a bar does depends on what follows: the second one opens in
// |x|x|| but closes in |x|x·|x|.
INSTANTIATE_TEST_SUITE_P(
    Readings, SchoolReadingOf,
    ::testing::Values(
        SameReadingCase{"sin 2x", "sin(2*x)"}, SameReadingCase{"1/2x", "(1/2)*x"},
        SameReadingCase{"-x²", "-(x^2)"}, SameReadingCase{"−2^2", "-(2^2)"},
        SameReadingCase{"-2x", "-(2*x)"}, SameReadingCase{"2^−x", "2^(-x)"},
        SameReadingCase{"2^-x^2", "2^(-(x^2))"}, SameReadingCase{"2^3^2", "2^(3^2)"},
        SameReadingCase{"sin²x", "(sin(x))^2"}, SameReadingCase{"sin^2 x", "(sin(x))^2"},
        SameReadingCase{"sin(x)²", "(sin(x))^2"}, SameReadingCase{"ln x^2", "ln(x^2)"},
        SameReadingCase{"sin x cos x", "sin(x)*cos(x)"}, SameReadingCase{"sin x/2", "sin(x)/2"},
        SameReadingCase{"sin 2x·3", "sin(2*x)*3"}, SameReadingCase{"sin(2)x", "sin(2)*x"},
        SameReadingCase{"|x|x||", "abs(x*abs(x))"}, SameReadingCase{"|x|·x·|x|", "abs(x)*x*abs(x)"},
        SameReadingCase{"|x|x·|x|", "abs(x)*x*abs(x)"},
        SameReadingCase{"||x|-|x-1||", "abs(abs(x)-abs(x-1))"},
        SameReadingCase{"| |x| |", "abs(abs(x))"}, SameReadingCase{"2e", "2*e"},
        SameReadingCase{"2e-3", "2*e-3"}, SameReadingCase{"log_(1/3) x", "log_(1/3)(x)"},
        SameReadingCase{"log₂x", "log_2(x)"}, SameReadingCase{"log_2 8x", "log_2(8*x)"},
        SameReadingCase{"x³", "x^3"}, SameReadingCase{"x⁻¹²", "x^(-12)"},
        SameReadingCase{"2ˣ", "2^x"}, SameReadingCase{"x sin x", "x*sin(x)"},
        SameReadingCase{"2(x+1)", "2*(x+1)"}, SameReadingCase{"(x+1)(x−1)", "(x+1)*(x-1)"},
        SameReadingCase{"2π", "2*pi"}, SameReadingCase{"π", "pi"},
        SameReadingCase{"√x+3", "sqrt(x)+3"}, SameReadingCase{"√2x", "sqrt(2*x)"},
        SameReadingCase{"@x", "sqrt x"}, SameReadingCase{"∛x", "cbrt(x)"},
        SameReadingCase{"|x|", "abs(x)"}, SameReadingCase{"tan x", "tg x"},
        SameReadingCase{"cot x", "ctg x"}, SameReadingCase{"arctan x", "arctg x"},
        SameReadingCase{"arccot x", "arcctg x"}, SameReadingCase{"x−1", "x-1"},
        SameReadingCase{"2·x×3", "2*x*3"}, SameReadingCase{"x – 1", "x-1"},
        SameReadingCase{"asin x", "a*sin(x)"}, SameReadingCase{"ctgx", "ctg(x)"},
        SameReadingCase{"x^2^-1", "x^(2^(-1))"}, SameReadingCase{"2*-x*3", "(2*(-x))*3"},
        SameReadingCase{"sin -2x", "sin(-(2*x))"}, SameReadingCase{"sin √x", "sin(sqrt(x))"}));

TEST(SchoolReading, KeepsTheLettersItUses) {
    const FunctionTree tree = Read("k sin(bx) + a");
    // The letters appear in the text as k, b, a, yet are kept in alphabetical order. SameTree
    // compares this list element by element, so its order matters.
    EXPECT_EQ(tree.parameters, (std::vector<char>{'a', 'b', 'k'}));
    EXPECT_TRUE(tree.uses_argument);
    EXPECT_FALSE(Read("2π").uses_argument);
    EXPECT_EQ(tree.rounding, Rounding::Double);
}

TEST(SchoolReading, StoresChildrenBeforeTheirNode) {
    // Covers forms whose text order differs from the order of the nodes: the square in sin² is
    // typed before the argument, but its node must come after the sine's.
    const FunctionTree tree = Read("sin²(x+1) - log_2 |x| + 2^-x");
    for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
        // For the node at index 0 this demands a negative index, so it must be a leaf and kNoNode
        // must be below zero. The cast keeps the comparison signed; as unsigned numbers, a
        // negative index would become huge and fail.
        EXPECT_LT(tree.nodes[i].first, int(i));
        EXPECT_LT(tree.nodes[i].second, int(i));
    }
}

struct NoteCase {
    const char* text;
    const char* note;  // "" for none
    // Start and length in bytes, compared only where a note is expected.
    SchoolPlace place;
};

void PrintTo(const NoteCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class SchoolNoteOf : public ::testing::TestWithParam<NoteCase> {};

TEST_P(SchoolNoteOf, SaysHowTheQuotientIsRead) {
    const SchoolReading reading = ReadSchoolText(GetParam().text, ',');
    // A note goes with a successful reading; it does not stand in for the tree as a refusal does.
    ASSERT_TRUE(reading.tree);
    // An empty text in the row means that no note may be given, so there is nothing further to
    // compare.
    if (*GetParam().note == 0) {
        EXPECT_FALSE(reading.note) << reading.note->message;
        return;
    }
    ASSERT_TRUE(reading.note);
    EXPECT_EQ(reading.note->message, GetParam().note);
    EXPECT_EQ(reading.note->place, GetParam().place);
}

// A note is due when a factor follows the divisor without a sign, as in 1/2x. A written sign, as
// in 1/2·x, or brackets, as in 1/(2x), settle the reading and give none. In x/2π the place is 5
// bytes long for 4 characters, because π takes two bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Notes, SchoolNoteOf,
    ::testing::Values(
        NoteCase{"1/2x", "1/2x читается как (1/2)·x; для 1/(2x) поставьте скобки", {0, 4}},
        NoteCase{
            "x + 3/4x^2", "3/4x^2 читается как (3/4)·x^2; для 3/(4x^2) поставьте скобки", {4, 6}},
        NoteCase{"x/2π", "x/2π читается как (x/2)·π; для x/(2π) поставьте скобки", {0, 5}},
        NoteCase{"1/(2x)", "", {}}, NoteCase{"1/2·x", "", {}}, NoteCase{"sin x/2", "", {}},
        NoteCase{"x/2", "", {}}));

struct RefusalCase {
    const char* text;
    const char* message;
    SchoolPlace place;  // bytes
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class SchoolRefusalOf : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SchoolRefusalOf, NamesThePlaceAndWhatWasExpected) {
    const RefusalCase& c = GetParam();
    const SchoolReading reading = ReadSchoolText(c.text, '.');
    // The tree is written into the message only when the refusal is missing, which is when there
    // is a tree to dereference.
    ASSERT_TRUE(reading.refusal) << c.text << " reads as " << SchoolFormula(*reading.tree, '.');
    // A reading has a refusal or a tree, not both.
    EXPECT_FALSE(reading.tree);
    EXPECT_EQ(reading.refusal->message, c.message);
    EXPECT_EQ(reading.refusal->place, c.place);
}

// Places count UTF-8 bytes, not characters: in x² ³ the second exponent starts at 4, after one
// byte for x, two for ² and one for the blank. A missing operand is placed at the sign when the
// text ends there, as in x+ at 1, but at the unexpected sign when there is one, as in x+*2 at 2.
// An unclosed bracket is placed where it opens. Blank text gives the empty place {0, 0}.
INSTANTIATE_TEST_SUITE_P(
    Refusals, SchoolRefusalOf,
    ::testing::Values(
        RefusalCase{"", "Введите формулу, например sin x", {0, 0}},
        RefusalCase{"   ", "Введите формулу, например sin x", {0, 0}},
        RefusalCase{"sinn x", "Неизвестное имя «sinn»", {0, 4}},
        RefusalCase{"2cosh x", "Неизвестное имя «cosh»", {1, 4}},
        RefusalCase{"sin(x", "Не хватает закрывающей скобки", {3, 1}},
        RefusalCase{"((x+1)", "Не хватает закрывающей скобки", {0, 1}},
        RefusalCase{"x+1)", "Лишняя закрывающая скобка", {3, 1}},
        RefusalCase{"x+", "После «+» нужно число, x или скобка", {1, 1}},
        RefusalCase{"x+*2", "После «+» нужно число, x или скобка", {2, 1}},
        RefusalCase{"x−", "После «−» нужно число, x или скобка", {1, 3}},
        RefusalCase{"*x", "Перед «*» нужно число, x или скобка", {0, 1}},
        RefusalCase{"2y+1", "Буква «y» в формуле: можно x, a, b, c, k", {1, 1}},
        RefusalCase{"y", "Буква «y» в формуле: можно x, a, b, c, k", {0, 1}},
        RefusalCase{"2х", "Русская буква «х» в формуле: пишите латинскими буквами", {1, 2}},
        RefusalCase{"x#2", "Непонятный знак «#»", {1, 1}},
        RefusalCase{"|x", "Не хватает закрывающей черты «|»", {0, 1}},
        RefusalCase{"|x|x|", "Не хватает закрывающей черты «|»", {4, 1}},
        RefusalCase{"()", "В скобках ничего нет", {0, 2}},
        RefusalCase{"sin", "После «sin» нужно число, x или скобка", {0, 3}},
        RefusalCase{"sin()", "В скобках ничего нет", {3, 2}},
        RefusalCase{"x2", "Между «x» и «2» нужен знак действия", {1, 1}},
        RefusalCase{"(x+1)2", "Между «)» и «2» нужен знак действия", {5, 1}},
        RefusalCase{"2,5x", "В числе «2,5» дробная часть отделяется точкой: 2.5", {0, 3}},
        RefusalCase{"1.2.3", "В числе «1.2.3» лишний разделитель", {0, 5}},
        RefusalCase{"2.x", "В числе «2.» нет цифр после разделителя", {0, 2}},
        RefusalCase{"x+.", "«.» без цифр — не число", {2, 1}},
        RefusalCase{
            "log x", "У логарифма «log» нет основания: пишите log_2 x, lg x или ln x", {0, 3}},
        RefusalCase{"log_", "После «_» нужно основание логарифма: число, буква или скобка", {3, 1}},
        RefusalCase{"log_ x", "После «x» нужно число, x или скобка", {5, 1}},
        RefusalCase{"x_2", "Знак «_» пишется только после log", {1, 1}},
        RefusalCase{"x^", "После «^» нужно число, x или скобка", {1, 1}},
        RefusalCase{"x²³⁻", "Непонятный показатель «²³⁻»", {1, 7}},
        RefusalCase{"x² ³", "Два показателя подряд: поставьте скобки", {4, 2}},
        RefusalCase{"x₂", "Нижний индекс «₂» пишется только после log", {1, 3}}));

TEST(SchoolReading, RefusesANumberBeyondTheDoubles) {
    // The number is 1 followed by 400 zeros, 1e400, while the largest double is about 1.8e308. It
    // starts after the two bytes of x+ and is 401 digits long, which gives the place below.
    const std::string text = "x+1" + std::string(400, '0');
    const SchoolReading reading = ReadSchoolText(text, '.');
    ASSERT_TRUE(reading.refusal);
    EXPECT_EQ(reading.refusal->place, (SchoolPlace{2, 401}));
}

TEST(SchoolReading, RefusesATreeTooDeepToWriteBack) {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        text += "sin(";
    }
    // Closes all 1000 brackets, so that a missing bracket cannot be the reason for the refusal.
    text += "x" + std::string(1000, ')');
    EXPECT_TRUE(ReadSchoolText(text, '.').refusal);
    // No brackets at all, but sums group from the left, so each +x puts one more operation on top
    // and the tree grows 1000 levels deep. The limit therefore has to hold for the depth of the
    // tree and not just for nested brackets.
    std::string sum = "x";
    for (int i = 0; i < 1000; ++i) {
        sum += "+x";
    }
    EXPECT_TRUE(ReadSchoolText(sum, '.').refusal);
}

}  // namespace
