// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/derivative_rows.h"

#include <algorithm>
#include <memory>

#include "expr/derivative.h"
#include "expr/school_formula.h"
#include "expr/simplify.h"
#include "expr/term_tree.h"
#include "plot/curve_tree.h"

namespace {

// Makes rows that draw the derivative of another row and keeps them in step with it. A row refers
// to its source by id; FollowSources looks the source up, has DeriveFrom differentiate its term,
// and stores the resulting texts and tree in the row. MakeDerivativeRow fills a new row through
// that same path, and the naming functions at the end read only what was stored.
struct Derived {
    std::string text;
    std::shared_ptr<const FunctionTree> tree;
    std::string source_text;
};

std::string SchoolText(const Term& term) {
    FunctionTree formula;
    formula.uses_argument = true;
    formula.rounding = Rounding::Double;
    AddTermNodes(formula, term);
    return SchoolFormula(formula, kKeptDecimalSeparator);
}

// f′ or f″ of the source as a school text and the tree drawn, which evaluates f (and f′) first.
// The source's own formula is written the same way, so that the list reads
// "y = (x² − 2x − 1)′ = 2x − 2" whichever way the source was typed.
std::optional<Derived> DeriveFrom(const CurveSource& source, int order) {
    auto term = CurveTerm(source);
    if (!term) {
        return std::nullopt;
    }
    // Taken before the loop, which overwrites the term with its derivative.
    const std::string source_text = SchoolText(**term);
    FunctionTree domain;
    domain.uses_argument = true;
    domain.rounding = Rounding::Double;
    AddTermNodes(domain, **term);
    // For order 2, x² − 2x − 1 becomes 2x − 2 and then 2. Each step is also added to the tree, so
    // the source's domain still counts when the last formula is simpler.
    for (int i = 0; i < order; ++i) {
        *term = Simplify(TermDerivative(*term));
        domain = TreeWithFormula(domain, **term);
    }
    Derived derived{SchoolText(**term), nullptr, source_text};
    domain.text = derived.text;
    domain.separator = kKeptDecimalSeparator;
    derived.tree = std::make_shared<const FunctionTree>(std::move(domain));
    return derived;
}

}  // namespace

std::optional<Curve> MakeDerivativeRow(std::vector<Curve>& curves, std::size_t row, int order,
                                       Rgb colour) {
    // The derivation is tried before an id is given out, so a refusal leaves the list untouched.
    if (row >= curves.size() || !DeriveFrom(curves[row].source, order)) {
        return std::nullopt;
    }
    CurveSource& source = curves[row].source;
    if (source.id == 0) {
        // An id of 0 means none, so numbering starts at 1: with ids 0, 3 and 7 in the list the
        // source gets 8.
        std::uint32_t most = 0;
        for (const Curve& curve : curves) {
            most = std::max(most, curve.source.id);
        }
        source.id = most + 1;
    }
    Curve derivative;
    derivative.source.family = Family::Function;
    derivative.source.derivative_of = source.id;
    derivative.source.derivative_order = order;
    derivative.style.colour = colour;
    // A list of two copies is enough for the lookup by id. If the source is itself a derivative
    // row, its own source is absent here and it gets detached, but only in the copy, which is
    // dropped.
    std::vector<Curve> both{curves[row], derivative};
    FollowSources(both);
    return both.back();
}

bool FollowSources(std::vector<Curve>& curves) {
    bool changed = false;
    for (Curve& curve : curves) {
        CurveSource& row = curve.source;
        if (row.derivative_of == 0) {
            continue;
        }
        const auto source = std::find_if(curves.begin(), curves.end(), [&](const Curve& other) {
            return other.source.id == row.derivative_of && &other != &curve;
        });
        const std::optional<Derived> derived =
            source == curves.end() ? std::nullopt
                                   : DeriveFrom(source->source, row.derivative_order);
        if (!derived) {
            // An ordinary school function of its formula from now on; the source's formula
            // stays for the list to say what it was.
            row.derivative_of = 0;
            changed = true;
            continue;
        }
        const std::string& formula = derived->source_text;
        if (row.expression != derived->text || row.source_formula != formula) {
            row.expression = derived->text;
            row.source_formula = formula;
            changed = true;
        }
        // Replaced on every call, even when both texts are equal, and not counted as a change.
        row.read.tree = derived->tree;
    }
    return changed;
}

std::string LostSourceNote(const CurveSource& source) {
    // A former derivative row is known by having no source id while still keeping the source's
    // formula, the state FollowSources leaves it in.
    if (source.derivative_of != 0 || source.source_formula.empty()) {
        return {};
    }
    return std::string(source.derivative_order == 2 ? "вторая производная" : "производная") +
           " графика y = " + source.source_formula + ", которого больше нет";
}

std::string DerivativeName(const CurveSource& source) {
    if (source.derivative_of == 0) {
        return {};
    }
    return "(" + source.source_formula + ")" + (source.derivative_order == 2 ? "″" : "′");
}
