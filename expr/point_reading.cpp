// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/point_reading.h"

#include <cctype>
#include <string_view>

#include "expr/simplify.h"
#include "expr/term_tree.h"

namespace {

// A recursive descent over the text: sums of products of signed powers of numbers, π, roots and
// brackets; side by side is a product, as in 2π and 3√2.
class PointReader {
  public:
    // Keeps only a view: the text must outlive the reader.
    PointReader(std::string_view text, char separator) : text_(text), separator_(separator) {}

    std::optional<TermPtr> Read() {
        auto term = Sum();
        Skip();
        // The whole text must be used up, trailing blanks aside: "2π)" reads as 2π, then fails on
        // the bracket left over.
        if (!term || pos_ != text_.size()) {
            return std::nullopt;
        }
        return term;
    }

  private:
    void Skip() {
        while (pos_ < text_.size() && text_[pos_] == ' ') {
            ++pos_;
        }
    }

    // Skips blanks even when the token does not match, but moves no further then. pos_ never
    // passes the end of the text, so substr does not throw.
    bool Take(std::string_view token) {
        Skip();
        if (text_.substr(pos_, token.size()) == token) {
            pos_ += token.size();
            return true;
        }
        return false;
    }

    bool TakeMinus() { return Take("-") || Take("\u2212"); }

    // Groups from the left: 5−2−1 is (5−2)−1 = 2. A sign with no operand after it fails the whole
    // reading.
    std::optional<TermPtr> Sum() {
        auto sum = Product();
        while (sum) {
            if (Take("+")) {
                auto next = Product();
                if (!next) {
                    return std::nullopt;
                }
                sum = SumTerm({*sum, *next});
            } else if (TakeMinus()) {
                auto next = Product();
                if (!next) {
                    return std::nullopt;
                }
                sum = SumTerm({*sum, ProductTerm({NumberTerm(-1), *next})});
            } else {
                break;
            }
        }
        return sum;
    }

    // '*', '/' and side by side bind equally, from the left, so 1/2π is (1/2)·π.
    std::optional<TermPtr> Product() {
        auto product = Signed();
        while (product) {
            if (Take("*") || Take("·")) {
                auto next = Signed();
                if (!next) {
                    return std::nullopt;
                }
                product = ProductTerm({*product, *next});
            } else if (Take("/")) {
                auto next = Signed();
                if (!next) {
                    return std::nullopt;
                }
                product = ProductTerm({*product, PowerTerm(*next, NumberTerm(-1))});
            } else if (StartsAtom()) {
                // Power and not Signed: a minus after an operand belongs to Sum, so 2-3 is a
                // difference, while 2*-3 is a product.
                auto next = Power();
                if (!next) {
                    return std::nullopt;
                }
                product = ProductTerm({*product, *next});
            } else {
                break;
            }
        }
        return product;
    }

    // The sign covers the whole power, so -2^2 is −(2^2) = −4. Minuses may repeat, but a plus must
    // be followed by an unsigned power: "-+2" is read and "+-2" is not.
    std::optional<TermPtr> Signed() {
        if (TakeMinus()) {
            auto term = Signed();
            return term ? std::optional(ProductTerm({NumberTerm(-1), *term})) : std::nullopt;
        }
        Take("+");
        return Power();
    }

    std::optional<TermPtr> Power() {
        auto base = Atom();
        if (base && Take("^")) {
            // Going back through Signed allows 2^-1 and groups powers from the right: 2^3^2 is 2^9
            // = 512.
            auto exponent = Signed();
            return exponent ? std::optional(PowerTerm(*base, *exponent)) : std::nullopt;
        }
        return base;
    }

    // Narrower than Atom: a number that begins with its separator does not count, so "π.5" is
    // refused though ".5" alone has the form of a number.
    bool StartsAtom() {
        Skip();
        if (pos_ >= text_.size()) {
            return false;
        }
        const std::string_view rest = text_.substr(pos_);
        return std::isdigit(static_cast<unsigned char>(rest[0])) || rest[0] == '(' ||
               rest.starts_with("π") || rest.starts_with("pi") || rest.starts_with("√") ||
               rest.starts_with("sqrt");
    }

    std::optional<TermPtr> Atom() {
        Skip();
        if (Take("(")) {
            auto inside = Sum();
            // Empty or unclosed brackets give nothing.
            return inside && Take(")") ? inside : std::nullopt;
        }
        if (Take("π") || Take("pi")) {
            return PiTerm();
        }
        if (Take("√") || Take("sqrt")) {
            // The root takes just the next atom: √2π is (√2)·π, √2^2 is (√2)^2, and √√16 nests.
            auto root = Atom();
            return root ? std::optional(PowerTerm(*root, NumberTerm(mpq_class(1, 2))))
                        : std::nullopt;
        }
        return Number();
    }

    std::optional<TermPtr> Number() {
        const std::size_t start = pos_;
        std::string digits;
        bool point = false;
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (std::isdigit(static_cast<unsigned char>(c))) {
                digits += c;
            } else if ((c == separator_ || c == '.') && !point) {
                point = true;
                digits += '.';
            } else {
                break;
            }
            ++pos_;
        }
        if (digits.empty() || digits == ".") {
            // A lone separator is no number, so it is given back.
            pos_ = start;
            return std::nullopt;
        }
        const std::size_t dot = digits.find('.');
        mpq_class value(mpz_class(digits.substr(0, dot).empty() ? "0" : digits.substr(0, dot)));
        // "2." has nothing after its separator and stays 2.
        if (dot != std::string::npos && dot + 1 < digits.size()) {
            const std::string decimals = digits.substr(dot + 1);
            mpz_class scale;
            mpz_ui_pow_ui(scale.get_mpz_t(), 10, decimals.size());
            value += mpq_class(mpz_class(decimals), scale);
            value.canonicalize();
        }
        return NumberTerm(value);
    }

    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<TermPtr> ReadPointText(const std::string& text, char separator) {
    auto term = PointReader(text, separator).Read();
    if (!term) {
        return std::nullopt;
    }
    // Simplified once, as a whole; the reader itself only builds terms.
    return Simplify(*term);
}
