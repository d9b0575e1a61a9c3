// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/relation_text.h"

#include <array>
#include <vector>

namespace {

// Finds the relation signs in a typed text and cuts the text in two at the only one. FindSigns is
// the single scanner: CutRelation, HasRelationSign and RelationError go by the list it returns, so
// they agree on what counts as a sign. CutRelation turns a relation with y alone on the right
// round, so that y is found on the left, and RelationError judges the sides after that turn.
// SignHolds gives the meaning of each sign, and IsClosed follows from it.
struct SignSpelling {
    std::string_view text;
    RelationSign sign;
};

// Longer spellings first, so "<=" is not read as "<" followed by "=".
constexpr std::array kSpellings{
    SignSpelling{"<=", RelationSign::LessEqual}, SignSpelling{">=", RelationSign::GreaterEqual},
    SignSpelling{"!=", RelationSign::NotEqual},  SignSpelling{"<>", RelationSign::NotEqual},
    SignSpelling{"≤", RelationSign::LessEqual},  SignSpelling{"≥", RelationSign::GreaterEqual},
    SignSpelling{"≠", RelationSign::NotEqual},   SignSpelling{"=", RelationSign::Equal},
    SignSpelling{"<", RelationSign::Less},       SignSpelling{">", RelationSign::Greater},
};

// Offset and length are in bytes, since "≤" takes three bytes in UTF-8 and "<" one; the right side
// of the relation starts at their sum.
struct FoundSign {
    std::size_t at;
    std::size_t length;
    RelationSign sign;
};

std::vector<FoundSign> FindSigns(std::string_view text) {
    std::vector<FoundSign> found;
    // At each place the first spelling in table order wins and the scan jumps past it, so "x<=2"
    // gives one sign of length 2, while "x=<2" gives two signs.
    for (std::size_t at = 0; at < text.size();) {
        bool matched = false;
        for (const SignSpelling& spelling : kSpellings) {
            if (text.substr(at).starts_with(spelling.text)) {
                found.push_back({at, spelling.text.size(), spelling.sign});
                at += spelling.text.size();
                matched = true;
                break;
            }
        }
        at += matched ? 0 : 1;
    }
    return found;
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// Mirrors the sign for swapped sides, which is not negation: < becomes > and not ≥, while = and ≠
// stay as they are.
RelationSign Reversed(RelationSign sign) {
    switch (sign) {
        case RelationSign::Less:
            return RelationSign::Greater;
        case RelationSign::LessEqual:
            return RelationSign::GreaterEqual;
        case RelationSign::Greater:
            return RelationSign::Less;
        case RelationSign::GreaterEqual:
            return RelationSign::LessEqual;
        default:
            return sign;
    }
}

bool IsLetterY(const std::string& side) {
    return side == "y" || side == "Y";
}

}  // namespace

std::string_view RelationSignText(RelationSign sign) {
    constexpr std::array<std::string_view, 6> kTexts{"=", "≠", "<", "≤", ">", "≥"};
    // The table is indexed by the enum's value, so its order must follow the declaration of
    // RelationSign.
    return kTexts[std::size_t(sign)];
}

bool SignHolds(RelationSign sign, int difference_sign) {
    switch (sign) {
        case RelationSign::Equal:
            return difference_sign == 0;
        case RelationSign::NotEqual:
            return difference_sign != 0;
        case RelationSign::Less:
            return difference_sign < 0;
        case RelationSign::LessEqual:
            return difference_sign <= 0;
        case RelationSign::Greater:
            return difference_sign > 0;
        case RelationSign::GreaterEqual:
            return difference_sign >= 0;
    }
    return false;
}

bool IsClosed(RelationSign sign) {
    return SignHolds(sign, 0);
}

std::optional<RelationText> CutRelation(std::string_view text) {
    const std::vector<FoundSign> signs = FindSigns(text);
    // Several signs give nothing too, as in "1 < x < 3"; RelationError counts them for its
    // message.
    if (signs.size() != 1) {
        return std::nullopt;
    }
    const FoundSign& found = signs.front();
    RelationText cut{Trimmed(text.substr(0, found.at)),
                     Trimmed(text.substr(found.at + found.length)), found.sign};
    // "x^2 < y" is the region y > x^2.
    if (IsLetterY(cut.right) && !IsLetterY(cut.left)) {
        std::swap(cut.left, cut.right);
        cut.sign = Reversed(cut.sign);
    }
    cut.in_y = IsLetterY(cut.left);
    return cut;
}

bool HasRelationSign(std::string_view text) {
    return !FindSigns(text).empty();
}

std::string RelationError(std::string_view text) {
    const std::vector<FoundSign> signs = FindSigns(text);
    if (signs.empty()) {
        return "В записи нет знака =, <, >, ≤, ≥ или ≠";
    }
    if (signs.size() > 1) {
        return "В записи должен быть один знак отношения, а их " + std::to_string(signs.size());
    }
    // Exactly one sign is left at this point, so CutRelation has a value and needs no check.
    const std::optional<RelationText> cut = CutRelation(text);
    if (cut->left.empty() || cut->right.empty()) {
        return "У знака " + std::string(RelationSignText(cut->sign)) +
               " нет левой или правой части";
    }
    // CutRelation has already moved a lone y away from the right, so y is still here only if both
    // sides are y, as in "y = y".
    if (IsLetterY(cut->right)) {
        return "Буква y может стоять только в одной части";
    }
    return {};
}

std::string RelationLine(const RelationText& text) {
    return text.left + " " + std::string(RelationSignText(text.sign)) + " " + text.right;
}
