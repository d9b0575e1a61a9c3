#include <gtest/gtest.h>

#include <string>

#include "calc/errors.h"
#include "calc/expression.h"
#include "calc/number_text.h"
#include "calc/reading_notes.h"
#include "tests/support/separator_guard.h"

namespace {

// Texts are written with ',' and read under both separators with it swapped for '.'.
std::string WithSeparator(std::string text, char separator) {
    for (char& c : text) {
        if (c == ',') {
            c = separator;
        }
    }
    return text;
}

struct ReadingCase {
    const char* name;
    const char* expression;
    double x;
    const char* start;  // the first step shown
    const char* value;
};

void PrintTo(const ReadingCase& c, std::ostream* out) {
    *out << '"' << c.expression << "\" at " << c.x;
}

class SchoolReading : public ::testing::TestWithParam<std::tuple<ReadingCase, char>> {};

TEST_P(SchoolReading, ValueAndFirstStep) {
    const auto& [c, separator] = GetParam();
    SeparatorGuard guard(separator);
    const std::string expression = WithSeparator(c.expression, separator);
    EXPECT_EQ(StartingText(expression, c.x), WithSeparator(c.start, separator));
    CalculatorState state;
    EXPECT_EQ(NumberToText(EvaluateExpression(state, expression, c.x)),
              WithSeparator(c.value, separator));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SchoolReading,
    ::testing::Combine(::testing::Values(
                           // a minus typed as a sign before x belongs to the whole power
                           ReadingCase{"MinusXSquared", "-x^2", 3, "-(3^2)", "-9"},
                           ReadingCase{"MinusXSquaredAtNegative", "-x^2", -3, "-(-3^2)", "-9"},
                           ReadingCase{"DownwardParabola", "-x^2+4", 3, "-(3^2)+4", "-5"},
                           ReadingCase{"AfterProduct", "2*-x^2", 3, "2*-(3^2)", "-18"},
                           ReadingCase{"AfterQuotient", "18/-x^2", 3, "18/-(3^2)", "-2"},
                           ReadingCase{"InGroup", "2*(-x^2+1)", 3, "2*(-(3^2)+1)", "-16"},
                           ReadingCase{"AfterSubtraction", "1--x^2", 3, "1--(3^2)", "10"},
                           ReadingCase{"InExponent", "2^-x^2", 1, "2^-(1^2)", "0,5"},
                           ReadingCase{"BracketedExponent", "-x^(1+1)", 3, "-(3^(1+1))", "-9"},
                           ReadingCase{"FractionalExponent", "-x^0,5", 4, "-(4^0,5)", "-2"},
                           ReadingCase{"StackedPowersOfX", "-x^2^2", 2, "-(2^2^2)", "-16"},
                           ReadingCase{"ProductWrittenSideBySide", "-xx^2", 2, "-2*2^2", "-8"},
                           // no power: the sign of x is the sign of the term
                           ReadingCase{"MinusX", "-x", 3, "-3", "-3"},
                           ReadingCase{"MinusXTimesTwo", "-x*2", 3, "-3*2", "-6"},
                           // a sign before a number and a subtraction read as before
                           ReadingCase{"SignedNumberSquared", "-2^2", 3, "-2^2", "4"},
                           ReadingCase{"NegativeExponent", "2^-1", 3, "2^-1", "0,5"},
                           ReadingCase{"Subtraction", "4-x^2", 3, "4-3^2", "-5"},
                           ReadingCase{"SubtractionAfterX", "x-x^2", 3, "3-3^2", "-6"},
                           // an operand before the root sign multiplies the root
                           ReadingCase{"NumberBeforeRoot", "2@4", 0, "2*@4", "4"},
                           ReadingCase{"NumberBeforeRootOfX", "2@x", 9, "2*@9", "6"},
                           ReadingCase{"XBeforeRoot", "x@x", 4, "4*@4", "8"},
                           ReadingCase{"GroupBeforeRoot", "(x+1)@x", 4, "(4+1)*@4", "10"},
                           ReadingCase{"FractionBeforeRoot", "0,5@x", 16, "0,5*@16", "2"},
                           ReadingCase{"RootAlone", "@x+1", 9, "@9+1", "4"}),
                       ::testing::Values(',', '.')),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == ',' ? "Comma" : "Point");
    });

// Unpaired brackets keep their message and name the text as typed, x put in.
TEST(SchoolReadingBrackets, UnpairedTextsKeepTheirMessage) {
    SeparatorGuard guard(',');
    for (const char* expression : {"2@(x", "-x^(2"}) {
        SCOPED_TRACE(expression);
        CalculatorState state;
        try {
            EvaluateExpression(state, expression, 3);
            ADD_FAILURE();
        } catch (const BracketError& e) {
            EXPECT_EQ(e.Notice(), kBracketMessage);
            EXPECT_EQ(e.what(),
                      "'" + StartingText(expression, 3) + "' is not a valid floating point value");
        }
    }
}

struct NoteCase {
    const char* name;
    const char* expression;
    const char* note;  // empty when none applies
};

class ReadingNotes : public ::testing::TestWithParam<NoteCase> {
  protected:
    SeparatorGuard guard_{','};
};

TEST_P(ReadingNotes, TellTheCalculatorsReading) {
    EXPECT_EQ(ReadingNote(GetParam().expression), GetParam().note);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingNotes,
    ::testing::Values(
        NoteCase{"SignedBase", "-2^2",
                 "Знак относится к числу: -2^2 = (-2)^2 = 4. Чтобы получить -(2^2), напишите "
                 "0-2^2."},
        NoteCase{"SignedBaseOwnNumbers", "1+2*-3^2",
                 "Знак относится к числу: -3^2 = (-3)^2 = 9. Чтобы получить -(3^2), напишите "
                 "0-3^2."},
        NoteCase{"SignedBaseOfX", "-2^x",
                 "Знак относится к числу: -2^2 = (-2)^2 = 4. Чтобы получить -(2^2), напишите "
                 "0-2^2."},
        NoteCase{"SignedGroup", "-(x+1)^2",
                 "Знак относится к числу: -2^2 = (-2)^2 = 4. Чтобы получить -(2^2), напишите "
                 "0-2^2."},
        NoteCase{"StackedPowers", "2^3^2",
                 "Степени считаются слева направо: 2^3^2 = (2^3)^2 = 64. Для 2^(3^2) поставьте "
                 "скобки."},
        NoteCase{"StackedPowersOwnNumbers", "1+3^2^2",
                 "Степени считаются слева направо: 3^2^2 = (3^2)^2 = 81. Для 3^(2^2) поставьте "
                 "скобки."},
        NoteCase{"StackedPowersOfX", "x^2^3",
                 "Степени считаются слева направо: 2^3^2 = (2^3)^2 = 64. Для 2^(3^2) поставьте "
                 "скобки."},
        NoteCase{"RootOfPower", "@4^2", "Сначала степень, потом корень: @4^2 = @(4^2) = 4."},
        NoteCase{"RootOfPowerOwnNumbers", "@9^2",
                 "Сначала степень, потом корень: @9^2 = @(9^2) = 9."},
        NoteCase{"RootOfPowerOfX", "@x^2", "Сначала степень, потом корень: @4^2 = @(4^2) = 4."},
        NoteCase{"FirstInTheText", "@4^2+2^3^2",
                 "Сначала степень, потом корень: @4^2 = @(4^2) = 4."},
        NoteCase{"StartText", "2*x^2+3*x+4", ""},
        NoteCase{"MinusXSquaredIsSchoolReading", "-x^2+4", ""},
        NoteCase{"NegativeExponent", "2^-1", ""}, NoteCase{"Subtraction", "4-2^2", ""},
        NoteCase{"BracketedExponent", "2^(3^2)", ""}, NoteCase{"BracketedPower", "(2^3)^2", ""},
        NoteCase{"RootInBrackets", "(@4)^2", ""}, NoteCase{"ProductNotPower", "-2x^2", ""},
        NoteCase{"Unpaired", "((x", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
