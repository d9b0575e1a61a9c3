// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cctype>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "expr/function_tree.h"
#include "plot/curve.h"

// A tree with the named functions, read from a text as a pupil writes it ("sin(2*x)",
// "log2(x)" for the logarithm to a base, "|x-2|" as "abs(x-2)"), for the tests of the exact
// study: the calculator's reading names no functions. Products need their "*".
class NamedTreeReader {
  public:
    explicit NamedTreeReader(std::string text) : text_(std::move(text)) {}

    FunctionTree Read() {
        tree_.text = text_;
        tree_.rounding = Rounding::Double;
        Sum();
        if (at_ != text_.size()) {
            throw std::invalid_argument("unread: " + text_.substr(at_));
        }
        return tree_;
    }

  private:
    char Peek() {
        while (at_ < text_.size() && text_[at_] == ' ') {
            ++at_;
        }
        return at_ < text_.size() ? text_[at_] : '\0';
    }

    int Operation(char symbol, int left, int right) {
        Node n{NodeKind::Operation, symbol};
        n.first = left;
        n.second = right;
        return tree_.Add(n);
    }

    int Sum() {
        int left = Product();
        while (Peek() == '+' || Peek() == '-') {
            const char symbol = text_[at_++];
            left = Operation(symbol, left, Product());
        }
        return left;
    }

    int Product() {
        int left = Unary();
        while (Peek() == '*' || Peek() == '/') {
            const char symbol = text_[at_++];
            left = Operation(symbol, left, Unary());
        }
        return left;
    }

    int Unary() {
        if (Peek() == '-') {
            ++at_;
            Node n{NodeKind::Negate};
            n.first = Unary();
            return tree_.Add(n);
        }
        return Power();
    }

    int Power() {
        const int base = Atom();
        if (Peek() == '^') {
            ++at_;
            return Operation('^', base, Unary());
        }
        return base;
    }

    void Expect(char c) {
        if (Peek() != c) {
            throw std::invalid_argument(std::string("expected ") + c + " in " + text_);
        }
        ++at_;
    }

    int Atom() {
        const char c = Peek();
        if (c == '(') {
            ++at_;
            const int inside = Sum();
            Expect(')');
            return inside;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            char* end = nullptr;
            Node n{NodeKind::Number};
            n.value = std::strtod(text_.c_str() + at_, &end);
            at_ = std::size_t(end - text_.c_str());
            return tree_.Add(n);
        }
        std::string name;
        while (std::isalpha(static_cast<unsigned char>(Peek()))) {
            name += text_[at_++];
        }
        if (name == "x") {
            tree_.uses_argument = true;
            return tree_.Add({NodeKind::Letter});
        }
        if (name.size() == 1 && ParameterIndex(name[0])) {
            Node n{NodeKind::Letter};
            n.letter = *ParameterIndex(name[0]);
            tree_.parameters.push_back(name[0]);
            return tree_.Add(n);
        }
        if (name == "log") {
            // The base's digits before the bracket.
            const int base = Atom();
            Expect('(');
            Node n{NodeKind::Logarithm};
            n.first = base;
            n.second = Sum();
            Expect(')');
            return tree_.Add(n);
        }
        Expect('(');
        const int argument = Sum();
        Expect(')');
        const std::optional<NamedFunction> f = FindNamedFunction(name);
        if (!f) {
            throw std::invalid_argument("no function " + name);
        }
        Node n{NodeKind::Function};
        n.function = *f;
        n.first = argument;
        return tree_.Add(n);
    }

    std::string text_;
    std::size_t at_ = 0;
    FunctionTree tree_;
};

// A typed curve whose tree is the one read so; its text stays as written. It is a school
// function, as its tree is rounded as school's are: a curve takes a tree read otherwise than its
// kind reads it as no tree of its own.
inline CurveSource NamedTreeCurve(const std::string& text,
                                  const ParameterValues& parameters = kDefaultParameterValues) {
    CurveSource source;
    source.family = Family::Function;
    source.expression = text;
    source.parameters = parameters;
    source.read.tree = std::make_shared<const FunctionTree>(NamedTreeReader(text).Read());
    return source;
}
