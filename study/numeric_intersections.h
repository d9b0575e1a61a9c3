// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "plot/curve.h"
#include "plot/curve_function.h"

// Where two curves meet, looked for numerically on [-10; 10] between samples of their values.

// Samples over [-10; 10]: a family's at every step, two a pixel column; a typed expression's,
// each value a whole working of the calculator, at every kExpressionStride-th, the columns.
inline constexpr int kIntersectionSteps = 800;
inline constexpr int kExpressionStride = 2;
// The x of a crossing found between samples is this close to where the curves meet.
inline constexpr double kIntersectionPrecision = 1e-9;

// A curve's values at the samples, worked out once for all the pairs it is in.
class SampledCurve {
  public:
    explicit SampledCurve(const Curve& curve);

    const CurveFunction& values() const { return values_; }
    int stride() const { return stride_; }
    // The values at samples 0, stride, 2·stride, ... kIntersectionSteps; NaN where the curve is
    // not defined.
    const std::vector<double>& samples() const { return samples_; }

  private:
    CurveFunction values_;
    int stride_;
    std::vector<double> samples_;
};

// The x of sample i.
double SampleAt(int i);

struct MeetingPoint {
    double x;
    double y;
};

// Where the curves meet, by x, where both are defined: a sign change of their difference between
// samples that is no jump across a pole or a gap, a sample where they are equal, and a touching
// point, where the difference comes down to 0 between samples without changing sign. Points
// closer together than a step may be missed. Curves equal at every sample where both are defined
// meet nowhere; a stretch where they are equal gives no points either.
std::vector<MeetingPoint> NumericIntersections(const SampledCurve& a, const SampledCurve& b);
