// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <tuple>

#include "calc/errors.h"
#include "calc/number_text.h"
#include "tests/support/test_name.h"

namespace {

// Each evaluation on a state of its own, as every caller in the program has.
double Evaluate(const std::string& expression, double x, char separator) {
    CalculatorState state(separator);
    return EvaluateExpression(state, expression, x);
}

struct ValueCase {
    const char* expression;
    double x;
    const char* value;  // written with ','
};

void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << '"' << c.expression << "\" at " << c.x;
}

// Takes the text by value, so the shared table entry keeps its ','; asking for ',' returns the
// text unchanged.
std::string WithSeparator(std::string text, char separator) {
    std::replace(text.begin(), text.end(), ',', separator);
    return text;
}

// The same table under both separators: the ',' of each case is swapped for the one under test.
class ExpressionValues : public ::testing::TestWithParam<std::tuple<char, ValueCase>> {};

TEST_P(ExpressionValues, RewritesToTheValue) {
    const auto& [separator, c] = GetParam();
    const std::string expression = WithSeparator(c.expression, separator);
    // Values are compared as the text a user would see, so the rounding and the form of the number
    // are checked along with the arithmetic.
    EXPECT_EQ(NumberToText(Evaluate(expression, c.x, separator), separator),
              WithSeparator(c.value, separator))
        << expression << " at x = " << c.x;
}

// Several entries fix the order of equal operators, which is from the left: 2^3^2 is 8^2 = 64 and
// 8/2/2 is 4/2 = 2. (1/3)*3 gives 0,999999999999999 because the quotient is cut to fifteen digits
// before it is multiplied.
const ValueCase kPageCases[] = {
    {"2*x^2+3*x+4", 2, "18"},
    {"2*x^2+3*x+4", 2.5, "24"},
    {"(2+3)*4", 7, "20"},
    {"(1+2)*(3+4)", 0, "21"},
    {"((2))", 0, "2"},
    {"9^2", 0, "81"},
    {"2^-1", 0, "0,5"},
    {"2^3^2", 0, "64"},
    {"2^0,5", 0, "1,4142135623731"},
    {"0^0", 0, "1"},
    {"@16", 0, "4"},
    {"3*(@4)", 0, "6"},
    {"@4^2", 0, "4"},
    {"8/2/2", 0, "2"},
    {"100/8", 0, "12,5"},
    {"6-2+1", 0, "5"},
    {"1-2-3", 0, "-4"},
    {"2--3", 0, "5"},
    {"-3-2", 0, "-5"},
    {"2*-3", 0, "-6"},
    {"3-(0-2)^2", 0, "-1"},
    {"x^2", -2, "4"},
    {"2*(x-1)", 0.5, "-1"},
    {"X+1", 2, "3"},
    {"(1/3)*3", 0, "0,999999999999999"},
    {"1,5*2", 0, "3"},
    {"2,50", 0, "2,5"},
    {"1e3", 0, "1000"},
    {" 2+3 ", 0, "5"},
    {"( 2+3 )*2", 0, "10"},
};

// '+' and '-' are one rank, leftmost first; a sign only starts an operand.
const ValueCase kSignCases[] = {
    {"2-3+4", 0, "3"},
    {"3-2^2", 0, "-1"},
    {"4-x^2", 2, "0"},
    {"4-x^2", -2, "0"},
    {"2--3+1", 0, "6"},
    {"10-2*3+1", 0, "5"},
    {"1-2*-3", 0, "7"},
    {"1+(0-3)*2", 0, "-5"},
    {"2*-3^2", 0, "18"},
    {"x-x", -1, "0"},
    {"0-x-x", -1, "2"},
    {"x*x-x", -3, "12"},
    // a negative argument or group after a sign makes two signs, which are one
    {"-x", -2, "2"},
    {"-(x-3)", 1, "2"},
    {"2*-x", -3, "6"},
    {"-x^2", -2, "-4"},  // the sign is the power's, as in school
    {"1+-x", -1, "2"},
    {"2---3", 0, "-1"},
    {"+-x", 5, "-5"},
};

// Typed operands are replaced whole, in whatever form they were typed.
const ValueCase kTypedFormCases[] = {
    {"1,50*2", 0, "3"}, {"03*2", 0, "6"}, {"1E3*2", 0, "2000"},
    {",5*2", 0, "1"},   {"2,*3", 0, "6"}, {"1e+2+1", 0, "101"},
};

// Exponent forms, typed or written by the calculator, are read whole on either side.
const ValueCase kExponentCases[] = {
    {"x*2", 1e20, "2E20"},         {"x+1", 0.00001, "1,00001"}, {"1E-6*3", 0, "3E-6"},
    {"x-1", 1e20, "1E20"},         {"x*x", 1e-5, "1E-10"},      {"x-x*2", 1e-5, "-1E-5"},
    {"(x-1)*2", 1e-5, "-1,99998"}, {"2-x", 1e16, "-1E16"},      {"1/x-1", 1e-5, "99999"},
};

// The expression as it is evaluated, so the separator shows in the name wherever it is used.
std::string ValueCaseName(const ::testing::TestParamInfo<ExpressionValues::ParamType>& info) {
    // GoogleTest needs a distinct name for each case of a suite. The separator tells the two runs
    // of one entry apart, and x tells apart entries with the same expression, such as 4-x^2 at 2
    // and at -2.
    const auto& [separator, c] = info.param;
    return TestName(std::string(1, separator)) + "_" +
           TestName(WithSeparator(c.expression, separator)) + "_At" + NumberName(c.x);
}

INSTANTIATE_TEST_SUITE_P(Page, ExpressionValues,
                         ::testing::Combine(::testing::Values(',', '.'),
                                            ::testing::ValuesIn(kPageCases)),
                         ValueCaseName);
// Two readings of a sign before a power are pinned here: in 2*-3^2 the minus goes with the base,
// giving 2*9 = 18, while -x^2 at x = -2 negates the power and gives -4.
INSTANTIATE_TEST_SUITE_P(Signs, ExpressionValues,
                         ::testing::Combine(::testing::Values(',', '.'),
                                            ::testing::ValuesIn(kSignCases)),
                         ValueCaseName);
INSTANTIATE_TEST_SUITE_P(TypedForms, ExpressionValues,
                         ::testing::Combine(::testing::Values(',', '.'),
                                            ::testing::ValuesIn(kTypedFormCases)),
                         ValueCaseName);
// The minus inside an exponent must not be taken for a subtraction: at x = 0.00001, x-x*2 holds
// 1E-5 on both sides of the real minus and has to end as -1E-5.
INSTANTIATE_TEST_SUITE_P(Exponents, ExpressionValues,
                         ::testing::Combine(::testing::Values(',', '.'),
                                            ::testing::ValuesIn(kExponentCases)),
                         ValueCaseName);

// The failure as "class: message", the numbers read with ','.
std::string Failure(const std::string& expression, double x) {
    // The class goes in front of the message so that a case checks the type thrown as well as its
    // text. An exception outside these four classes leaves the function and fails the test.
    try {
        Evaluate(expression, x, ',');
        return "no failure";
    } catch (const EConvertError& e) {
        return std::string("EConvertError: ") + e.what();
    } catch (const EInvalidOp& e) {
        return std::string("EInvalidOp: ") + e.what();
    } catch (const EZeroDivide& e) {
        return std::string("EZeroDivide: ") + e.what();
    } catch (const EOverflow& e) {
        return std::string("EOverflow: ") + e.what();
    }
}

struct FailureCase {
    const char* expression;
    double x;
    const char* failure;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << '"' << c.expression << "\" at " << c.x;
}

class ExpressionFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ExpressionFailures, EndWithTheFault) {
    const FailureCase& c = GetParam();
    EXPECT_EQ(Failure(c.expression, c.x), c.failure) << c.expression;
}

// The pieces are joined by the compiler as adjacent literals, so the argument must itself be a
// string literal, not a variable.
#define CONVERT(text) "EConvertError: '" text "' is not a valid floating point value"

// Messages quote as much as could not be read. In "1E2E3-1" that is the left operand alone, while
// "(2 3)+1" is quoted whole. "x y" at 2 is reported as '2 y', because x is replaced before the
// text is found unreadable. Zero over zero is an invalid operation, while any other number over
// zero is a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpressionFailures,
    ::testing::Values(
        FailureCase{"@-4", 0, "EInvalidOp: Invalid floating point operation"},
        FailureCase{"(0-2)^0,5", 0, "EInvalidOp: Invalid floating point operation"},
        FailureCase{"0^-1", 0, "EZeroDivide: Floating point division by zero"},
        FailureCase{"10^400", 0, "EOverflow: Floating point overflow"},
        FailureCase{"1E400*1", 0, "EOverflow: Floating point overflow"},
        FailureCase{"1/0", 0, "EZeroDivide: Floating point division by zero"},
        FailureCase{"2/(x-1)", 1, "EZeroDivide: Floating point division by zero"},
        FailureCase{"0/0", 0, "EInvalidOp: Invalid floating point operation"},
        // an operator without an operand
        FailureCase{"2+", 0, CONVERT("")}, FailureCase{"*3", 0, CONVERT("")},
        FailureCase{"2+*3", 0, CONVERT("")}, FailureCase{"y+1", 0, CONVERT("")},
        FailureCase{"2 + 3", 0, CONVERT("")}, FailureCase{"2*-", 0, CONVERT("-")},
        FailureCase{"1.5*2", 0, CONVERT("1.5")}, FailureCase{"2*1E5,5", 0, CONVERT("1E5,5")},
        FailureCase{"1E2E3-1", 0, CONVERT("1E2E3")},
        // nothing left to do and no number: the evaluation ends instead of repeating
        FailureCase{"sin(2)", 0, CONVERT("sin(2)")}, FailureCase{"()", 0, CONVERT("()")},
        FailureCase{"2y", 0, CONVERT("2y")}, FailureCase{"", 0, CONVERT("")},
        FailureCase{"(2 3)+1", 0, CONVERT("(2 3)+1")}, FailureCase{"x y", 2, CONVERT("2 y")}),
    [](const auto& info) {
        return TestName(info.param.expression) + "_At" + NumberName(info.param.x);
    });

// The bracket message travels with the conversion error, to be shown before it.
TEST(ExpressionBrackets, CarryTheMessageBeforeTheConversionError) {
    // Counting brackets would not be enough: ")(", "2)+(3" and "(1))+((2)" have as many opening as
    // closing ones, but in the wrong order. The quoted texts show that x has been replaced by 2
    // while sums such as 1+2 are still untouched.
    const std::pair<const char*, const char*> cases[] = {
        {"((1+2)", "'((1+2)' is not a valid floating point value"},
        {"((x+2)", "'((2+2)' is not a valid floating point value"},
        {"(1+2))", "'(1+2))' is not a valid floating point value"},
        {")(", "')(' is not a valid floating point value"},
        {"2)+(3", "'2)+(3' is not a valid floating point value"},
        {"(1))+((2)", "'(1))+((2)' is not a valid floating point value"},
    };
    for (const auto& [expression, message] : cases) {
        try {
            Evaluate(expression, 2, ',');
            // ADD_FAILURE does not leave the loop, so the remaining expressions are still tried.
            ADD_FAILURE() << expression;
        } catch (const BracketError& e) {
            EXPECT_EQ(e.Notice(), kBracketMessage) << expression;
            EXPECT_STREQ(e.what(), message) << expression;
        }
    }
}

TEST(ExpressionValueText, ConvertsTheArgumentBeforeLookingAtTheExpression) {
    CalculatorState state(',');
    EXPECT_EQ(CalculateValueText(state, "2*x^2+3*x+4", "2"), "18");
    EXPECT_EQ(CalculateValueText(state, "x/4", "1"), "0,25");
    try {
        // Both inputs are faulty, so the error that comes out shows which one is looked at first.
        CalculateValueText(state, "((x", "abc");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
        EXPECT_EQ(e.Notice(), "");  // the brackets were never looked at
    }
}

// The bracket is worked first, @4 = 2, and then 3*2 = 6, so the operands and result left in the
// state are those of the final product. The fields are read after the call, which means they must
// not be cleared when the evaluation ends.
TEST(ExpressionState, EvaluationWorksOnTheStateItIsGiven) {
    CalculatorState state(',');
    EXPECT_EQ(EvaluateExpression(state, "3*(@4)", 0), 6);
    EXPECT_EQ(state.WorkText, "6");
    EXPECT_EQ(state.LeftValue, 3);
    EXPECT_EQ(state.RightValue, 2);
    EXPECT_EQ(state.ResultValue, 6);
    EXPECT_FALSE(state.HasBrackets);
    EXPECT_EQ(state.GroupOpen, -1);
    // Index 4, counted from zero, is where ')' stands in 3*(2), the text before its last bracket
    // pair goes.
    EXPECT_EQ(state.GroupClose, 4);
}

// The separator travels with the state: a calculation with ',' and one with '.' run side by side,
// each reading its argument and writing its steps and value with its own.
TEST(ExpressionState, CalculationsWithEitherSeparatorRunSideBySide) {
    constexpr int kRuns = 3000;
    const auto calculate = [](char separator, int& wrong) {
        // One state per thread, reused for all its runs, so a leftover from one calculation would
        // show up in the next.
        CalculatorState state(separator);
        const std::string expression = WithSeparator("(x*2+1,5)/2", separator);
        for (int i = 0; i < kRuns; ++i) {
            const std::string argument = std::to_string(i) + separator + "5";
            // With x = i,5 the expression is (2i + 1 + 1,5)/2 = i + 1,25. For i = 3: 3,5*2 = 7,
            // plus 1,5 is 8,5, and half of that is 4,25.
            const std::string expected = std::to_string(i + 1) + separator + "25";
            try {
                if (CalculateValueText(state, expression, argument) != expected) {
                    ++wrong;
                }
            } catch (const ProgramError&) {
                // An exception that left the thread's function would end the whole program, so a
                // failure is counted like a wrong value.
                ++wrong;
            }
        }
    };
    int wrong_with_comma = 0;
    int wrong_with_point = 0;
    // std::thread copies its arguments; std::ref makes the lambda count in the variable declared
    // here. Each thread has its own counter, so the two need no lock.
    std::thread comma(calculate, ',', std::ref(wrong_with_comma));
    std::thread point(calculate, '.', std::ref(wrong_with_point));
    // The counters may be read only after both joins, which make the threads' writes visible here.
    comma.join();
    point.join();
    EXPECT_EQ(wrong_with_comma, 0);
    EXPECT_EQ(wrong_with_point, 0);
}

// An independent evaluation of the same text: recursive descent in extended precision. It also
// bounds the size of every intermediate, for the tolerance of the calculator's 15-digit steps.
class Reference {
  public:
    explicit Reference(const std::string& text) : text_(text) {}

    struct Result {
        long double value;
        // The size the result would have if no terms cancelled; it is never below the absolute
        // value.
        long double bound;
    };

    Result Evaluate() { return Sum(); }

  private:
    // Gives '\0' past the end, which matches no operator or digit, so the loops below stop there
    // without checks of their own.
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    // Lowest rank: gathers products from the left. The bounds are added for '-' too, so 5-5 has
    // value 0 but bound 10, because the rounding error of the operands does not cancel with them.
    Result Sum() {
        Result r = Product();
        while (Peek() == '+' || Peek() == '-') {
            const char op = text_[at_++];
            const Result b = Product();
            r = {op == '+' ? r.value + b.value : r.value - b.value, r.bound + b.bound};
        }
        return r;
    }

    // Divides the bound by the divisor's own size, which is exact because the generator only
    // writes plain non-zero numbers after '/'.
    Result Product() {
        Result r = Factor();
        while (Peek() == '*' || Peek() == '/') {
            const char op = text_[at_++];
            const Result b = Factor();
            r = op == '*' ? Result{r.value * b.value, r.bound * b.bound}
                          : Result{r.value / b.value, r.bound / std::fabs(b.value)};
        }
        return r;
    }

    // Reads a bracketed sum or a number with an optional minus. It accepts only what the Generator
    // below writes: the closing bracket is skipped without a look, and a minus directly before a
    // bracket, a power, a root or an exponent is not understood.
    Result Factor() {
        if (Peek() == '(') {
            ++at_;
            const Result r = Sum();
            ++at_;  // ')'
            return r;
        }
        const bool negative = Peek() == '-';
        if (negative) {
            ++at_;
        }
        long double value = 0;
        while (std::isdigit(static_cast<unsigned char>(Peek()))) {
            value = value * 10 + (text_[at_++] - '0');
        }
        if (Peek() == ',') {
            ++at_;
            // Each digit after the separator weighs a tenth of the one before it: "12,5" is 12 +
            // 0.1*5.
            for (long double scale = 0.1L; std::isdigit(static_cast<unsigned char>(Peek()));
                 scale /= 10) {
                value += scale * (text_[at_++] - '0');
            }
        }
        value = negative ? -value : value;
        return {value, std::fabs(value)};
    }

    std::string text_;
    std::size_t at_ = 0;
};

// Random expressions of numbers, + - * / and brackets; divisors are non-zero numbers.
class Generator {
  public:
    std::string Expression(int depth) {
        std::string text = Operand(depth);
        for (int count = Pick(0, 4); count > 0; --count) {
            const char op = "+-*/"[Pick(0, 3)];
            text += op;
            // A divisor is always a plain number of at least 1, never a bracket that might work
            // out to zero, so the property test needs no handling of division errors.
            text += op == '/' ? Number(true) : Operand(depth);
        }
        return text;
    }

  private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::string Operand(int depth) {
        if (depth > 0 && Pick(0, 2) == 0) {
            return "(" + Expression(depth - 1) + ")";
        }
        return (Pick(0, 4) == 0 ? "-" : "") + Number(false);
    }

    std::string Number(bool non_zero) {
        // Whole parts reach 99 and a fraction has one digit from 1 to 9. Zero can be drawn only
        // where non_zero is false.
        std::string text = std::to_string(Pick(non_zero ? 1 : 0, 99));
        if (Pick(0, 3) == 0) {
            text += "," + std::to_string(Pick(1, 9));
        }
        return text;
    }

    std::mt19937 random_{20240531};
};

TEST(ExpressionProperty, AgreesWithAnIndependentEvaluation) {
    Generator generator;
    for (int i = 0; i < 3000; ++i) {
        const std::string expression = generator.Expression(3);
        const Reference::Result expected = Reference(expression).Evaluate();
        const double value = Evaluate(expression, 0, ',');
        // The calculator rounds to fifteen digits at each step, an error of up to about 5e-15 of
        // the number rounded. The tolerance therefore grows with the bound rather than with the
        // value, which may be near zero after cancellation. The tiny constant keeps it above zero
        // when the bound is 0.
        EXPECT_NEAR(value, double(expected.value), 1e-13 * double(expected.bound) + 1e-300)
            << expression;
    }
}

}  // namespace
