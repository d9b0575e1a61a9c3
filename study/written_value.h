// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "study/exact_number.h"

// One value of the study as a pupil reads it: school notation, and its decimal.
struct WrittenValue {
    double value = 0;
    // "1.5", "7/3", "1 + √2", "2π/3", "π/4 + πn"; empty where it would be unreadable (longer
    // than kReadableLength) or where the value was found numerically.
    std::string exact;
    // Three digits after the separator for an exact value; at most three for one found
    // numerically.
    std::string decimal;
    // The exact form is no plain number, so its decimal follows it: "7/3 (≈ 2.333)".
    bool decimal_beside = false;
};

// Longer exact forms give way to their decimal.
constexpr std::size_t kReadableLength = 30;

// An integer or a decimal of at most 15 significant digits as the number text writes it,
// otherwise a reduced fraction "-7/3".
WrittenValue WriteRational(const mpq_class& q, char separator);
// "2√3", "-√2/2", "1 + √2", "(-3 - √17)/4".
WrittenValue WriteSurd(const Surd& surd, char separator);
// q·π: "π", "-π/4", "2π/3".
WrittenValue WritePiMultiple(const mpq_class& q, char separator);
// (phase + step·n)·π for every integer n: "πn/2", "π/4 + πn", "-π/4 + 2πn/3"; step > 0. Written
// without a decimal beside it; where unreadable, as decimals "0.785 + 3.142n".
WrittenValue WritePiFamily(const mpq_class& phase, const mpq_class& step, char separator);
// A value found numerically.
WrittenValue WriteApproximate(double value, char separator);

// "1.5", "7/3 (≈ 2.333)", "≈ 8.100".
std::string ValueText(const WrittenValue& value);
// "x = 1.5", "x = 7/3 (≈ 2.333)", "x ≈ 8.100".
std::string Equation(std::string_view name, const WrittenValue& value);
// The end of an interval: the exact form alone, or "≈ 8.100".
std::string EndText(const WrittenValue& value);
// "(0; -3)".
std::string PointText(const WrittenValue& x, const WrittenValue& y);

// The two roots centre ± offset·√radicand of a quadratic, offset > 0: "x = 1 ± √2 (≈ -0.414;
// 2.414)", "x = ±2√3 (≈ ±3.464)", or "x ≈ -1.234; x ≈ 5.678" where unreadable.
std::string RootPairEquation(std::string_view name, const mpq_class& centre,
                             const mpq_class& offset, const mpz_class& radicand, char separator);
