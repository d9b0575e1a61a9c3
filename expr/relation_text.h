// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// An equation or an inequality as a pupil types it: two sides and the one relation sign between
// them, "x^2 - 4 > 0", "x^2 = x + 2", or a region of the plane, "y > x^2".

enum class RelationSign { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

// "=", "≠", "<", "≤", ">", "≥".
std::string_view RelationSignText(RelationSign sign);
// Whether a difference of this sign, -1, 0 or 1, satisfies the relation "difference ⋚ 0".
bool SignHolds(RelationSign sign, int difference_sign);
// Whether the relation holds where both sides are equal.
bool IsClosed(RelationSign sign);

// The text cut at its relation sign, both sides as typed, without the blanks around them.
struct RelationText {
    std::string left;
    std::string right;
    RelationSign sign = RelationSign::Equal;
    // The left side is the letter y alone, so the relation is a region of the plane, y ⋚ right.
    bool in_y = false;
};

// Nothing when the text has no relation sign: it is a function, not a relation. The signs are
// =, <, >, <=, >=, ≤, ≥, ≠ (also != and <>).
std::optional<RelationText> CutRelation(std::string_view text);

// Whether the text has a relation sign at all: a relation, well written or not, and no function.
bool HasRelationSign(std::string_view text);

// Why a relation cannot be solved, said to the user; empty when it can.
std::string RelationError(std::string_view text);

// "x² − 4 > 0" as it is written back: the sides as typed, the sign between them.
std::string RelationLine(const RelationText& text);
