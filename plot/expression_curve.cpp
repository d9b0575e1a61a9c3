// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/expression_curve.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calc/errors.h"
#include "expr/calculator_reading.h"
#include "expr/evaluate.h"
#include "plot/tracer.h"

namespace {

// Halving an interval of a smooth curve halves its rise, so a rise of up to 2^12 pixels between
// neighbours falls under a pixel within this many halvings; across a pole it never does.
constexpr int kPoleCheckLevels = 12;
constexpr double kSmoothRisePixels = 1;
// A curve that breaks off on the plot is followed towards the break by halving the gap as often:
// to within 1/4096 of a pixel column.
constexpr int kReachLevels = 12;

// The expression at any x; nothing where it cannot be worked out.
class Expression {
  public:
    Expression(const FunctionTree& tree, const ParameterValues& parameters)
        : tree_(tree), parameters_(parameters) {}

    std::optional<double> At(double x) {
        // A school tree has no conversion error to count, and is asked its domain first.
        if (tree_.rounding == Rounding::Double) {
            return ValueAt(tree_, x, parameters_);
        }
        try {
            return static_cast<double>(Evaluate(tree_, x, parameters_));
        } catch (const EConvertError& e) {
            if (!first_conversion_error_) {
                first_conversion_error_ = e;
            }
            ++conversion_errors_;
        } catch (const ProgramError&) {
        }
        return std::nullopt;
    }

    int ConversionErrors() const { return conversion_errors_; }
    const EConvertError& FirstConversionError() const { return *first_conversion_error_; }

  private:
    const FunctionTree& tree_;
    const ParameterValues& parameters_;
    int conversion_errors_ = 0;
    std::optional<EConvertError> first_conversion_error_;
};

struct ColumnSample {
    double x;
    std::optional<double> y;
};

using Point = ExpressionCurve::Point;

bool InRange(const PlotFrame& frame, double y) {
    return y <= frame.YMax && y >= frame.YMin;
}

bool InRange(const PlotFrame& frame, const ColumnSample& sample) {
    return sample.y && InRange(frame, *sample.y);
}

// What a look between two points saw. The half with the larger rise is followed down until its
// rise is under a pixel: then the two may be joined. Where they lie on either side of a pole, that
// half keeps the pole and its rise grows instead. A point that cannot be worked out on the way
// breaks the curve too.
struct Look {
    bool smooth = false;
    // The look ended off the plot on both sides of a change of sign: a branch going to one
    // infinity and the next coming from the other.
    bool pole = false;
    // The points kept on the first point's side and on the second's, the nearest the break last.
    std::vector<Point> first_side;
    std::vector<Point> second_side;
};

Look LookBetween(Expression& f, const PlotFrame& frame, Point first, Point second) {
    Look look;
    for (int level = 0; level < kPoleCheckLevels; ++level) {
        const double mid_x = first.x + (second.x - first.x) / 2;
        const std::optional<double> mid_y = f.At(mid_x);
        if (!mid_y) {
            return look;
        }
        const Point mid{mid_x, *mid_y};
        const double first_rise = std::fabs(mid.y - first.y);
        const double second_rise = std::fabs(second.y - mid.y);
        if (first_rise >= second_rise) {
            second = mid;
            look.second_side.push_back(mid);
        } else {
            first = mid;
            look.first_side.push_back(mid);
        }
        if (std::max(first_rise, second_rise) * frame.ScaleY <= kSmoothRisePixels) {
            look.smooth = true;
            return look;
        }
    }
    look.pole =
        (first.y < 0) != (second.y < 0) && !InRange(frame, first.y) && !InRange(frame, second.y);
    return look;
}

// The way from a point on the plot towards x = `towards`, where the curve could not be joined:
// the gap is halved, keeping the near half whenever its middle has no value or lies beyond a pole
// from the way so far, and the way stops at its first point off the plot. Checked only from the
// near side, so a pole and a point with no value on its far side give the same way.
std::vector<Point> WayTowards(Expression& f, const PlotFrame& frame, Point from, double towards) {
    std::vector<Point> way;
    for (int level = 0; level < kReachLevels; ++level) {
        const double mid_x = from.x + (towards - from.x) / 2;
        const std::optional<double> mid_y = f.At(mid_x);
        if (!mid_y || !LookBetween(f, frame, from, {mid_x, *mid_y}).smooth) {
            towards = mid_x;
            continue;
        }
        from = {mid_x, *mid_y};
        way.push_back(from);
        if (!InRange(frame, from.y)) {
            break;
        }
    }
    return way;
}

// The way up to its first point off the plot.
std::vector<Point> UpToTheEdge(const PlotFrame& frame, std::vector<Point> way) {
    const auto off = std::find_if(
        way.begin(), way.end(), [&frame](const Point& point) { return !InRange(frame, point.y); });
    if (off != way.end()) {
        way.erase(off + 1, way.end());
    }
    return way;
}

}  // namespace

ExpressionCurve ExpressionCurve::Sample(const PlotFrame& frame, const std::string& text,
                                        const ParameterValues& parameters, char separator) {
    // Hundreds of evaluations, each as long as the text: a pasted page of text would hold the
    // window for minutes.
    if (text.size() > kMaxTextLength) {
        throw ProgramError(kTooLongMessage);
    }
    return Sample(frame, ReadCalculatorText(text, separator), parameters);
}

ExpressionCurve ExpressionCurve::Sample(const PlotFrame& frame, const FunctionTree& tree,
                                        const ParameterValues& parameters) {
    if (tree.text.size() > kMaxTextLength) {
        throw ProgramError(kTooLongMessage);
    }
    // A text that fails to convert wherever it is worked out is not sampled: the error is the one
    // the first sample would give.
    if (FailsToConvertEverywhere(tree)) {
        try {
            Evaluate(tree, NextSampleX(frame, frame.XMin), parameters);
        } catch (const EConvertError&) {
            throw;
        } catch (const ProgramError&) {
        }
    }
    Expression f(tree, parameters);
    std::vector<ColumnSample> samples;
    const int columns = SampleColumns(frame);
    samples.reserve(std::size_t(columns));
    double x = frame.XMin;
    for (int index = 0; index < columns; ++index) {
        x = NextSampleX(frame, x);
        samples.push_back({x, f.At(x)});
    }
    if (f.ConversionErrors() == columns) {
        throw f.FirstConversionError();
    }
    // Where a sample on the plot is not joined to its neighbour, the way on from it towards them.
    std::vector<bool> joined(samples.size(), false);
    std::vector<std::vector<Point>> ways_back(samples.size());
    std::vector<std::vector<Point>> ways_on(samples.size());
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const ColumnSample& a = samples[i];
        const ColumnSample& b = samples[i + 1];
        Look look;
        if (a.y && b.y && (InRange(frame, a) || InRange(frame, b))) {
            look = LookBetween(f, frame, {a.x, *a.y}, {b.x, *b.y});
        }
        joined[i] = look.smooth;
        if (look.smooth) {
            continue;
        }
        // The look that found a pole followed it: the points it kept on either side are the ways
        // towards it, with nothing more to work out.
        if (InRange(frame, a)) {
            ways_on[i] = look.pole ? UpToTheEdge(frame, look.first_side)
                                   : WayTowards(f, frame, {a.x, *a.y}, b.x);
        }
        if (InRange(frame, b)) {
            ways_back[i + 1] = look.pole ? UpToTheEdge(frame, look.second_side)
                                         : WayTowards(f, frame, {b.x, *b.y}, a.x);
        }
    }
    // Each run of joined samples is one piece, with the ways on from its ends.
    ExpressionCurve curve;
    std::size_t first = 0;
    while (first < samples.size()) {
        std::size_t last = first;
        while (joined[last]) {
            ++last;
        }
        std::vector<Point> piece(ways_back[first].rbegin(), ways_back[first].rend());
        for (std::size_t i = first; i <= last && samples[i].y; ++i) {
            piece.push_back({samples[i].x, *samples[i].y});
        }
        piece.insert(piece.end(), ways_on[last].begin(), ways_on[last].end());
        if (piece.size() > 1) {
            curve.pieces_.push_back(std::move(piece));
        }
        first = last + 1;
    }
    return curve;
}

void ExpressionCurve::Draw(const PlotFrame& frame, DrawingLayer& layer) const {
    for (const std::vector<Point>& piece : pieces_) {
        layer.MoveTo(PixelColumn(frame, piece.front().x), PixelRow(frame, piece.front().y));
        for (std::size_t i = 1; i < piece.size(); ++i) {
            layer.LineTo(PixelColumn(frame, piece[i].x), PixelRow(frame, piece[i].y));
        }
    }
}
