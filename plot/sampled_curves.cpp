// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/sampled_curves.h"

#include <bit>

#include "plot/curve_function.h"

// Finds a curve's samples by family, text and parameter bits, and samples again only when the key
// is new or the frame differs. Passes mark and sweep: BeginPass unmarks the entries, Of marks
// those it returns, and EndPass erases the rest, ending references to them.
const ExpressionCurve& SampledCurves::Of(const PlotFrame& frame, const Curve& curve) {
    // The family first: the same text reads otherwise as a school function.
    Key key{char('0' + int(curve.source.family)) + curve.source.expression, {}};
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        key.second[i] = std::bit_cast<std::uint64_t>(curve.source.parameters[i]);
    }
    const auto found = kept_.find(key);
    if (found != kept_.end() && found->second.frame == frame) {
        found->second.used = true;
        return found->second.samples;
    }
    const CurveFunction f(curve.source);
    Kept sampled{frame, ExpressionCurve::Sample(frame, *f.Tree(), curve.source.parameters)};
    // Sampling is done by now, so a throw above leaves the old entry intact and still unmarked.
    if (found != kept_.end()) {
        found->second = std::move(sampled);
        return found->second.samples;
    }
    return kept_.emplace(std::move(key), std::move(sampled)).first->second.samples;
}

void SampledCurves::BeginPass() {
    for (auto& [key, kept] : kept_) {
        kept.used = false;
    }
}

void SampledCurves::EndPass() {
    std::erase_if(kept_, [](const auto& entry) { return !entry.second.used; });
}
