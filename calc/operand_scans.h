// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The operand texts on either side of an operator and the splices that replace an operation by
// the number text of its result. Positions count from 1.
//
// An operand is a number text: blanks (only at the start of the group), a sign, digits with a
// decimal separator, an exponent letter with its own sign, blanks (only at the end of the group).
// A '+' or '-' is a sign only at the start of the group, right after an operator or right after
// an exponent letter; after an operand it is an operator. The operand's text runs over every
// character a number is made of, so a malformed number is converted, and named, whole.

// Where an operand's text lies and what it is worth.
struct Operand {
    int position = 0;
    int length = 0;
    double value = 0;
};

// The operand that ends just before the operator at pos, its value read with the decimal
// separator. Throws EConvertError when none does (for the empty text), or for an operand text
// that is not a number; EOverflow for a value beyond the double range.
Operand LeftOperand(const std::string& text, int pos, char separator);
// The operand that starts just after the operator at pos. Throws like LeftOperand; a lone '-'
// there is named in the message.
Operand RightOperand(const std::string& text, int pos, char separator);

// The position of the first '+' or '-' that is an operator, not a sign; 0 when there is none.
int FirstSumOrDifference(const std::string& text);

// The position of the first of two signs where an operand may start ("--2", "2*-+3"), as a
// negative argument put in after a sign gives; 0 when there is none.
int FirstDoubleSign(const std::string& text);
// Replaces the two signs at pos by the one they make together.
void FoldDoubleSign(std::string& text, int pos);

// Replaces the two operand texts and the operator between them by the number text of result,
// written with the decimal separator.
void SpliceBinary(std::string& text, const Operand& left, const Operand& right, double result,
                  char separator);
// Replaces the prefix operator at pos and its operand's text by the number text of result.
void SpliceRoot(std::string& text, int pos, const Operand& operand, double result, char separator);
