// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/calculator_reading.h"

#include <optional>
#include <string_view>
#include <utility>

#include "calc/brackets.h"
#include "calc/extended.h"
#include "calc/implied_products.h"
#include "calc/number_letters.h"
#include "calc/number_text.h"
#include "calc/operators.h"
#include "calc/term_signs.h"

// The reading works the text out once as the rewriter does, with nodes in place of the numbers:
// the same choice of group and operation, the same operand scans, on a text whose operands are
// whole items. Every operation met becomes a node, in the order the rewriter performs them.
//
// That the values a number put in writes do not change the choices rests on three facts of the
// rewriter. A number put in after a sign makes two signs, and two signs where an operand may
// start are folded into one when its group is chosen, before any operation: so a negative value
// acts as a '-' before its digits. Its text ends where its digits end, against an operator or a
// bracket, which the reading makes sure of. And only a group put back, or a letter put in, can
// put a minus before another sign: a result replaces its operands' signs with them.

namespace {

constexpr NumberLetters kLetters = NumberLetters::ArgumentAndParameters;
constexpr std::size_t kNowhere = std::string_view::npos;

bool IsMantissaChar(char c) {
    return IsDigit(c) || c == ',' || c == '.';
}

bool IsExponentLetter(char c) {
    return c == 'E' || c == 'e';
}

// An operand of the text: a number as typed, a letter, or an operation's result.
struct Atom {
    enum class Kind { Typed, Letter, Result };
    Kind kind = Kind::Typed;
    std::string text;
    std::size_t letter = kArgumentLetter;
    int node = kNoNode;
};

// A character of the text, or an operand standing for the characters of its number.
struct Item {
    char symbol = 0;  // 0 for an operand
    int atom = -1;
    bool IsOperand() const { return symbol == 0; }
};

using Items = std::vector<Item>;

struct Text {
    Items items;
    std::vector<Atom> atoms;
};

// The end of a typed number at `at`: everything the operand scans read into one, so that a
// malformed number stays one operand, as the rewriter names it.
std::size_t TypedNumberEnd(std::string_view text, std::size_t at) {
    std::size_t i = at;
    while (i < text.size() && (IsMantissaChar(text[i]) || IsExponentLetter(text[i]))) {
        if (IsExponentLetter(text[i]) && i + 1 < text.size() && IsSign(text[i + 1])) {
            ++i;
        }
        ++i;
    }
    return i;
}

// The text as items; nothing when a character has no meaning of its own there (a blank, another
// letter, an exponent letter after no number) or when an operand would run into what follows it
// once numbers are put in: a typed number that ends in its exponent letter or sign, before a
// letter, a bracket or a root, or at the end of a group.
std::optional<Text> ReadItems(const std::string& text) {
    Text read;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (IsNumberLetter(c, kLetters)) {
            Atom atom{Atom::Kind::Letter, {}, kArgumentLetter, kNoNode};
            if (!IsArgumentLetter(c)) {
                atom.letter = *ParameterIndex(c);
            }
            read.atoms.push_back(atom);
            read.items.push_back({0, int(read.atoms.size()) - 1});
            ++i;
        } else if (IsMantissaChar(c)) {
            const std::size_t end = TypedNumberEnd(text, i);
            read.atoms.push_back({Atom::Kind::Typed, text.substr(i, end - i), 0, kNoNode});
            read.items.push_back({0, int(read.atoms.size()) - 1});
            i = end;
        } else if (IsOperatorChar(c) || c == '(' || c == ')') {
            read.items.push_back({c, -1});
            ++i;
        } else {
            return std::nullopt;
        }
    }
    for (std::size_t i = 0; i + 1 < read.items.size(); ++i) {
        const Item& item = read.items[i];
        const Item& next = read.items[i + 1];
        if (!item.IsOperand()) {
            continue;
        }
        // A number that ends in its exponent letter takes a sign that comes to follow it when
        // its group is put back: "(2E)+x".
        const Atom& atom = read.atoms[std::size_t(item.atom)];
        const bool open_exponent =
            atom.kind == Atom::Kind::Typed && IsExponentLetter(atom.text.back());
        if (next.IsOperand() || next.symbol == '(' || next.symbol == '@' ||
            (open_exponent && next.symbol == ')')) {
            return std::nullopt;
        }
    }
    return read;
}

// A run of items read as the operand scans read characters.
struct Piece {
    bool operand;
    std::size_t start;
    std::size_t length;
    bool sign_place;  // where a sign may start an operand
};

struct Span {
    std::size_t start;
    std::size_t length;
};

// The items of an operand at `at`, a sign where one may stand and the operand: 0 when none.
std::size_t OperandLength(const Items& group, std::size_t at, bool sign_allowed) {
    std::size_t i = at;
    if (sign_allowed && i < group.size() && IsSign(group[i].symbol)) {
        ++i;
    }
    return i < group.size() && group[i].IsOperand() ? i + 1 - at : 0;
}

// A group holds operands and operators only, so every other piece is an operator.
template <typename Visit>
void ReadPieces(const Items& group, Visit visit) {
    bool sign_allowed = true;
    for (std::size_t at = 0; at < group.size();) {
        Piece piece{true, at, OperandLength(group, at, sign_allowed), sign_allowed};
        if (piece.length == 0) {
            piece.operand = false;
            piece.length = 1;
        }
        sign_allowed = !piece.operand;
        if (visit(piece)) {
            return;
        }
        at += piece.length;
    }
}

std::size_t FirstDoubleSign(const Items& group) {
    std::size_t found = kNowhere;
    ReadPieces(group, [&](const Piece& piece) {
        const std::size_t next = piece.start + 1;
        if (!piece.operand && piece.sign_place && IsSign(group[piece.start].symbol) &&
            next < group.size() && IsSign(group[next].symbol)) {
            found = piece.start;
        }
        return found != kNowhere;
    });
    return found;
}

std::size_t FirstSumOrDifference(const Items& group) {
    std::size_t found = kNowhere;
    ReadPieces(group, [&](const Piece& piece) {
        if (!piece.operand && IsSign(group[piece.start].symbol)) {
            found = piece.start;
        }
        return found != kNowhere;
    });
    return found;
}

std::size_t FirstSymbol(const Items& group, char symbol) {
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (group[i].symbol == symbol) {
            return i;
        }
    }
    return kNowhere;
}

// The operand that ends just before the operator at `op`; nothing when none does.
std::optional<Span> LeftOperand(const Items& group, std::size_t op) {
    std::optional<Piece> before;
    ReadPieces(group, [&](const Piece& piece) {
        if (piece.start + piece.length > op) {
            return true;
        }
        before = piece;
        return false;
    });
    if (before && before->operand && before->start + before->length == op) {
        return Span{before->start, before->length};
    }
    return std::nullopt;
}

class Reading {
  public:
    Reading(FunctionTree& tree, std::vector<Atom> atoms) : tree_(tree), atoms_(std::move(atoms)) {}

    void WorkOut(Items text);

  private:
    bool IsNumber(const Items& group) const;
    std::optional<int> ReadOperand(const Items& group, Span span, int read_before);
    bool Perform(Items& group, std::size_t at);
    void Splice(Items& group, std::size_t from, std::size_t to, int node);
    void AddFault(FaultKind fault, std::string message = {}, int read_before = kNoNode);

    FunctionTree& tree_;
    std::vector<Atom> atoms_;
};

// Whether the group's text would be a number text: one operand with at most a sign.
bool Reading::IsNumber(const Items& group) const {
    const std::size_t length = group.size();
    if (length == 0 || length > 2 || OperandLength(group, 0, true) != length) {
        return false;
    }
    const Atom& atom = atoms_[std::size_t(group.back().atom)];
    return atom.kind != Atom::Kind::Typed || IsNumberText(atom.text, tree_.separator);
}

// The node of the operand's value; nothing, after adding the fault, where its text is no number.
// The operand read before it, when given, is read first: reading it may overflow.
std::optional<int> Reading::ReadOperand(const Items& group, Span span, int read_before) {
    const char sign = span.length == 2 ? group[span.start].symbol : 0;
    const Atom& atom = atoms_[std::size_t(group[span.start + span.length - 1].atom)];
    int node = kNoNode;
    switch (atom.kind) {
        case Atom::Kind::Typed: {
            const std::string written = sign != 0 ? sign + atom.text : atom.text;
            Extended value = 0;
            if (!ParseNumberText(written, tree_.separator, value)) {
                AddFault(FaultKind::Operand, written, read_before);
                return std::nullopt;
            }
            Node number;
            number.value = static_cast<double>(value);
            return tree_.Add(number);
        }
        case Atom::Kind::Letter: {
            Node letter;
            letter.kind = NodeKind::Letter;
            letter.letter = atom.letter;
            node = tree_.Add(letter);
            break;
        }
        case Atom::Kind::Result:
            node = atom.node;
            break;
    }
    if (sign == '-') {
        Node negate;
        negate.kind = NodeKind::Negate;
        negate.first = node;
        node = tree_.Add(negate);
    }
    return node;
}

void Reading::AddFault(FaultKind fault, std::string message, int read_before) {
    Node node;
    node.kind = NodeKind::Fault;
    node.fault = fault;
    tree_.fault_operand = std::move(message);
    node.first = read_before;
    tree_.Add(std::move(node));
}

void Reading::Splice(Items& group, std::size_t from, std::size_t to, int node) {
    atoms_.push_back({Atom::Kind::Result, {}, kArgumentLetter, node});
    group.erase(group.begin() + std::ptrdiff_t(from), group.begin() + std::ptrdiff_t(to));
    group.insert(group.begin() + std::ptrdiff_t(from), Item{0, int(atoms_.size()) - 1});
}

// The operation of the operator at `at`; false, after adding the fault, where an operand is
// missing or no number. A lone '-' after the operator is named, as the rewriter names it.
bool Reading::Perform(Items& group, std::size_t at) {
    const char symbol = group[at].symbol;
    std::optional<int> left;
    std::size_t from = at;
    if (symbol != '@') {
        const std::optional<Span> span = LeftOperand(group, at);
        if (!span) {
            AddFault(FaultKind::Operand);
            return false;
        }
        left = ReadOperand(group, *span, kNoNode);
        if (!left) {
            return false;
        }
        from = span->start;
    }
    const int read_before = left.value_or(kNoNode);
    const std::size_t length = OperandLength(group, at + 1, true);
    if (length == 0) {
        const bool lone_minus = at + 1 < group.size() && group[at + 1].symbol == '-';
        AddFault(FaultKind::Operand, lone_minus ? "-" : "", read_before);
        return false;
    }
    const std::optional<int> right = ReadOperand(group, {at + 1, length}, read_before);
    if (!right) {
        return false;
    }
    Node operation;
    if (symbol == '@') {
        operation.kind = NodeKind::Root;
        operation.first = *right;
    } else {
        operation.kind = NodeKind::Operation;
        operation.symbol = symbol;
        operation.first = *left;
        operation.second = *right;
    }
    Splice(group, from, at + 1 + length, tree_.Add(operation));
    return true;
}

void Reading::WorkOut(Items text) {
    Items group;
    std::size_t open = kNowhere;
    std::size_t close = kNowhere;
    bool between_groups = true;
    bool may_hold_two_signs = true;
    while (!IsNumber(text)) {
        if (between_groups) {
            // The leftmost innermost group, or the whole text.
            close = FirstSymbol(text, ')');
            if (close == kNowhere) {
                open = kNowhere;
                group = text;
            } else {
                open = close;
                while (text[open].symbol != '(') {
                    --open;
                }
                group.assign(text.begin() + std::ptrdiff_t(open + 1),
                             text.begin() + std::ptrdiff_t(close));
            }
            between_groups = false;
        }
        std::size_t at = kNowhere;
        if (may_hold_two_signs) {
            at = FirstDoubleSign(group);
            may_hold_two_signs = at != kNowhere;
        }
        if (at != kNowhere) {
            group[at].symbol = group[at].symbol == group[at + 1].symbol ? '+' : '-';
            group.erase(group.begin() + std::ptrdiff_t(at + 1));
        } else {
            for (const char symbol : {'^', '@', '/', '*'}) {
                if (at = FirstSymbol(group, symbol); at != kNowhere) {
                    break;
                }
            }
            if (at == kNowhere) {
                at = FirstSumOrDifference(group);
            }
            if (at != kNowhere && !Perform(group, at)) {
                return;
            }
        }
        if (IsNumber(group)) {
            if (open != kNowhere) {
                text.erase(text.begin() + std::ptrdiff_t(open),
                           text.begin() + std::ptrdiff_t(close + 1));
                text.insert(text.begin() + std::ptrdiff_t(open), group.begin(), group.end());
            } else {
                text = group;
            }
            between_groups = true;
            may_hold_two_signs = true;
        } else if (at == kNowhere) {
            AddFault(FaultKind::WholeText);  // nothing left to do, and no number
            return;
        }
    }
    ReadOperand(text, {0, text.size()}, kNoNode);
}

// Blanks typed after the end ("x^2 ") belong to the last operand, where the rewriter's scans read
// them into the number and its name; anywhere else a blank leaves the rewriter's reading to it.
std::string WithoutTrailingBlanks(const std::string& text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

void KeepTrailingBlanks(const std::string& text, Text& read) {
    const std::size_t end = text.find_last_not_of(' ');
    const std::size_t blanks = text.size() - (end == std::string::npos ? 0 : end + 1);
    if (blanks > 0 && !read.items.empty() && read.items.back().IsOperand()) {
        Atom& last = read.atoms[std::size_t(read.items.back().atom)];
        if (last.kind == Atom::Kind::Typed) {
            last.text.append(blanks, ' ');
        }
    }
}

bool HasArgumentLetter(const std::string& text) {
    return text.find_first_of("xX") != std::string::npos;
}

}  // namespace

FunctionTree ReadCalculatorText(const std::string& text, char separator) {
    FunctionTree tree;
    tree.text = text;
    tree.separator = separator;
    if (IsNumberText(text, separator)) {
        Extended value = 0;
        ParseNumberText(text, separator, value);
        Node number;
        number.value = static_cast<double>(value);
        tree.Add(number);
        return tree;
    }
    const std::string prepared =
        BracketSignedPowers(InsertImpliedProducts(text, kLetters), kLetters);
    std::optional<Text> read =
        BracketsPair(text) ? ReadItems(WithoutTrailingBlanks(prepared)) : std::nullopt;
    if (read) {
        KeepTrailingBlanks(prepared, *read);
    }
    if (!read) {
        Node whole;
        if (BracketsPair(text)) {
            whole.kind = NodeKind::Rewritten;
        } else {
            whole.kind = NodeKind::Fault;
            whole.fault = FaultKind::Brackets;
        }
        tree.Add(whole);
        tree.parameters = UsedParameters(text);
        tree.uses_argument = HasArgumentLetter(text);
        return tree;
    }
    for (const Atom& atom : read->atoms) {
        tree.uses_argument = tree.uses_argument ||
                             (atom.kind == Atom::Kind::Letter && atom.letter == kArgumentLetter);
    }
    for (std::size_t index = 0; index < kParameterCount; ++index) {
        for (const Atom& atom : read->atoms) {
            if (atom.kind == Atom::Kind::Letter && atom.letter == index) {
                tree.parameters.push_back(kParameterLetters[index]);
                break;
            }
        }
    }
    Reading(tree, read->atoms).WorkOut(read->items);
    return tree;
}
