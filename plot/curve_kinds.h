// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "calc/extended.h"
#include "plot/curve.h"

// What each kind of curve can do, one row a kind: adding a kind of curve is one row here and the
// functions it names, and one in study/exact_studies.cpp if it has an exact study.
struct CurveKind {
    Family family;
    // Its name in a graphs file.
    const char* file_name;
    // The letters of its coefficients in the order its formula names them, each the coefficient's
    // knob and its key in a graphs file; empty for a typed function, whose knobs are its
    // parameters.
    const char* letters;
    // Only a first coefficient above 0 makes the curve, as a logarithm's k.
    bool positive_first;
    // The value at x in extended precision; throws the program's errors where the curve is not
    // defined. Null for a typed function, which is worked out from its tree.
    Extended (*value)(const Coefficients& c, double x);
    // Where `value` would throw, asked first, as an exception costs microseconds; may be null.
    bool (*outside)(const Coefficients& c, double x);
    // The formula after "y=", with the coefficients written with the separator; null for a
    // typed function.
    std::string (*formula)(const Coefficients& c, char separator);
    // How the plot draws it: one segment across (a line), or traced from x = 0 rather than the
    // plot's left edge, from this column on the window's layer (in proportion on a finer one).
    bool straight;
    bool starts_at_zero;
    int first_index;
    // Its name in a sentence of the plot's description, as "Парабола".
    const char* spoken_name;
};

// The row of a kind, which stays where it is; a family without a row of its own gets the line's.
const CurveKind& KindOf(Family family);

// Adds a kind after the program's own, its family a value past Family::Relation, before any
// curve of it is made: how a new kind is tried out before it gets its name in Family.
void AddCurveKind(const CurveKind& kind);

// The row of the kind with this name in a graphs file; nullptr for none.
const CurveKind* KindNamed(const std::string& file_name);
