// SPDX-License-Identifier: GPL-3.0-or-later
// The tree of the calculator's reading against the rewriter itself, at many x and parameters:
// every text must give the same value, to the last bit, or the same fault with the same message.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "expr/calculator_reading.h"
#include "tests/expr/same_outcome.h"

namespace {

struct Text {
    std::string text;
    char separator;
};

const std::filesystem::path kSource = KRIVELLA_SOURCE_DIR;

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fuzz input: the separator's bit, the argument's 8 bytes, the text.
struct FuzzInput {
    Text text;
    double x;
};

std::vector<FuzzInput> CorpusInputs() {
    std::vector<FuzzInput> inputs;
    for (const char* folder : {"fuzz/corpus/expression", "fuzz/corpus/expression_tree"}) {
        for (const auto& entry : std::filesystem::directory_iterator(kSource / folder)) {
            const std::string data = Contents(entry.path());
            if (data.size() < 9) {
                continue;
            }
            double x;
            std::memcpy(&x, data.data() + 1, sizeof x);
            if (!std::isfinite(x)) {
                x = 2;  // as the fuzz targets take it
            }
            inputs.push_back({{data.substr(9), (data[0] & 1) ? ',' : '.'}, x});
        }
    }
    return inputs;
}

// Every string of the calculator's and the plot's test tables: expressions, and messages that
// make texts of their own.
std::vector<std::string> TableStrings() {
    const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    std::vector<std::string> strings;
    for (const char* folder : {"tests/calc", "tests/plot"}) {
        for (const auto& entry : std::filesystem::directory_iterator(kSource / folder)) {
            if (entry.path().extension() != ".cpp") {
                continue;
            }
            const std::string source = Contents(entry.path());
            for (auto it = std::sregex_iterator(source.begin(), source.end(), literal);
                 it != std::sregex_iterator(); ++it) {
                strings.push_back(std::regex_replace((*it)[1].str(), std::regex(R"(\\(.))"), "$1"));
            }
        }
    }
    return strings;
}

// Texts of the calculator's grammar, now and then with a fault: a missing operand, a blank, a
// stray letter or exponent letter, a bracket too many.
class TextMaker {
  public:
    explicit TextMaker(unsigned seed) : random_(seed) {}

    std::string Make() { return Sum(0); }

  private:
    int Roll(int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(random_); }

    std::string Number() {
        static const char* const numbers[] = {"2",     "0,5",    "3",     "10",    "0",
                                              "1E3",   "2,5e-1", "0.5",   "7",     "1,5",
                                              "1E400", "2E",     "0,001", "12,25", "1"};
        return numbers[Roll(int(std::size(numbers)))];
    }

    std::string Operand(int depth) {
        const int kind = Roll(depth > 3 ? 6 : 10);
        static const char* const letters[] = {"x", "x", "x", "X", "a", "b", "c", "k"};
        switch (kind) {
            case 0:
            case 1:
            case 2:
                return Number();
            case 3:
            case 4:
            case 5:
                return letters[Roll(int(std::size(letters)))];
            case 6:
            case 7:
                return "(" + Sum(depth + 1) + ")";
            case 8:
                return "@" + Operand(depth + 1);
            default:
                return std::string(Roll(2) ? "-" : "--") + Operand(depth + 1);
        }
    }

    std::string Sum(int depth) {
        static const char* const operators[] = {"+", "-", "*", "/", "^", "", "-", "*", "^"};
        std::string text = Operand(depth);
        const int count = Roll(depth > 2 ? 2 : 5);
        for (int i = 0; i < count; ++i) {
            text += operators[Roll(int(std::size(operators)))];
            text += Operand(depth);
        }
        if (Roll(40) == 0) {
            static const char* const faults[] = {"+", " ", "y", "E", "(", ")", "-", "e2"};
            text.insert(std::size_t(Roll(int(text.size()) + 1)), faults[Roll(8)]);
        }
        if (depth == 0 && Roll(20) == 0) {
            text += Roll(2) ? " " : "  ";
        }
        return text;
    }

    std::mt19937 random_;
};

// The samples of the window's curve, from -10 a step of 1/20 at a time, and points where numbers
// are written in their exponent form, are zero, or are at the ends of the range.
std::vector<double> Points() {
    std::vector<double> points = {
        0,      -0.0,   1e-5,      -1e-5,      2.5e-4, 1e15, -1e15, 1e300,
        -1e300, 1e-300, 0.1 + 0.2, 123456.789, 2,      -2,   0.5,   1.7976931348623157e308};
    double x = -10;
    for (int column = 0; column < 400; ++column) {
        x = double(x + 1 / 20.0L);
        if (column % 11 == 0) {
            points.push_back(x);
        }
    }
    return points;
}

const std::vector<ParameterValues> kParameterSets = {
    kDefaultParameterValues, {-2.5, 0.1 + 0.2, 3, -1}, {1e-7, 1e20, -0.0001, 0}};

// Compares at every point, adding the first few differences.
void AddDifferences(const Text& text, const std::vector<double>& points,
                    std::vector<std::string>& differences) {
    const FunctionTree tree = ReadCalculatorText(text.text, text.separator);
    for (const ParameterValues& parameters : kParameterSets) {
        for (const double x : points) {
            const Outcome expected = RewriterOutcome(text.text, x, parameters, text.separator);
            const Outcome got = TreeOutcome(tree, x, parameters);
            if (!(got == expected) && differences.size() < 10) {
                std::ostringstream out;
                out.precision(17);
                out << '"' << text.text << "\" with '" << text.separator << "' at x=" << x
                    << " a=" << parameters[0] << ": rewriter " << Described(expected) << ", tree "
                    << Described(got);
                differences.push_back(out.str());
            }
        }
    }
}

void ExpectNoDifferences(const std::vector<std::string>& differences) {
    for (const std::string& difference : differences) {
        ADD_FAILURE() << difference;
    }
}

TEST(SameValues, OnTheFuzzCorpus) {
    const std::vector<double> points = Points();
    std::vector<std::string> differences;
    for (const FuzzInput& input : CorpusInputs()) {
        std::vector<double> at = {input.x};
        if (input.text.text.size() < 200) {
            at = points;
            at.push_back(input.x);
        }
        AddDifferences(input.text, at, differences);
    }
    ExpectNoDifferences(differences);
}

TEST(SameValues, OnTheTestTables) {
    const std::vector<double> points = Points();
    std::vector<std::string> differences;
    for (const std::string& text : TableStrings()) {
        for (const char separator : {',', '.'}) {
            AddDifferences({text, separator}, points, differences);
        }
    }
    ExpectNoDifferences(differences);
}

TEST(SameValues, OnTextsOfTheGrammar) {
    const std::vector<double> points = Points();
    TextMaker maker(20270104);
    std::vector<std::string> differences;
    for (int i = 0; i < 3000; ++i) {
        AddDifferences({maker.Make(), i % 2 ? ',' : '.'}, points, differences);
    }
    ExpectNoDifferences(differences);
}

}  // namespace
