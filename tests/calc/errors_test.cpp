// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/errors.h"

#include <gtest/gtest.h>

namespace {

// Pins the message texts of the calculator's errors.
TEST(ErrorMessages, AreTheExactTexts) {
    EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
    EXPECT_STREQ(EZeroDivide().what(), "Floating point division by zero");
    EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
    EXPECT_STREQ(EConvertError("x").what(), "'x' is not a valid floating point value");
    // Read through the base, the text must stay that of the derived class, as a handler for
    // ProgramError sees it.
    const ProgramError& base = EOverflow();
    EXPECT_STREQ(base.what(), "Floating point overflow");
}

}  // namespace
