// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "calc/parameters.h"
#include "plot/curve.h"
#include "plot/expression_curve.h"
#include "plot/frame.h"

// The samples of the typed curves a plot has drawn, so that drawing the list again works out only
// the curves that changed: a slider step turns one curve among many, and each of the others
// would otherwise be sampled again, hundreds of evaluations each, to the same points.
class SampledCurves {
  public:
    // The typed curve's samples on the frame: the kept ones, or sampled now. Throws as
    // ExpressionCurve::Sample does; a curve that throws is not kept.
    const ExpressionCurve& Of(const PlotFrame& frame, const Curve& curve);

    // Between the two, the curves asked for are kept and every other is forgotten: a retrace of
    // the whole list keeps exactly its curves.
    void BeginPass();
    void EndPass();

    void Clear() { kept_.clear(); }

  private:
    struct Kept {
        PlotFrame frame;
        ExpressionCurve samples;
        bool used = true;
    };
    // The text and the parameters' bits: -0 and 0 are told apart, as the evaluation may.
    using Key = std::pair<std::string, std::array<std::uint64_t, kParameterCount>>;
    std::map<Key, Kept> kept_;
};
