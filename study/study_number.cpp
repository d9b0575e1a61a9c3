// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/study_number.h"

#include <cmath>
#include <numbers>

#include "study/intervals.h"
#include "study/number_format.h"

namespace {

// Turns a StudyNumber into a double to compute with or into a WrittenValue to show. Both functions
// visit the variant with one lambda per alternative, merged by this type into a single overload
// set, so a new alternative needs a lambda in each. Exact forms take a longer path through
// WriteExact.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Clang 14, which builds the fuzz targets, deduces no aggregate's arguments without it.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// A rational as the families write theirs; anything else in school notation, with its decimal
// beside it unless it holds x or n.
WrittenValue WriteExact(const Exact& form, double value, char separator) {
    if (form.kind == ExactKind::Rational) {
        mpq_class q(form.digits);
        // GMP does not reduce a fraction it reads, though its arithmetic expects lowest terms: 6/4
        // becomes 3/2 here.
        q.canonicalize();
        return WriteRational(q, separator);
    }
    WrittenValue written = WriteApproximate(value, separator);
    std::string text = ExactText(form);
    if (separator != '.') {
        for (char& c : text) {
            c = c == '.' ? separator : c;
        }
    }
    // A form with x or n has no single decimal, so its text fills both fields at whatever length.
    // Other forms longer than kReadableLength, counted in bytes, stay approximate.
    const bool formula = UsesArgument(form) || UsesEveryInteger(form);
    if (formula || text.size() <= kReadableLength) {
        written.exact = text;
        written.decimal_beside = !formula;
        written.decimal = formula ? text : DecimalText(value, separator);
    }
    return written;
}

}  // namespace

double NumberValue(const StudyNumber& number) {
    return std::visit(
        Overloaded{
            [](const mpq_class& q) { return q.get_d(); },
            [](const Surd& s) { return s.coefficient == 0 ? s.rational.get_d() : SurdValue(s); },
            [](const PiMultiple& m) { return m.q == 0 ? 0.0 : m.q.get_d() * std::numbers::pi; },
            [](const PiFamily& f) { return f.phase.get_d() * std::numbers::pi; },
            [](const Approximate& a) { return a.value; },
            [](const Calculated& c) { return c.value; },
            [](const RoundedEnd& r) { return r.value; },
            [](const ExactForm& e) { return e.value; },
        },
        number);
}

WrittenValue WriteNumber(const StudyNumber& number, char separator) {
    return std::visit(
        Overloaded{
            [separator](const mpq_class& q) { return WriteRational(q, separator); },
            [separator](const Surd& s) { return WriteSurd(s, separator); },
            [separator](const PiMultiple& m) {
                WrittenValue written = WritePiMultiple(m.q, separator);
                // The multiple can only suppress the decimal, not add one that WritePiMultiple
                // left out.
                written.decimal_beside = written.decimal_beside && m.decimal_beside;
                return written;
            },
            [separator](const PiFamily& f) { return WritePiFamily(f.phase, f.step, separator); },
            [separator](const Approximate& a) { return WriteApproximate(a.value, separator); },
            [separator](const Calculated& c) {
                WrittenValue written = WriteApproximate(c.value, separator);
                // Both texts use the same separator, so they differ only in the digits; where they
                // agree, the decimal also serves as the exact form.
                if (written.decimal == NumberText(c.value, separator)) {
                    written.exact = written.decimal;
                }
                return written;
            },
            [separator](const RoundedEnd& r) {
                // An infinity has no digits to round, so its sign picks the text. Both fields hold
                // the same string, hence no decimal beside it.
                const std::string text = std::isinf(r.value)
                                             ? (r.value < 0 ? kMinusInfinity : kPlusInfinity)
                                             : RoundedText(r.value, separator);
                return WrittenValue{r.value, text, text, false};
            },
            [separator](const ExactForm& e) { return WriteExact(e.form, e.value, separator); },
        },
        number);
}
