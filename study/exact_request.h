// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "expr/function_tree.h"
#include "study/exact_value.h"

// What the program asks the algebra worker (cas/, `krivella-cas`) about one typed function, and
// what it answers. Kept C++17 and free of Qt: the worker includes it too.
//
// The protocol, over the worker's standard input and output, one request answered at a time:
//
//   request                              the tree's nodes in their order, each
//   node KIND SYMBOL FUNCTION FIRST SECOND VALUE LETTER
//                                        (the numbers of the enums and indices; VALUE the exact
//                                        fraction its number text shows, "pi" and "e" for the
//                                        constants, "inf" beyond doubles)
//   parameter VALUE                      four of them, a, b, c, k, fractions as the texts show
//   boundary NODE VALUE [FUNCTION]       solve "node = value" (or "function(node) = value", the
//                                        function's number) for the domain's ends
//   end
//
// and the answer, every exact value as the code of study/exact_value.h after its decimal:
//
//   answer
//   derivative DECIMAL CODE              f′ as a formula in x (the decimal is f′(0), or nan)
//   intercept DECIMAL CODE               f(0), where it is found
//   zeros found|unknown                  then "zero DECIMAL CODE" lines
//   critical found|unknown               then "point DECIMAL CODE DECIMAL CODE" lines: x and f(x)
//                                        (for a family of x, f at its member for n = 0)
//   inflection found|unknown             then "point" lines as above, where f″ is 0
//   singular found|unknown               then "point" lines as above, where f has a value and
//                                        f″ may have none (∛x at 0); left out by older workers
//   side minus|plus limit DECIMAL CODE | side … infinite +|- | side … oblique DECIMAL CODE
//                                        DECIMAL CODE (k and b) | side … unknown
//   boundary NODE found|unknown          then "solution DECIMAL CODE" lines, each followed by
//                                        "value DECIMAL CODE", f there, where it is known
//   done
//
// or "refused WHY" then "done" for a tree the worker cannot take. Lines are at most
// kMostLineLength bytes; a longer one is refused by its reader.

inline constexpr std::size_t kMostLineLength = 64 * 1024;

// A condition of the domain to solve: "node = value", or "cos(node) = value" for a tangent.
struct ExactBoundary {
    int node = 0;
    std::string value = "0";
    std::optional<NamedFunction> function;
};

struct ExactRequest {
    std::vector<Node> nodes;
    // For each node, the fraction its number shows: "1/10"; "inf" beyond doubles, "0" for a node
    // that is no number.
    std::vector<std::string> numbers;
    // a, b, c, k as fractions: "1/2".
    std::vector<std::string> parameters{"1", "0", "0", "1"};
    std::vector<ExactBoundary> boundaries;
};

struct ExactLine {
    double decimal = 0;
    Exact value;
};

struct ExactPoint {
    ExactLine x;
    ExactLine y;
};

// What f does as x goes to −∞ or +∞.
struct ExactSide {
    enum class Kind { Unknown, Limit, PlusInfinity, MinusInfinity, Oblique };
    Kind kind = Kind::Unknown;
    ExactLine limit;  // or the slope k of y = kx + b
    ExactLine shift;  // b
};

struct ExactSolutions {
    bool found = false;
    std::vector<ExactLine> values;
    // For a boundary's solutions, f there where it is a real value; as many as the values.
    std::vector<std::optional<ExactLine>> function_values{};
};

struct ExactAnswer {
    // Why the worker would not take it; empty when it did.
    std::string refused;
    std::optional<ExactLine> derivative;
    // f(0).
    std::optional<ExactLine> intercept;
    ExactSolutions zeros;
    bool critical_found = false;
    std::vector<ExactPoint> critical;
    // Where f″ is 0; an answer from before f″ was asked for has none, and says unknown.
    bool inflection_found = false;
    std::vector<ExactPoint> inflection;
    // Where f″ may have no value though f has one (∛x at 0), as candidates the program checks;
    // unknown where the worker did not look for them.
    bool singular_found = false;
    std::vector<ExactPoint> singular;
    ExactSide minus;
    ExactSide plus;
    // In the order of the request's boundaries.
    std::vector<ExactSolutions> boundaries;
};

// The tree's nodes and numbers, and the parameters, as the decimals their texts show.
ExactRequest MakeExactRequest(const FunctionTree& tree, const ParameterValues& parameters);

// The text of each, ending with its last line ("end" or "done").
std::string RequestText(const ExactRequest& request);
std::string AnswerText(const ExactAnswer& answer);

// Reads lines one at a time; whole once the last has come. A malformed line makes it fail.
class RequestReader {
  public:
    // False once the text is not a request.
    bool Take(std::string_view line);
    bool Whole() const { return whole_; }
    const ExactRequest& Request() const { return request_; }

  private:
    ExactRequest request_;
    bool started_ = false;
    bool whole_ = false;
    bool parameters_cleared_ = false;
};

class AnswerReader {
  public:
    bool Take(std::string_view line);
    bool Whole() const { return whole_; }
    const ExactAnswer& Answer() const { return answer_; }

  private:
    ExactAnswer answer_;
    bool started_ = false;
    bool whole_ = false;
    // Where "zero" and "solution" lines go.
    ExactSolutions* solutions_ = nullptr;
    // Where "point" lines go.
    std::vector<ExactPoint>* points_ = nullptr;
};

// The whole of a text at once; nothing where it is no request or answer.
std::optional<ExactRequest> ReadRequest(std::string_view text);
std::optional<ExactAnswer> ReadAnswer(std::string_view text);
