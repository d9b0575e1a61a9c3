// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/operand_scans.h"

#include <string_view>

#include "calc/number_text.h"
#include "calc/operators.h"
#include "calc/text_edit.h"

namespace {

// Both separators are read into the operand, so a number typed with the other locale's separator
// is named whole in the conversion error instead of being split into two numbers.
bool IsMantissaChar(char c) {
    return IsDigit(c) || c == ',' || c == '.';
}

bool IsExponentLetter(char c) {
    return c == 'E' || c == 'e';
}

// Length of the operand text that starts at index `at`, 0 when none does.
std::size_t OperandLength(std::string_view text, std::size_t at, bool sign_allowed) {
    const std::size_t n = text.size();
    std::size_t i = at;
    if (at == 0) {
        while (i < n && text[i] == ' ') {
            ++i;
        }
    }
    if (sign_allowed && i < n && IsSign(text[i])) {
        ++i;
    }
    const std::size_t mantissa = i;
    while (i < n && IsMantissaChar(text[i])) {
        ++i;
    }
    if (i == mantissa) {
        return 0;
    }
    // The rest of a number, exponent included, and whatever else a number is made of: a malformed
    // number is then named whole in the conversion error, and two operands never touch.
    while (i < n && (IsMantissaChar(text[i]) || IsExponentLetter(text[i]))) {
        if (IsExponentLetter(text[i]) && i + 1 < n && IsSign(text[i + 1])) {
            ++i;
        }
        ++i;
    }
    std::size_t end = i;
    while (end < n && text[end] == ' ') {
        ++end;
    }
    return (end == n ? n : i) - at;
}

enum class PieceKind { Operand, Operator, Other };

struct Piece {
    PieceKind kind;
    std::size_t start;
    std::size_t length;
    bool sign_place;  // where a sign may start an operand
};

// Reads the text from `from`, one operand, operator or other character at a time, until `visit`
// returns true. Only reading from the start, or from just after a character that is always an
// operator of its own, tells a sign from an operator.
template <typename Visit>
void ReadPieces(std::string_view text, Visit visit, std::size_t from = 0) {
    bool sign_allowed = true;
    for (std::size_t at = from; at < text.size();) {
        Piece piece{PieceKind::Operand, at, OperandLength(text, at, sign_allowed), sign_allowed};
        if (piece.length == 0) {
            piece.kind = IsOperatorChar(text[at]) ? PieceKind::Operator : PieceKind::Other;
            piece.length = 1;
        }
        sign_allowed = piece.kind == PieceKind::Operator;
        if (visit(piece)) {
            return;
        }
        at += piece.length;
    }
}

// Whether the character at `at` is an operator piece wherever the reading starts.
bool IsAnchor(std::string_view text, std::size_t at) {
    const char c = text[at];
    return IsRankedOperator(c) || (IsSign(c) && at > 0 && IsMantissaChar(text[at - 1]));
}

Operand ReadOperand(const std::string& text, std::size_t start, std::size_t length,
                    char separator) {
    return {int(start) + 1, int(length), TextToNumber(text.substr(start, length), separator)};
}

}  // namespace

Operand LeftOperand(const std::string& text, int pos, char separator) {
    const std::size_t op = std::size_t(pos - 1);
    Piece before{PieceKind::Other, 0, 0, false};
    // The reading can start just after the nearest character before the operator that is always an
    // operator of its own: '^', '@', '/', '*', or a sign right after a digit or separator, which
    // ends a number. What follows reads the same as from the start, and long sums and products
    // do not read their whole text again for every operation.
    std::size_t from = op;
    while (from > 0 && !IsAnchor(text, from - 1)) {
        --from;
    }
    ReadPieces(
        text,
        [&](const Piece& piece) {
            if (piece.start + piece.length > op) {
                return true;
            }
            before = piece;
            return false;
        },
        from);
    const bool found = before.kind == PieceKind::Operand && before.start + before.length == op;
    return found ? ReadOperand(text, before.start, before.length, separator)
                 : ReadOperand(text, op, 0, separator);
}

Operand RightOperand(const std::string& text, int pos, char separator) {
    const std::size_t start = std::size_t(pos);
    std::size_t length = OperandLength(text, start, true);
    if (length == 0 && start < text.size() && text[start] == '-') {
        length = 1;  // a lone '-' is named in the conversion error
    }
    return ReadOperand(text, start, length, separator);
}

int FirstSumOrDifference(const std::string& text) {
    int found = 0;
    ReadPieces(text, [&](const Piece& piece) {
        if (piece.kind == PieceKind::Operator && IsSign(text[piece.start])) {
            found = int(piece.start) + 1;
        }
        return found != 0;
    });
    return found;
}

int FirstDoubleSign(const std::string& text) {
    int found = 0;
    ReadPieces(text, [&](const Piece& piece) {
        const std::size_t next = piece.start + 1;
        if (piece.kind == PieceKind::Operator && piece.sign_place && IsSign(text[piece.start]) &&
            next < text.size() && IsSign(text[next])) {
            found = int(piece.start) + 1;
        }
        return found != 0;
    });
    return found;
}

void FoldDoubleSign(std::string& text, int pos) {
    const auto at = std::size_t(pos - 1);
    text.replace(at, 2, 1, text[at] == text[at + 1] ? '+' : '-');
}

void SpliceBinary(std::string& text, const Operand& left, const Operand& right, double result,
                  char separator) {
    DeleteText(text, left.position, right.position + right.length - left.position);
    InsertText(NumberToText(result, separator), text, left.position);
}

void SpliceRoot(std::string& text, int pos, const Operand& operand, double result, char separator) {
    DeleteText(text, pos, operand.position + operand.length - pos);
    InsertText(NumberToText(result, separator), text, pos);
}
