#pragma once

#include <optional>
#include <string>

#include "plot/curve.h"

// A curve's value at any x, worked out as its drawing works it out: a family's function in
// extended precision, a typed expression by the calculator with a state of its own each time.
class CurveValues {
  public:
    explicit CurveValues(const Curve& curve);

    // Nothing where the curve is not defined at x, or its value is beyond the double range.
    std::optional<double> At(double x) const;

    const Curve& curve() const { return curve_; }

  private:
    Curve curve_;
};
