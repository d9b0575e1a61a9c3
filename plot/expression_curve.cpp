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

struct ColumnSample {
    double x;
    std::optional<double> y;
};

bool InRange(const PlotFrame& frame, const ColumnSample& sample) {
    return sample.y && *sample.y <= frame.YMax && *sample.y >= frame.YMin;
}

// Whether two neighbours may be joined: the half with the larger rise is followed down until its
// rise is under a pixel. Where the two lie on either side of a pole, that half keeps the pole and
// its rise grows instead. A point that cannot be worked out on the way breaks the curve too.
bool NoPoleBetween(Expression& f, const PlotFrame& frame, double x0, double y0, double x1,
                   double y1) {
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
    // As the tracer does, a curve coming back into the plot is joined from the sample off it, but
    // only once it has been on the plot.
    ExpressionCurve curve;
    bool been_in_range = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (!InRange(frame, samples[i])) {
            continue;
        }
        const ColumnSample& to = samples[i];
        if (been_in_range && samples[i - 1].y) {
            const ColumnSample& from = samples[i - 1];
            if (NoPoleBetween(f, frame, from.x, *from.y, to.x, *to.y)) {
                curve.segments_.push_back({{from.x, *from.y}, {to.x, *to.y}});
            }
        }
        been_in_range = true;
    }
    return curve;
}

void ExpressionCurve::Draw(const PlotFrame& frame, DrawingLayer& layer) const {
    for (const auto& [from, to] : segments_) {
        layer.MoveTo(PixelColumn(frame, from.x), PixelRow(frame, from.y));
        layer.LineTo(PixelColumn(frame, to.x), PixelRow(frame, to.y));
    }
}
