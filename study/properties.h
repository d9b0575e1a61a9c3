// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "study/study.h"

enum class Parity { Even, Odd, Both, Neither };

// "чётная", "нечётная", "чётная и нечётная", "ни чётная, ни нечётная".
std::string ParityText(Parity parity);

// The values of the study's lines.
struct Properties {
    std::string domain;
    std::string range;
    std::string parity;
    std::string periodicity;
    std::string zeros;
    std::string y_intercept;
    std::string sign;
    std::string monotonicity;
    std::string extrema;
    std::string asymptotes;
};

// The lines, labelled, in the school order.
std::vector<StudyLine> PropertyLines(const Properties& properties);

// The value of the study's line for this property, empty where the study has no such line.
std::string_view PropertyValue(const Study& study, std::string Properties::*property);

// A property with nothing to it.
inline constexpr char kNone[] = "нет";

// A constant function's period.
inline constexpr char kAnyPeriod[] = "любое T ≠ 0, наименьшего периода нет";
