// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/written_value.h"

#include <algorithm>
#include <numbers>

#include "study/number_format.h"

namespace {

// Characters, not bytes: √, π and ± take two each in UTF-8.
std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have 10 as their top two bits, so only the byte that starts a
        // character counts: "2π" is three bytes but has length 2.
        length += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return length;
}

// An exact text over the length limit is emptied, and an empty `exact` is what makes the
// formatters below fall back to "≈" and the decimal.
WrittenValue Exact(double value, std::string exact, bool decimal_beside, char separator) {
    WrittenValue written{value, std::move(exact), DecimalText(value, separator), decimal_beside};
    if (Length(written.exact) > kReadableLength) {
        written.exact.clear();
    }
    return written;
}

// A decimal of at most 15 significant digits: a denominator of twos and fives only, and few
// digits once the trailing zeros are gone.
bool IsShortDecimal(const mpq_class& q) {
    if (q == 0) {
        return true;
    }
    mpz_class denominator = q.get_den();
    // mpz_remove strips the factor in place and returns how often it occurred. With q in lowest
    // terms, anything but 1 left after the twos and fives means the decimal never ends.
    const unsigned long twos =
        mpz_remove(denominator.get_mpz_t(), denominator.get_mpz_t(), mpz_class(2).get_mpz_t());
    const unsigned long fives =
        mpz_remove(denominator.get_mpz_t(), denominator.get_mpz_t(), mpz_class(5).get_mpz_t());
    if (denominator != 1) {
        return false;
    }
    mpz_class scale;
    // The smallest power of ten the denominator divides, so the division below is exact: 3/40 has
    // three twos and one five, giving scale 1000 and digits 75, for 0.075.
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, std::max(twos, fives));
    mpz_class digits = abs(q.get_num()) * scale / q.get_den();
    mpz_remove(digits.get_mpz_t(), digits.get_mpz_t(), mpz_class(10).get_mpz_t());
    static const mpz_class sixteen_digits("1000000000000000");
    return digits < sixteen_digits;
}

std::string IntegerText(const mpz_class& n) {
    return n.get_str();
}

// "π", "2π", with the sign; `letter` follows the π ("n" for a step).
std::string PiNumerator(const mpz_class& numerator, const char* letter) {
    // Zero would come out as "0π", so WritePiMultiple and WritePiFamily handle a zero multiple or
    // phase before coming here.
    std::string text = numerator < 0 ? "-" : "";
    if (abs(numerator) != 1) {
        text += IntegerText(abs(numerator));
    }
    return text + "π" + letter;
}

// The letter goes before the denominator: 3/2 with "n" gives "3πn/2".
std::string PiText(const mpq_class& q, const char* letter) {
    std::string text = PiNumerator(q.get_num(), letter);
    if (q.get_den() != 1) {
        text += '/';
        text += IntegerText(q.get_den());
    }
    return text;
}

}  // namespace

// Tried in order: 3/8 is written as a short decimal, a longer integer with all its digits, and 1/3
// as a fraction with its decimal beside it.
WrittenValue WriteRational(const mpq_class& q, char separator) {
    const double value = q.get_d();
    if (IsShortDecimal(q)) {
        return Exact(value, NumberText(value, separator), false, separator);
    }
    if (q.get_den() == 1) {
        return Exact(value, IntegerText(q.get_num()), false, separator);
    }
    return Exact(value, IntegerText(q.get_num()) + "/" + IntegerText(q.get_den()), true, separator);
}

WrittenValue WriteSurd(const Surd& surd, char separator) {
    if (surd.coefficient == 0) {
        return WriteRational(surd.rational, separator);
    }
    // Over a common denominator: (P ± R√d)/m with P, R integers.
    mpz_class m;
    // For 1/2 + (3/4)√5, m is 4, P is 2 and R is 3, giving "(2 + 3√5)/4". As m is the least common
    // multiple of reduced denominators, P, R and m share no factor and need no further reduction.
    mpz_lcm(m.get_mpz_t(), surd.rational.get_den().get_mpz_t(),
            surd.coefficient.get_den().get_mpz_t());
    const mpz_class p = surd.rational.get_num() * (m / surd.rational.get_den());
    const mpz_class r = surd.coefficient.get_num() * (m / surd.coefficient.get_den());
    std::string root = abs(r) == 1 ? "" : IntegerText(abs(r));
    root += "√" + IntegerText(surd.radicand);
    std::string text;
    if (p == 0) {
        text = (r < 0 ? "-" : "") + root;
    } else {
        // The root carries no sign of its own, so the sign becomes the spaced operator;
        // RootPairEquation searches for this exact " + ".
        text = IntegerText(p) + (r < 0 ? " - " : " + ") + root;
        if (m != 1) {
            text = "(" + text + ")";
        }
    }
    if (m != 1) {
        text += '/';
        text += IntegerText(m);
    }
    return Exact(SurdValue(surd), text, true, separator);
}

WrittenValue WritePiMultiple(const mpq_class& q, char separator) {
    const double value = q.get_d() * std::numbers::pi;
    if (q == 0) {
        return Exact(0, "0", false, separator);
    }
    return Exact(value, PiText(q, ""), true, separator);
}

// Phase 1/4 and step 1/2 give "π/4 + πn/2". The numeric value is the phase alone, the member at n
// = 0.
WrittenValue WritePiFamily(const mpq_class& phase, const mpq_class& step, char separator) {
    const std::string step_decimal = DecimalText(step.get_d() * std::numbers::pi, separator) + "n";
    WrittenValue written;
    written.value = phase.get_d() * std::numbers::pi;
    if (phase == 0) {
        written.exact = PiText(step, "n");
        written.decimal = step_decimal;
    } else {
        written.exact = PiText(phase, "") + " + " + PiText(step, "n");
        written.decimal = DecimalText(written.value, separator) + " + " + step_decimal;
    }
    // The same limit as in Exact, repeated because the decimal here covers the step as well as the
    // value.
    if (Length(written.exact) > kReadableLength) {
        written.exact.clear();
    }
    return written;
}

WrittenValue WriteApproximate(double value, char separator) {
    return {value, "", RoundedText(value, separator), false};
}

std::string ValueText(const WrittenValue& value) {
    if (value.exact.empty()) {
        return "≈ " + value.decimal;
    }
    if (value.decimal_beside) {
        return value.exact + " (≈ " + value.decimal + ")";
    }
    return value.exact;
}

// An approximate value brings its own "≈", which takes the place of the equals sign.
std::string Equation(std::string_view name, const WrittenValue& value) {
    return std::string(name) + (value.exact.empty() ? " " : " = ") + ValueText(value);
}

std::string EndText(const WrittenValue& value) {
    return value.exact.empty() ? "≈ " + value.decimal : value.exact;
}

std::string PointText(const WrittenValue& x, const WrittenValue& y) {
    std::string text = "(";
    text += ValueText(x);
    text += "; ";
    text += ValueText(y);
    return text + ")";
}

// `offset` must be positive: that makes `low` the smaller root and gives the high root the plus
// sign that becomes "±".
std::string RootPairEquation(std::string_view name, const mpq_class& centre,
                             const mpq_class& offset, const mpz_class& radicand, char separator) {
    const WrittenValue low = WriteSurd({centre, -offset, radicand}, separator);
    const WrittenValue high = WriteSurd({centre, offset, radicand}, separator);
    const std::string variable(name);
    // Both roots fall back together. With centre 0 the low text is one character longer for its
    // minus, so it can pass the limit alone.
    if (low.exact.empty() || high.exact.empty()) {
        return variable + " ≈ " + low.decimal + "; " + variable + " ≈ " + high.decimal;
    }
    // As the high root is written, with its '+' turned into '±'.
    std::string text = high.exact;
    std::string decimals = low.decimal + "; " + high.decimal;
    // The roots are opposite, so one decimal serves both.
    if (centre == 0) {
        text = "±" + text;
        decimals = "±" + high.decimal;
    } else {
        // Centre 1/2, offset 1/2 and radicand 5 turn "(1 + √5)/2" into "(1 ± √5)/2".
        text.replace(text.find(" + "), 3, " ± ");
    }
    return variable + " = " + text + " (≈ " + decimals + ")";
}
