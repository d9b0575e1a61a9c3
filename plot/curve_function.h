// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "calc/extended.h"
#include "calc/parameters.h"
#include "expr/function_tree.h"
#include "plot/curve.h"

// A curve's real function of x, worked out as its drawing works it out: a family's formula in
// extended precision, a typed text read once into a tree (with kKeptDecimalSeparator; as the
// calculator reads it for an expression, as school writes it for a function) and then evaluated at
// each x. The tree the curve holds is used when it was read from the curve's text;
// otherwise the text is read here.
class CurveFunction {
  public:
    explicit CurveFunction(const CurveSource& source);

    // In extended precision; throws the program's errors where the curve is not defined. A
    // family's value beyond the double range may be infinite.
    Extended Value(double x) const;

    // Nothing where the curve is not defined at x, or its value is beyond the double range.
    std::optional<double> At(double x) const;

    // The typed text's tree; nullptr for a family curve.
    const FunctionTree* Tree() const { return tree_.get(); }

  private:
    Family family_;
    Coefficients coefficients_;
    ParameterValues parameters_;
    std::shared_ptr<const FunctionTree> tree_;
};

// The parameters a typed source's text uses, in the order a, b, c, k; none for a family curve.
std::vector<char> SourceParameters(const CurveSource& source);

// Reads a typed source's text into the tree it holds, for every use of it and of its copies;
// nothing for a family curve or a text too long to be drawn.
void ReadCurveText(CurveSource& source);
