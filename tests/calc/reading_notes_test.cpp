// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/reading_notes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the note that tells how an expression is read when a student might read it otherwise.
// ReadingNote returns one text for a sign before a powered number or bracket, for powers stacked
// without brackets, or for a root of a power, and an empty text when none of these occurs. The
// expected notes are compared whole, so their wording and the worked numbers in them are fixed
// here.
struct NoteCase {
    const char* name;
    const char* expression;
    const char* note;  // empty when none applies
};

// With ',' as the decimal separator.
class ReadingNotes : public ::testing::TestWithParam<NoteCase> {};

TEST_P(ReadingNotes, TellTheCalculatorsReading) {
    EXPECT_EQ(ReadingNote(GetParam().expression, ','), GetParam().note);
}

// A note uses the expression's own numbers where it can: "1+2*-3^2" is explained by -3^2 = 9. With
// x or a bracket in that place it falls back on sample numbers, so "x^2^3" is explained by 2^3^2 =
// 64. With two occasions the first in the text wins. "-x^2+4" gets no note, since there the sign
// goes on the whole power anyway.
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

// A pasted page is not read for a note at every key typed; the value is worked out all the same.
TEST(ReadingNotesLength, APastedPageGetsNoNote) {
    std::string page = "-2^2";
    // Each round adds a complete term of four characters, so the text stays well formed and ends
    // at 2004 characters.
    while (page.size() <= 2000) {
        page += "+(1)";
    }
    EXPECT_EQ(ReadingNote(page, ','), "");
    // The first 100 characters are "-2^2" and 24 whole terms, so this shorter text differs from
    // the page in length alone. It must get its note, which shows that the length silenced the
    // page.
    EXPECT_NE(ReadingNote(page.substr(0, 100), ','), "");
}

}  // namespace
