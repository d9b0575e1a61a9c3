#include "plot/expression_curve.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calc/brackets.h"
#include "calc/dialogs.h"
#include "calc/errors.h"
#include "calc/expression.h"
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
    explicit Expression(const std::string& text) : text_(text) {}

    std::optional<double> At(double x) {
        try {
            return EvaluateExpression(state_, text_, x);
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
    const std::string& text_;
    CalculatorState state_;
    int conversion_errors_ = 0;
    std::optional<EConvertError> first_conversion_error_;
};

// The values met while looking between two neighbours, kept: the look for a pole and the ways
// towards it halve the same intervals, so they meet most of their points more than once.
class Looks {
  public:
    explicit Looks(Expression& f) : f_(f) {}

    std::optional<double> At(double x) {
        const auto seen = std::find_if(seen_.begin(), seen_.end(),
                                       [x](const auto& point) { return point.first == x; });
        if (seen != seen_.end()) {
            return seen->second;
        }
        return seen_.emplace_back(x, f_.At(x)).second;
    }

    void Forget() { seen_.clear(); }

  private:
    Expression& f_;
    std::vector<std::pair<double, std::optional<double>>> seen_;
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

// Whether two neighbours may be joined: the half with the larger rise is followed down until its
// rise is under a pixel. Where the two lie on either side of a pole, that half keeps the pole and
// its rise grows instead. A point that cannot be worked out on the way breaks the curve too.
bool NoPoleBetween(Looks& f, const PlotFrame& frame, double x0, double y0, double x1, double y1) {
    for (int level = 0; level < kPoleCheckLevels; ++level) {
        const double mid_x = x0 + (x1 - x0) / 2;
        const std::optional<double> mid_y = f.At(mid_x);
        if (!mid_y) {
            return false;
        }
        const double left = std::fabs(*mid_y - y0);
        const double right = std::fabs(y1 - *mid_y);
        if (left >= right) {
            x1 = mid_x;
            y1 = *mid_y;
        } else {
            x0 = mid_x;
            y0 = *mid_y;
        }
        if (std::max(left, right) * frame.ScaleY <= kSmoothRisePixels) {
            return true;
        }
    }
    return false;
}

bool Joined(Looks& f, const PlotFrame& frame, const ColumnSample& a, const ColumnSample& b) {
    return a.y && b.y && (InRange(frame, a) || InRange(frame, b)) &&
           NoPoleBetween(f, frame, a.x, *a.y, b.x, *b.y);
}

// The way from a point on the plot towards x = `towards`, where the curve could not be joined:
// the gap is halved, keeping the near half whenever its middle has no value or lies beyond a pole
// from the way so far, and the way stops at its first point off the plot. Checked only from the
// near side, so a pole and a point with no value on its far side give the same way.
std::vector<Point> WayTowards(Looks& f, const PlotFrame& frame, Point from, double towards) {
    std::vector<Point> way;
    for (int level = 0; level < kReachLevels; ++level) {
        const double mid_x = from.x + (towards - from.x) / 2;
        const std::optional<double> mid_y = f.At(mid_x);
        if (!mid_y || !NoPoleBetween(f, frame, from.x, from.y, mid_x, *mid_y)) {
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

}  // namespace

ExpressionCurve ExpressionCurve::Sample(const PlotFrame& frame, const std::string& text,
                                        bool quiet) {
    // Hundreds of evaluations, each as long as the text: a pasted page of text would hold the
    // window for minutes.
    if (text.size() > kMaxTextLength) {
        throw ProgramError(kTooLongMessage);
    }
    // Checked once here, so the message is not shown again for every sample; the error is the
    // one the first sample would give.
    if (!BracketsPair(text)) {
        if (!quiet) {
            CurrentDialogs().ShowMessage(kBracketMessage);
        }
        throw EConvertError(StartingText(text, NextSampleX(frame, frame.XMin)));
    }
    Expression f(text);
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
    Looks looks(f);
    std::vector<bool> joined(samples.size(), false);
    std::vector<std::vector<Point>> ways_back(samples.size());
    std::vector<std::vector<Point>> ways_on(samples.size());
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const ColumnSample& a = samples[i];
        const ColumnSample& b = samples[i + 1];
        looks.Forget();
        joined[i] = Joined(looks, frame, a, b);
        if (!joined[i] && InRange(frame, a)) {
            ways_on[i] = WayTowards(looks, frame, {a.x, *a.y}, b.x);
        }
        if (!joined[i] && InRange(frame, b)) {
            ways_back[i + 1] = WayTowards(looks, frame, {b.x, *b.y}, a.x);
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
