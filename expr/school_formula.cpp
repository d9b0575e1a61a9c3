// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/school_formula.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

#include "calc/parameters.h"

namespace {

// How tightly a written piece holds together, loosest first.
enum class Rank { Sum, Product, Sign, Power, Atom };

// What Write returns for a subtree: its text and the facts a parent needs to join it without
// parsing the text again. The rank decides on brackets; the flags decide whether a neighbour may
// stand beside it, needs a space or needs a dot. A default piece is an atom with every flag off.
struct Piece {
    std::string text;
    Rank rank = Rank::Atom;
    // It ends with a function's argument written without brackets, which would take in an
    // operand written beside it.
    bool open_end = false;
    // It starts with a function's name or a root sign, which ends such an argument.
    bool starts_with_name = false;
    bool starts_with_digit = false;
    bool starts_with_bar = false;
    // The text ends in a Latin letter, which could run into a function's name after it: the letter
    // c followed at once by tg would be read as ctg. Product puts a space there.
    bool ends_with_letter = false;
    // It starts with a negative number of a tree built elsewhere: "−2x" reads as −(2x), the same
    // value, so the minus needs no brackets before a product.
    bool negative_number_first = false;
};

// Brackets make an atom: the flags of the inner piece are dropped, since nothing outside can run
// into what is inside.
Piece Bracketed(const Piece& piece) {
    Piece bracketed;
    bracketed.text = "(" + piece.text + ")";
    return bracketed;
}

constexpr std::string_view kMinus = "−";
constexpr std::string_view kSpacedMinus = " − ";

constexpr std::string_view kRaisedDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
constexpr std::string_view kLoweredDigits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};

bool IsWhole(double value) {
    // Below 1e15 a whole double is exact and fits long long, which Digits relies on for its cast.
    // The signbit test shuts out −0, which passes value >= 0.
    return value >= 0 && value < 1e15 && value == std::trunc(value) && !std::signbit(value);
}

std::string Digits(double whole, const std::string_view (&digits)[10]) {
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(whole)).ptr;
    std::string written;
    for (const char* c = buffer; c != end; ++c) {
        written += digits[*c - '0'];
    }
    return written;
}

std::string NumberText(double value, char separator) {
    if (value == std::numbers::pi) {
        return "π";
    }
    if (value == std::numbers::e) {
        return "e";
    }
    // Fixed notation is needed, since the "e" of an exponent would be read as the constant e. The
    // largest doubles take 309 digits and the smallest somewhat more, which 512 holds.
    char buffer[512];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
    std::string written(buffer, end);
    for (char& c : written) {
        if (c == '.') {
            c = separator;
        }
    }
    return written;
}

char LetterOf(const Node& node) {
    return node.letter == kArgumentLetter ? 'x' : kParameterLetters[node.letter];
}

// Turns nodes into pieces from the bottom up: Write picks the method by node kind, and that method
// writes the children first and then joins them by rank and flags. The rules mirror the grammar of
// the school reading, so a change to how one of them groups operands needs the same change in the
// other.
class Writer {
  public:
    Writer(const FunctionTree& tree, char separator) : tree_(tree), separator_(separator) {}

    // The count of bars is the number of moduli the piece stands in; only Function raises it, for
    // Abs. The returned piece has no brackets for its surroundings: the parent adds them, as it
    // knows what the piece is joined to.
    Piece Write(int index, int bars) const {
        const Node& node = At(index);
        switch (node.kind) {
            case NodeKind::Number:
                return Number(node.value);
            case NodeKind::Letter: {
                Piece piece;
                piece.text = std::string(1, LetterOf(node));
                piece.ends_with_letter = true;
                return piece;
            }
            case NodeKind::Negate:
                return Signed(Write(node.first, bars));
            case NodeKind::Operation:
                if (node.symbol == '+' || node.symbol == '-') {
                    return Sum(node, bars);
                }
                if (node.symbol == '^') {
                    return Power(node, bars);
                }
                return Product(node, bars);
            case NodeKind::Power:
                return Power(node, bars);
            case NodeKind::Root:
                return Applied("√", node.first, bars, {}, true);
            case NodeKind::Function:
                return Function(node, bars, {});
            case NodeKind::Logarithm:
                return Logarithm(node, bars);
            case NodeKind::Fault: {
                Piece piece;
                piece.text = "?";
                return piece;
            }
            case NodeKind::Rewritten: {
                Piece piece;
                piece.text = tree_.text;
                return Bracketed(piece);
            }
        }
        return {};
    }

  private:
    const Node& At(int index) const { return tree_.nodes[std::size_t(index)]; }

    Piece Number(double value) const {
        // A negative number is written as a sign before its absolute value, so −3 gets the rank
        // Sign and is bracketed as the base of a power: (−3)². The flag tells it from a Negate
        // node over 3.
        if (std::signbit(value)) {
            Piece piece = Signed(Number(-value));
            piece.negative_number_first = true;
            return piece;
        }
        Piece piece;
        piece.text = NumberText(value, separator_);
        piece.starts_with_digit = piece.text != "π" && piece.text != "e";
        piece.ends_with_letter = piece.text == "e";
        return piece;
    }

    // A product or a power is left bare, as a sign takes the whole product after it when read; a
    // sum or another sign gets brackets: −(a + b), −(−x).
    static Piece Signed(Piece inner) {
        if (inner.rank == Rank::Sum || inner.rank == Rank::Sign) {
            inner = Bracketed(inner);
        }
        Piece piece;
        piece.text = std::string(kMinus) + inner.text;
        piece.rank = Rank::Sign;
        piece.open_end = inner.open_end;
        piece.ends_with_letter = inner.ends_with_letter;
        return piece;
    }

    Piece Sum(const Node& node, int bars) const {
        Piece left = Write(node.first, bars);
        // A negative number of a tree built elsewhere, as a parameter's value put in, turns the
        // sign before it: "x + (−3)" is written "x − 3", the same value.
        const Node& second = At(node.second);
        const bool turned = second.kind == NodeKind::Number && std::signbit(second.value);
        Piece right = turned ? Number(-second.value) : Write(node.second, bars);
        // The right side is bracketed even after a plus, as a + (b + c) is another tree than a + b
        // + c. The left side needs no brackets, since sums are read from the left.
        if (right.rank == Rank::Sum || right.rank == Rank::Sign) {
            right = Bracketed(right);
        }
        // Both x + (−3) and x − 3 give a minus here, while x − (−3) gives a plus.
        left.text += (node.symbol == '+') != turned ? std::string_view(" + ") : kSpacedMinus;
        left.text += right.text;
        left.rank = Rank::Sum;
        left.open_end = right.open_end;
        left.ends_with_letter = right.ends_with_letter;
        return left;
    }

    Piece Product(const Node& node, int bars) const {
        Piece left = Write(node.first, bars);
        Piece right = Write(node.second, bars);
        // The number −2 times x is written −2x and keeps the rank Sign, so that a sum brackets it
        // on its right. A Negate node over 2 has no such flag and becomes (−2)x.
        const bool signed_product = left.rank == Rank::Sign && left.negative_number_first;
        if (left.rank == Rank::Sum || (left.rank == Rank::Sign && !signed_product)) {
            left = Bracketed(left);
        }
        // Without brackets on the right a/(bc) would be written a/bc, which is read as (a/b)·c.
        if (right.rank == Rank::Sum || right.rank == Rank::Sign || right.rank == Rank::Product) {
            right = Bracketed(right);
        }
        std::string_view between = "/";
        if (node.symbol == '*') {
            // Side by side where the reading takes them so: never before a number, nor after an
            // argument without brackets unless a name ends it, nor before a bar inside bars.
            const bool beside = !right.starts_with_digit && (bars == 0 || !right.starts_with_bar) &&
                                (!left.open_end || right.starts_with_name);
            // 2 and x give 2x, x and 2 give x·2, sin x and y give sin x·y, and a and sin x give a
            // sin x with a space.
            between = !beside ? "·" : left.ends_with_letter && right.starts_with_name ? " " : "";
        }
        left.text += between;
        left.text += right.text;
        left.rank = signed_product ? Rank::Sign : Rank::Product;
        // The left piece is reused as the result, so its starting flags stay in force and only the
        // ending ones are taken from the right piece.
        left.open_end = right.open_end;
        left.ends_with_letter = right.ends_with_letter;
        return left;
    }

    // The exponent written raised: a whole number, a letter or e, with a minus.
    std::optional<std::string> Raised(int index) const {
        const Node& node = At(index);
        if (node.kind == NodeKind::Negate) {
            const Node& inner = At(node.first);
            // Only one minus fits in a raised exponent, so −(−2) is written after '^' instead.
            if (inner.kind == NodeKind::Negate) {
                return std::nullopt;
            }
            const auto raised = Raised(node.first);
            return raised ? std::optional(std::string("⁻") + *raised) : std::nullopt;
        }
        if (node.kind == NodeKind::Letter) {
            constexpr std::string_view kLetters[] = {"ᵃ", "ᵇ", "ᶜ", "ᵏ", "ˣ"};
            // The table is indexed by the letter's number, so its order must follow the numbers of
            // a, b, c, k and x.
            return std::string(kLetters[node.letter]);
        }
        if (node.kind == NodeKind::Number) {
            if (node.value == std::numbers::e) {
                return "ᵉ";
            }
            if (IsWhole(node.value)) {
                return Digits(node.value, kRaisedDigits);
            }
        }
        return std::nullopt;
    }

    // For these the power goes on the name, as in sin²x. A modulus takes it after its closing bar,
    // and a root becomes a bracketed base: (√x)².
    static bool HasOwnPower(const Node& node) {
        return node.kind == NodeKind::Function && node.function != NamedFunction::Abs &&
               node.function != NamedFunction::Sqrt && node.function != NamedFunction::Cbrt &&
               node.function != NamedFunction::Exp;
    }

    Piece Power(const Node& node, int bars) const {
        const Node& base_node = At(node.first);
        const auto raised = Raised(node.second);
        if (raised && HasOwnPower(base_node)) {
            Piece piece = Function(base_node, bars, *raised);
            piece.rank = Rank::Power;
            return piece;
        }
        Piece base = Write(node.first, bars);
        // An applied function needs brackets, as in (sin x)^0,5, or the power would go to x alone.
        // A power as a base needs them too, because x^2^3 is read from the right.
        const bool applied = base.starts_with_name || base.open_end;
        if (base.rank != Rank::Atom || applied) {
            base = Bracketed(base);
        }
        if (raised) {
            base.text += *raised;
            base.rank = Rank::Power;
            base.ends_with_letter = false;
            return base;
        }
        Piece exponent = Write(node.second, bars);
        if ((exponent.rank != Rank::Atom && exponent.rank != Rank::Power) ||
            exponent.starts_with_name || exponent.open_end) {
            exponent = Bracketed(exponent);
        }
        base.text += "^" + exponent.text;
        base.rank = Rank::Power;
        base.ends_with_letter = exponent.ends_with_letter;
        return base;
    }

    // An argument the reading takes whole without brackets: "x", "2x", "x²", "ax²".
    bool PlainFactor(int index) const {
        const Node& node = At(index);
        if (node.kind == NodeKind::Letter) {
            return true;
        }
        if (node.kind == NodeKind::Number) {
            return !std::signbit(node.value);
        }
        if (node.kind == NodeKind::Power ||
            (node.kind == NodeKind::Operation && node.symbol == '^')) {
            const Node& base = At(node.first);
            return (base.kind == NodeKind::Letter ||
                    (base.kind == NodeKind::Number && !std::signbit(base.value))) &&
                   Raised(node.second);
        }
        return false;
    }

    // Whether a plain factor is written starting with a digit: "2", "2ˣ".
    bool StartsWithDigit(int index) const {
        // PlainFactor has accepted the node before this is called, so what is neither a number nor
        // a letter is a power and has a base to look at.
        const Node* node = &At(index);
        if (node->kind != NodeKind::Number && node->kind != NodeKind::Letter) {
            node = &At(node->first);
        }
        return node->kind == NodeKind::Number && node->value != std::numbers::pi &&
               node->value != std::numbers::e;
    }

    bool PlainArgument(int index) const {
        const Node& node = At(index);
        // The chain goes down the left side, so 2x and 2ax both pass. x·2 fails, because it is
        // written with a dot, and the reading ends an argument at a dot.
        if (node.kind == NodeKind::Operation && node.symbol == '*') {
            return PlainArgument(node.first) && PlainFactor(node.second) &&
                   !StartsWithDigit(node.second);
        }
        return PlainFactor(index);
    }

    Piece Applied(std::string_view name, int argument, int bars, std::string_view raised,
                  bool root) const {
        const Node& node = At(argument);
        // A root takes only a single letter or number bare: √x, √2. A product keeps its brackets,
        // √(2x), though the reading would take √2x the same way.
        const bool plain = root ? node.kind == NodeKind::Letter ||
                                      (node.kind == NodeKind::Number && !std::signbit(node.value))
                                : PlainArgument(argument);
        const Piece inner = Write(argument, bars);
        Piece piece;
        piece.text = std::string(name) + std::string(raised);
        if (plain) {
            // A Latin name needs the space, as in sin x; a root sign or a raised power already
            // parts the name from the argument: √x, sin²x.
            piece.text += root || !raised.empty() ? "" : " ";
            piece.text += inner.text;
        } else {
            piece.text += "(" + inner.text + ")";
        }
        piece.starts_with_name = true;
        piece.open_end = plain;
        piece.ends_with_letter = plain && inner.ends_with_letter;
        return piece;
    }

    Piece Function(const Node& node, int bars, std::string_view raised) const {
        switch (node.function) {
            case NamedFunction::Abs: {
                Piece piece;
                piece.text = '|';
                piece.text += Write(node.first, bars + 1).text;
                piece.text += '|';
                piece.starts_with_bar = true;
                return piece;
            }
            case NamedFunction::Sqrt:
                return Applied("√", node.first, bars, raised, true);
            case NamedFunction::Cbrt:
                return Applied("∛", node.first, bars, raised, true);
            default:
                return Applied(FunctionName(node.function), node.first, bars, raised, false);
        }
    }

    // The base lowered where it can be: log₂x; otherwise after '_': log_0,5 x, log_(1/3) x.
    Piece Logarithm(const Node& node, int bars) const {
        const Node& base = At(node.first);
        std::string name = "log";
        bool lowered = true;
        // Whole numbers, e, x, a and k have a lowered form here; b, c, π and 0,5 go after '_'. The
        // letter x is tested before the parameter table is looked up with the letter's number.
        if (base.kind == NodeKind::Number && IsWhole(base.value)) {
            name += Digits(base.value, kLoweredDigits);
        } else if (base.kind == NodeKind::Number && base.value == std::numbers::e) {
            name += "ₑ";
        } else if (base.kind == NodeKind::Letter &&
                   (base.letter == kArgumentLetter || kParameterLetters[base.letter] == 'a' ||
                    kParameterLetters[base.letter] == 'k')) {
            name += base.letter == kArgumentLetter          ? "ₓ"
                    : kParameterLetters[base.letter] == 'a' ? "ₐ"
                                                            : "ₖ";
        } else {
            lowered = false;
            Piece written = Write(node.first, bars);
            // After '_' the reading takes only a number, a constant, a letter or a bracket, so a
            // modulus or a root needs brackets as well.
            if (written.rank != Rank::Atom || written.starts_with_name || written.starts_with_bar) {
                written = Bracketed(written);
            }
            name += "_" + written.text;
        }
        const bool plain = PlainArgument(node.second);
        const Piece inner = Write(node.second, bars);
        Piece piece;
        piece.text = name;
        if (plain) {
            // The space ends a base written after '_': log_0,5 2x without it would be read with
            // the base 0,52.
            piece.text += lowered ? "" : " ";
            piece.text += inner.text;
        } else {
            piece.text += "(" + inner.text + ")";
        }
        piece.starts_with_name = true;
        piece.open_end = plain;
        piece.ends_with_letter = plain && inner.ends_with_letter;
        return piece;
    }

    const FunctionTree& tree_;
    char separator_;
};

}  // namespace

std::string SchoolFormula(const FunctionTree& tree, char separator) {
    if (tree.nodes.empty()) {
        return {};
    }
    // The root is the last node, as children come before their parent, and writing starts outside
    // all bars.
    return Writer(tree, separator).Write(int(tree.nodes.size()) - 1, 0).text;
}
