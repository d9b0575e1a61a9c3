// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/exact_request.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <tuple>

#include "study/exact_number.h"

namespace {

// The words of a line one at a time; an exact code is one word however many spaces it holds.
class Words {
  public:
    // Only a view of the line is kept, and the words returned are views too, so the line's text
    // must outlive them.
    explicit Words(std::string_view line) : line_(line) {}

    // Gives an empty word at the end of the line and for a parenthesis that is never closed. The
    // number readers refuse an empty word, so a short line fails there without a length check.
    // From "(a (b c)) d" the words are "(a (b c))" and "d".
    std::string_view Next() {
        Skip();
        const std::size_t from = at_;
        if (at_ < line_.size() && line_[at_] == '(') {
            int depth = 0;
            for (; at_ < line_.size(); ++at_) {
                depth += line_[at_] == '(' ? 1 : line_[at_] == ')' ? -1 : 0;
                if (depth == 0) {
                    ++at_;
                    break;
                }
            }
            return depth == 0 ? line_.substr(from, at_ - from) : std::string_view();
        }
        while (at_ < line_.size() && line_[at_] != ' ') {
            ++at_;
        }
        return line_.substr(from, at_ - from);
    }

    // Trailing spaces are skipped first, so they do not count as a further word.
    bool AtEnd() {
        Skip();
        return at_ == line_.size();
    }

  private:
    void Skip() {
        while (at_ < line_.size() && line_[at_] == ' ') {
            ++at_;
        }
    }

    std::string_view line_;
    std::size_t at_ = 0;
};

std::optional<long> Integer(std::string_view word) {
    // Eighteen characters fit a 64-bit long without overflow.
    if (word.empty() || word.size() > 18) {
        return std::nullopt;
    }
    const std::string text(word);
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The whole word must be used up: "12x" stops at the x and gives nothing.
    if (*end != '\0') {
        return std::nullopt;
    }
    return value;
}

std::optional<double> Decimal(std::string_view word) {
    if (word.empty() || word.size() > 40) {
        return std::nullopt;
    }
    const std::string text(word);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (*end != '\0') {
        return std::nullopt;
    }
    return value;
}

// Seventeen significant digits bring a double back unchanged through Decimal. The longest text
// takes 24 characters, well within the buffer and the 40 that Decimal accepts. Infinities are
// printed as "inf" and "-inf", which strtod reads back.
std::string DecimalText(double value) {
    if (std::isnan(value)) {
        return "nan";
    }
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// "DECIMAL CODE".
std::string LineText(const ExactLine& line) {
    return DecimalText(line.decimal) + " " + ExactCode(line.value);
}

// Takes exactly two words and leaves the rest of the line, so callers can read two numbers in a
// row and must check for the end themselves.
std::optional<ExactLine> ReadLine(Words& words) {
    const std::optional<double> decimal = Decimal(words.Next());
    if (!decimal) {
        return std::nullopt;
    }
    std::optional<Exact> value = ReadExactCode(words.Next());
    if (!value) {
        return std::nullopt;
    }
    return ExactLine{*decimal, std::move(*value)};
}

// A fraction or an integer, π, e, or "inf".
bool ValidNumber(std::string_view word) {
    if (word == "inf" || word == "-inf" || word == "pi" || word == "e") {
        return true;
    }
    // Anything else must be a single rational. A longer expression is refused even if its code is
    // valid.
    const std::optional<Exact> e = ReadExactCode(word);
    return e && e->kind == ExactKind::Rational;
}

// The words written here are those the "side" branch of AnswerReader::Take accepts, so the two
// must change together. The oblique form puts limit first and shift second.
std::string SideText(const char* name, const ExactSide& side) {
    std::string text = std::string("side ") + name + " ";
    switch (side.kind) {
        case ExactSide::Kind::Unknown:
            return text + "unknown\n";
        case ExactSide::Kind::Limit:
            return text + "limit " + LineText(side.limit) + "\n";
        case ExactSide::Kind::PlusInfinity:
            return text + "infinite +\n";
        case ExactSide::Kind::MinusInfinity:
            return text + "infinite -\n";
        case ExactSide::Kind::Oblique:
            return text + "oblique " + LineText(side.limit) + " " + LineText(side.shift) + "\n";
    }
    return text + "unknown\n";
}

// Begins with the status word alone, because the caller has already written the heading on that
// line, as in "zeros found". A value line comes right after the solution it belongs to, which is
// how the reader pairs them.
std::string SolutionsText(const ExactSolutions& s, const char* each) {
    std::string text = std::string(s.found ? "found" : "unknown") + "\n";
    for (std::size_t i = 0; i < s.values.size(); ++i) {
        text += std::string(each) + " " + LineText(s.values[i]) + "\n";
        if (i < s.function_values.size() && s.function_values[i]) {
            text += "value " + LineText(*s.function_values[i]) + "\n";
        }
    }
    return text;
}

std::string PointsText(const char* name, bool found, const std::vector<ExactPoint>& points) {
    std::string text = std::string(name) + (found ? " found" : " unknown") + "\n";
    for (const ExactPoint& p : points) {
        text += "point " + LineText(p.x) + " " + LineText(p.y) + "\n";
    }
    return text;
}

}  // namespace

// Writes the tree's numbers as exact text, one entry per node, so that numbers[i] belongs to
// nodes[i]. Boundaries are left for the caller to fill in.
ExactRequest MakeExactRequest(const FunctionTree& tree, const ParameterValues& parameters) {
    ExactRequest request;
    request.nodes = tree.nodes;
    for (const Node& n : tree.nodes) {
        if (n.kind != NodeKind::Number) {
            // Holds the place of a node that is not a number and keeps the indexes aligned.
            request.numbers.push_back("0");
        } else if (std::isinf(n.value)) {
            // Infinities must be caught before ExactCoefficient, which throws for them.
            request.numbers.push_back(n.value < 0 ? "-inf" : "inf");
        } else if (n.value == std::numbers::pi || n.value == std::numbers::e) {
            // The school reading's constants, as themselves.
            request.numbers.push_back(n.value == std::numbers::pi ? "pi" : "e");
        } else {
            request.numbers.push_back(ExactCoefficient(n.value).get_str());
        }
    }
    request.parameters.clear();
    for (const double p : parameters) {
        // A parameter line may hold only a rational, so a parameter that is not finite goes out as
        // 0.
        request.parameters.push_back(std::isfinite(p) ? ExactCoefficient(p).get_str()
                                                      : std::string("0"));
    }
    return request;
}

// The order of lines matters to RequestReader: "request" comes first, a node comes after the nodes
// it refers to, boundaries come after their nodes, and "end" closes. SolveExactly also looks
// answers up by this text, so a change of format changes the keys.
std::string RequestText(const ExactRequest& request) {
    std::string text = "request\n";
    for (const Node& n : request.nodes) {
        text += "node " + std::to_string(int(n.kind)) + " " + std::to_string(int(n.symbol)) + " " +
                std::to_string(int(n.function)) + " " + std::to_string(n.first) + " " +
                std::to_string(n.second) + " ";
        // The index is worked out from the element's address, which needs n to be a reference into
        // request.nodes, not a copy.
        const std::size_t i = std::size_t(&n - request.nodes.data());
        text += (i < request.numbers.size() ? request.numbers[i] : std::string("0")) + " " +
                std::to_string(n.letter) + "\n";
    }
    for (const std::string& p : request.parameters) {
        text += "parameter " + p + "\n";
    }
    for (const ExactBoundary& b : request.boundaries) {
        text += "boundary " + std::to_string(b.node) + " " + b.value;
        // The function is an optional last word. The reader tells its absence by the line ending
        // after the value.
        text += b.function ? " " + std::to_string(int(*b.function)) + "\n" : std::string("\n");
    }
    return text + "end\n";
}

// Takes one line and returns false for one it refuses. Nothing is accepted after the closing line.
bool RequestReader::Take(std::string_view line) {
    if (whole_ || line.size() > kMostLineLength) {
        return false;
    }
    Words words(line);
    const std::string_view head = words.Next();
    if (!started_) {
        started_ = head == "request" && words.AtEnd();
        return started_;
    }
    if (head == "end" && words.AtEnd()) {
        // The request is whole only if the parameter list has exactly kParameterCount entries;
        // otherwise the closing line itself is refused.
        whole_ = request_.parameters.size() == kParameterCount;
        return whole_;
    }
    if (head == "node") {
        std::optional<long> fields[5];
        // All five fields are read before any is checked, which keeps the words in step. A missing
        // one shows up as an empty optional.
        for (auto& f : fields) {
            f = Integer(words.Next());
        }
        const std::string_view value = words.Next();
        const std::optional<long> letter = Integer(words.Next());
        for (const auto& f : fields) {
            if (!f) {
                return false;
            }
        }
        const int index = int(request_.nodes.size());
        // A node may refer only to nodes already read: the one at index 2 may use 0, 1 or kNoNode.
        // This rules out cycles and keeps operands before the operations on them.
        const auto refers = [index](long i) { return i == kNoNode || (i >= 0 && i < index); };
        // The ranges are checked before the casts to enums and char below. Power and Exp serve as
        // the highest values, so a kind or function numbered above them would be refused until
        // these limits are moved.
        if (!letter || *letter < 0 || *letter > long(kArgumentLetter) || !ValidNumber(value) ||
            *fields[0] < 0 || *fields[0] > int(NodeKind::Power) || *fields[2] < 0 ||
            *fields[2] > int(NamedFunction::Exp) || !refers(*fields[3]) || !refers(*fields[4]) ||
            *fields[1] < 0 || *fields[1] > 127 || !words.AtEnd()) {
            return false;
        }
        Node n;
        n.kind = NodeKind(*fields[0]);
        n.symbol = char(*fields[1]);
        n.function = NamedFunction(*fields[2]);
        n.first = int(*fields[3]);
        n.second = int(*fields[4]);
        n.letter = std::size_t(*letter);
        // The value's digits stay text: the worker reads them exactly.
        n.value = value == "inf"    ? INFINITY
                  : value == "-inf" ? -INFINITY
                  : value == "pi"   ? std::numbers::pi
                  : value == "e"    ? std::numbers::e
                                    : mpq_class(std::string(value)).get_d();
        request_.nodes.push_back(n);
        // Pushed together with the node, so both lists keep the same length.
        request_.numbers.push_back(std::string(value));
        return true;
    }
    if (head == "parameter") {
        // The first parameter line empties the list the request started with, so the values read
        // replace it and are not added to it.
        if (!parameters_cleared_) {
            request_.parameters.clear();
            parameters_cleared_ = true;
        }
        const std::string_view value = words.Next();
        // Infinities, π and e pass ValidNumber but are not allowed for a parameter. A line beyond
        // kParameterCount is refused too.
        if (!ValidNumber(value) || value == "inf" || value == "-inf" || value == "pi" ||
            value == "e" || !words.AtEnd() || request_.parameters.size() == kParameterCount) {
            return false;
        }
        request_.parameters.push_back(std::string(value));
        return true;
    }
    if (head == "boundary") {
        const std::optional<long> node = Integer(words.Next());
        const std::string_view value = words.Next();
        std::optional<NamedFunction> function;
        // A word left after the value must be the function's number. The end of the line is
        // checked again below, so a fourth word is refused.
        if (!words.AtEnd()) {
            const std::optional<long> f = Integer(words.Next());
            if (!f || *f < 0 || *f > long(NamedFunction::Exp)) {
                return false;
            }
            function = NamedFunction(*f);
        }
        if (!node || *node < 0 || *node >= long(request_.nodes.size()) || !ValidNumber(value) ||
            value == "inf" || value == "-inf" || value == "pi" || value == "e" || !words.AtEnd()) {
            return false;
        }
        request_.boundaries.push_back({int(*node), std::string(value), function});
        return true;
    }
    return false;
}

std::string AnswerText(const ExactAnswer& a) {
    // A refusal is written alone, and whatever else the answer holds is left out.
    if (!a.refused.empty()) {
        std::string why = a.refused;
        for (char& c : why) {
            // A line break in the reason would start a new line of the format, which the reader
            // would refuse.
            c = c == '\n' ? ' ' : c;
        }
        return "answer\nrefused " + why + "\ndone\n";
    }
    std::string text = "answer\n";
    if (a.derivative) {
        text += "derivative " + LineText(*a.derivative) + "\n";
    }
    if (a.intercept) {
        text += "intercept " + LineText(*a.intercept) + "\n";
    }
    text += "zeros " + SolutionsText(a.zeros, "zero");
    text += PointsText("critical", a.critical_found, a.critical);
    text += PointsText("inflection", a.inflection_found, a.inflection);
    text += PointsText("singular", a.singular_found, a.singular);
    text += SideText("minus", a.minus) + SideText("plus", a.plus);
    for (std::size_t i = 0; i < a.boundaries.size(); ++i) {
        // The index must count up from 0 without gaps, since the reader compares it with the
        // number of boundaries it already has.
        text += "boundary " + std::to_string(i) + " " + SolutionsText(a.boundaries[i], "solution");
    }
    return text + "done\n";
}

// Headings select a section through solutions_ or points_, and the lines after them are added
// there. Setting one pointer clears the other, so a "point" line cannot follow "zeros" directly,
// nor a "zero" line follow "critical".
bool AnswerReader::Take(std::string_view line) {
    if (whole_ || line.size() > kMostLineLength) {
        return false;
    }
    Words words(line);
    const std::string_view head = words.Next();
    if (!started_) {
        started_ = head == "answer" && words.AtEnd();
        return started_;
    }
    if (head == "done" && words.AtEnd()) {
        // No section is required: one that never came keeps its initial state.
        whole_ = true;
        return true;
    }
    if (head == "refused") {
        answer_.refused = std::string(line.substr(line.find("refused") + 7));
        // An empty reason is replaced, because an empty refused elsewhere means that the worker
        // did answer.
        if (answer_.refused.empty() || answer_.refused == " ") {
            answer_.refused = "?";
        }
        return true;
    }
    // Sets the section's flag and accepts only "found" or "unknown" as the last word of the
    // heading.
    const auto found_word = [&words](bool& found) {
        const std::string_view word = words.Next();
        found = word == "found";
        return (found || word == "unknown") && words.AtEnd();
    };
    if (head == "derivative") {
        answer_.derivative = ReadLine(words);
        return answer_.derivative && words.AtEnd();
    }
    if (head == "intercept") {
        answer_.intercept = ReadLine(words);
        return answer_.intercept && words.AtEnd();
    }
    if (head == "zeros") {
        solutions_ = &answer_.zeros;
        points_ = nullptr;
        return found_word(answer_.zeros.found);
    }
    // Pairs each heading with its flag and its list through member pointers, so the three point
    // sections share one piece of code.
    static const std::tuple<std::string_view, bool ExactAnswer::*,
                            std::vector<ExactPoint> ExactAnswer::*>
        kPointSections[] = {
            {"critical", &ExactAnswer::critical_found, &ExactAnswer::critical},
            {"inflection", &ExactAnswer::inflection_found, &ExactAnswer::inflection},
            {"singular", &ExactAnswer::singular_found, &ExactAnswer::singular},
        };
    for (const auto& [name, found, points] : kPointSections) {
        if (head == name) {
            solutions_ = nullptr;
            points_ = &(answer_.*points);
            return found_word(answer_.*found);
        }
    }
    if (head == "boundary") {
        const std::optional<long> index = Integer(words.Next());
        if (!index || *index != long(answer_.boundaries.size())) {
            return false;
        }
        answer_.boundaries.emplace_back();
        // Growing the vector may move its elements, so the pointer is taken again after each new
        // boundary.
        solutions_ = &answer_.boundaries.back();
        points_ = nullptr;
        return found_word(solutions_->found);
    }
    if ((head == "zero" || head == "solution") && solutions_ != nullptr) {
        std::optional<ExactLine> value = ReadLine(words);
        if (!value || !words.AtEnd()) {
            return false;
        }
        solutions_->values.push_back(std::move(*value));
        // An empty slot is added with each solution, so both lists stay equally long and back()
        // below is the slot of the latest solution.
        solutions_->function_values.emplace_back();
        return true;
    }
    // A value needs a solution before it and may be given once: a second value line finds the slot
    // filled and is refused.
    if (head == "value" && solutions_ != nullptr && !solutions_->values.empty() &&
        !solutions_->function_values.back()) {
        solutions_->function_values.back() = ReadLine(words);
        return solutions_->function_values.back() && words.AtEnd();
    }
    if (head == "point" && points_ != nullptr) {
        std::optional<ExactLine> x = ReadLine(words);
        // y is read only if x was, so a single test of y covers both.
        std::optional<ExactLine> y = x ? ReadLine(words) : std::nullopt;
        if (!y || !words.AtEnd()) {
            return false;
        }
        points_->push_back({std::move(*x), std::move(*y)});
        return true;
    }
    if (head == "side") {
        const std::string_view name = words.Next();
        if (name != "minus" && name != "plus") {
            return false;
        }
        // The side is written in place, so a line that fails halfway may leave it partly changed.
        // ReadAnswer then returns nothing at all.
        ExactSide& side = name == "minus" ? answer_.minus : answer_.plus;
        const std::string_view kind = words.Next();
        if (kind == "unknown") {
            side.kind = ExactSide::Kind::Unknown;
        } else if (kind == "infinite") {
            const std::string_view sign = words.Next();
            if (sign != "+" && sign != "-") {
                return false;
            }
            side.kind =
                sign == "+" ? ExactSide::Kind::PlusInfinity : ExactSide::Kind::MinusInfinity;
        } else if (kind == "limit" || kind == "oblique") {
            std::optional<ExactLine> first = ReadLine(words);
            if (!first) {
                return false;
            }
            side.limit = std::move(*first);
            // Set as a limit first, then turned into an oblique side once the second number has
            // been read.
            side.kind = ExactSide::Kind::Limit;
            if (kind == "oblique") {
                std::optional<ExactLine> shift = ReadLine(words);
                if (!shift) {
                    return false;
                }
                side.shift = std::move(*shift);
                side.kind = ExactSide::Kind::Oblique;
            }
        } else {
            return false;
        }
        return words.AtEnd();
    }
    return false;
}

namespace {

// Feeds the lines to the reader and stops at the first one refused. The last line may lack its
// line break, but a blank line is refused like any unknown one. Text that stops before the closing
// line fails the final test.
template <class Reader>
bool ReadAll(Reader& reader, std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (!reader.Take(line)) {
            return false;
        }
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return reader.Whole();
}

}  // namespace

// All or nothing: one bad line or a missing "end" gives no request.
std::optional<ExactRequest> ReadRequest(std::string_view text) {
    RequestReader reader;
    if (!ReadAll(reader, text)) {
        return std::nullopt;
    }
    return reader.Request();
}

// A refusal by the worker is still an answer here, with refused filled in. Nothing is returned
// only where the text itself does not read.
std::optional<ExactAnswer> ReadAnswer(std::string_view text) {
    AnswerReader reader;
    if (!ReadAll(reader, text)) {
        return std::nullopt;
    }
    return reader.Answer();
}
