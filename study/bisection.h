// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

// The last point towards `undefined` where `defined_at` holds, halving the stretch from `defined`
// until it is no wider than `precision`. The last point where it held is the one returned, so a
// caller may keep what it found there.
template <class DefinedAt>
double LastDefined(double defined, double undefined, double precision, DefinedAt defined_at) {
    while (std::fabs(undefined - defined) > precision) {
        const double middle = defined + (undefined - defined) / 2;
        (defined_at(middle) ? defined : undefined) = middle;
    }
    return defined;
}
