// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/operand_scans.h"

#include <gtest/gtest.h>

#include "calc/errors.h"
#include "tests/support/test_name.h"

namespace {

// Checks the steps that rewrite an expression text one operation at a time. LeftOperand and
// RightOperand read the number text on either side of an operator and report its value, start and
// length. SpliceBinary and SpliceRoot then use those places to put a result where the operation
// stood, so the scans have to run on the text as it is before the splice. FirstSumOrDifference
// looks for the first '+' or '-' that is an operator and not a sign. Positions count from 1.
struct ScanCase {
    const char* text;
    int pos;
    double value;
    int position;  // where the operand text starts
    int length;
};

void PrintTo(const ScanCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" at " << c.pos;
}

// No table holds the same text and operator position twice.
template <typename Case>
std::string TextAtPos(const ::testing::TestParamInfo<Case>& info) {
    return TestName(info.param.text) + "_At" + NumberName(info.param.pos);
}

// Every scan and splice here reads and writes with ',' as the decimal separator.
class OperandLeft : public ::testing::TestWithParam<ScanCase> {};

TEST_P(OperandLeft, ReadsTheOperandTextBeforeTheOperator) {
    const ScanCase& c = GetParam();
    const Operand operand = LeftOperand(c.text, c.pos, ',');
    EXPECT_EQ(operand.value, c.value) << c.text;
    // Start and length matter as much as the value, since the splice cuts by them: "1,50" has the
    // value 1.5 but has to cover four characters.
    EXPECT_EQ(operand.position, c.position) << c.text;
    EXPECT_EQ(operand.length, c.length) << c.text;
}

// What stands before a '-' or '+' decides its meaning. In "4--2^2" the minus at 2 follows an
// operand and is an operator, and the one at 3 is a sign, so the operand is "-2". In "2+1E+3*2"
// the second '+' belongs to the exponent and the operand is "1E+3". A blank in front counts in the
// length, as in " 2+3".
INSTANTIATE_TEST_SUITE_P(
    Cases, OperandLeft,
    ::testing::Values(ScanCase{"2*4+3", 4, 4, 3, 1}, ScanCase{"1,5*2", 4, 1.5, 1, 3},
                      // after an operand, '+' and '-' are operators, not signs
                      ScanCase{"6-2+1", 4, 2, 3, 1}, ScanCase{"8+3*2", 4, 3, 3, 1},
                      // at the start and after an operator they are signs
                      ScanCase{"-3-2", 3, -3, 1, 2}, ScanCase{"4--2^2", 5, -2, 3, 2},
                      ScanCase{"2^3+-4*5", 7, -4, 5, 2},
                      // typed forms are read whole, exponent included
                      ScanCase{"1E-6*3", 5, 1e-6, 1, 4}, ScanCase{"1,50*2", 5, 1.5, 1, 4},
                      ScanCase{"03*2", 3, 3, 1, 2}, ScanCase{",5*2", 3, 0.5, 1, 2},
                      ScanCase{"2+1E+3*2", 7, 1000, 3, 4}, ScanCase{" 2+3", 3, 2, 1, 2}),
    TextAtPos<ScanCase>);

// Derives from OperandLeft only to take the same parameter type. It is a suite of its own, so the
// tests of OperandLeft do not run on its rows.
class OperandRight : public OperandLeft {};

TEST_P(OperandRight, ReadsTheOperandTextAfterTheOperator) {
    const ScanCase& c = GetParam();
    const Operand operand = RightOperand(c.text, c.pos, ',');
    EXPECT_EQ(operand.value, c.value) << c.text;
    EXPECT_EQ(operand.position, c.position) << c.text;
    EXPECT_EQ(operand.length, c.length) << c.text;
}

// The minus after an operator or an exponent letter is part of the operand, the next one ends it:
// "1+1E-5-1" gives "1E-5". A blank at the end is counted in.
INSTANTIATE_TEST_SUITE_P(
    Cases, OperandRight,
    ::testing::Values(ScanCase{"2*4+3", 2, 4, 3, 1}, ScanCase{"2^-1", 2, -1, 3, 2},
                      ScanCase{"3*-2", 2, -2, 3, 2}, ScanCase{"1+1E-5-1", 2, 1e-5, 3, 4},
                      ScanCase{"2*2,5E1/5", 2, 25, 3, 5}, ScanCase{"2+3 ", 2, 3, 3, 2}),
    TextAtPos<ScanCase>);

// The field left chooses the scan: true reads before the operator, false after it.
struct FailureCase {
    bool left;
    const char* text;
    int pos;
    const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" at " << c.pos << (c.left ? ", left" : ", right");
}

class OperandScanFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(OperandScanFailure, NamesWhatStandsThereInTheConversionError) {
    const FailureCase& c = GetParam();
    try {
        c.left ? LeftOperand(c.text, c.pos, ',') : RightOperand(c.text, c.pos, ',');
        // Reached only when the scan did not throw, which would otherwise pass unnoticed.
        FAIL() << c.text;
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), c.message) << c.text;
    }
}

// The quoted text shows how far the scan got. A letter, an operator or a blank right beside the
// operator stops it at once and leaves '', so "2 +3" fails although " 2+3" is read. A wrong
// separator does not stop it: "1.5" is taken whole and then refused as a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, OperandScanFailure,
    ::testing::Values(
        FailureCase{true, "+5", 1, "'' is not a valid floating point value"},
        FailureCase{false, "2+", 2, "'' is not a valid floating point value"},
        FailureCase{true, "2 +3", 3, "'' is not a valid floating point value"},
        FailureCase{false, "2+ 3", 2, "'' is not a valid floating point value"},
        FailureCase{true, "y+1", 2, "'' is not a valid floating point value"},
        FailureCase{true, "2+*3", 3, "'' is not a valid floating point value"},
        FailureCase{false, "2*-", 2, "'-' is not a valid floating point value"},
        FailureCase{true, "1.5*2", 4, "'1.5' is not a valid floating point value"},
        FailureCase{true, "1E5,5*2", 6, "'1E5,5' is not a valid floating point value"},
        FailureCase{false, "2*1,2,3", 2, "'1,2,3' is not a valid floating point value"}),
    [](const auto& info) { return TextAtPos(info) + (info.param.left ? "_Left" : "_Right"); });

TEST(OperandRightOverflow, OperandBeyondTheDoubleRangeOverflows) {
    // "1E400" is a well-formed number, so the error has to be EOverflow and not the EConvertError
    // of the table above.
    EXPECT_THROW(RightOperand("2*1E400", 2, ','), EOverflow);
}

TEST(OperandSumOrDifference, TellsOperatorsFromSigns) {
    const std::pair<const char*, int> cases[] = {
        {"6-2+1", 2}, {"-3-2", 3}, {"2*-3", 0}, {"1E-5+1", 5}, {"2--3", 2},
        {"--3", 1},   {"y-1", 2},  {"2^3", 0},  {"-5", 0},     {"1E-5-1E-5", 5},
    };
    // 0 means that no such operator was found, as in "-5", where the minus is a sign. In
    // "1E-5-1E-5" the minus at 3 belongs to the exponent, so the answer is 5. In "--3" it is the
    // first minus that is reported.
    for (const auto& [text, position] : cases) {
        EXPECT_EQ(FirstSumOrDifference(text), position) << text;
    }
}

struct SpliceCase {
    const char* text;
    int pos;
    double result;
    const char* spliced;
};

void PrintTo(const SpliceCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" at " << c.pos;
}

class OperandSpliceBinary : public ::testing::TestWithParam<SpliceCase> {};

// The splice replaces exactly the texts the scans read, whatever form they were typed in.
TEST_P(OperandSpliceBinary, ReplacesTheOperationByItsResult) {
    const SpliceCase& c = GetParam();
    std::string text = c.text;
    // Both operands are read before the text changes, because their positions hold only for the
    // text they were read from.
    const Operand left = LeftOperand(text, c.pos, ',');
    const Operand right = RightOperand(text, c.pos, ',');
    SpliceBinary(text, left, right, c.result, ',');
    EXPECT_EQ(text, c.spliced);
}

// A negative result goes in with its sign and no brackets, so "6-2*-3" becomes "6--6", which the
// scans can read again as 6 minus -6. Blanks counted into an operand disappear with it: " 2+3 "
// becomes "5".
INSTANTIATE_TEST_SUITE_P(
    Cases, OperandSpliceBinary,
    ::testing::Values(SpliceCase{"2*2^2+3", 4, 4, "2*4+3"}, SpliceCase{"8+3*2", 4, 6, "8+6"},
                      SpliceCase{"14+4", 3, 18, "18"}, SpliceCase{"6-2*-3", 4, -6, "6--6"},
                      SpliceCase{"1,50*2", 5, 3, "3"}, SpliceCase{"03*2", 3, 6, "6"},
                      SpliceCase{"1E3*2+1", 4, 2000, "2000+1"},
                      SpliceCase{"1-1E-6*3", 7, 3e-6, "1-3E-6"}, SpliceCase{" 2+3 ", 3, 5, "5"}),
    TextAtPos<SpliceCase>);

TEST(OperandSpliceRoot, ReplacesTheRootAndItsOperand) {
    const SpliceCase cases[] = {
        {"@16", 1, 4, "4"},
        {"@9+1", 1, 3, "3+1"},
        {"3*@4", 3, 2, "3*2"},
        {"@2,250", 1, 1.5, "1,5"},
    };
    for (const SpliceCase& c : cases) {
        std::string text = c.text;
        // A root has an operand on the right only, and pos is the place of '@' itself. The operand
        // is read from the old text, as arguments are evaluated before the call changes it. In
        // "@2,250" all six characters give way to "1,5".
        SpliceRoot(text, c.pos, RightOperand(text, c.pos, ','), c.result, ',');
        EXPECT_EQ(text, c.spliced);
    }
}

}  // namespace
