// SPDX-License-Identifier: GPL-3.0-or-later
// Each family's build operation with any coefficient texts draws or fails with one of the
// program's errors, and leaves the tracer's pen up.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "plot/families.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    static Plot plot = [] {
        Plot fresh;
        SetupPlotFrame(fresh.frame, {"-10", "10", "-10", "10"}, '.', DrawingLayer::kWidth,
                       DrawingLayer::kHeight);
        return fresh;
    }();
    const char separator = (data[0] & 1) ? ',' : '.';
    const auto family = Family(data[1] % kFamilyCount);
    // The rest is split into the coefficient texts at each '|'.
    std::vector<std::string> texts(1);
    for (std::size_t i = 2; i < size; ++i) {
        if (data[i] == '|') {
            texts.emplace_back();
        } else {
            texts.back() += char(data[i]);
        }
    }
    texts.resize(std::size_t(CoefficientCount(family)));
    try {
        BuildFamily(plot, family, texts, separator, (data[0] & 2) != 0, MakeRgb(255, 0, 0));
    } catch (const ProgramError&) {
    }
    if (plot.tracer.PenDown) {
        std::abort();
    }
    return 0;
}
