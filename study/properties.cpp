// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/properties.h"

#include <utility>

namespace {

// Ties each label to its member in one table, so that writing the lines and reading a value back
// use the same words. PropertyLines follows the table's order; PropertyValue goes from member to
// label, then to the study's line with that label.
const std::pair<const char*, std::string Properties::*> kLines[] = {
    {"Область определения", &Properties::domain},
    {"Область значений", &Properties::range},
    {"Чётность", &Properties::parity},
    {"Периодичность", &Properties::periodicity},
    {"Нули", &Properties::zeros},
    {"Пересечение с осью Oy", &Properties::y_intercept},
    {"Знакопостоянство", &Properties::sign},
    {"Монотонность", &Properties::monotonicity},
    {"Экстремумы", &Properties::extrema},
    {"Асимптоты", &Properties::asymptotes},
};

// Indexed by Parity, so the order must match the enum: Neither is 3, the last text.
constexpr const char* kParityWords[] = {"чётная", "нечётная", "чётная и нечётная",
                                        "ни чётная, ни нечётная"};

}  // namespace

std::string ParityText(Parity parity) {
    return kParityWords[int(parity)];
}

std::string_view PropertyValue(const Study& study, std::string Properties::*property) {
    for (const auto& [label, member] : kLines) {
        if (member != property) {
            continue;
        }
        for (const StudyLine& line : study.lines) {
            if (line.label == label) {
                // A view into the study's line, valid only while the study lives unchanged.
                return line.value;
            }
        }
    }
    return {};
}

std::vector<StudyLine> PropertyLines(const Properties& properties) {
    std::vector<StudyLine> lines;
    for (const auto& [label, member] : kLines) {
        lines.push_back({label, properties.*member});
    }
    return lines;
}
