// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. It is read before any application object exists, so that the
// modes without a window can start without a display.
struct CommandLine {
    enum class Mode { Window, Help, Version, WrongUse, Export, Eval, Steps, Study, Tangent, Solve };
    Mode mode = Mode::Window;
    QString file;         // the graphs file to open, to export or to study
    QString output;       // --export
    int scale = 1;        // --scale
    int line_width = 1;   // --line-width
    bool grid = false;    // --grid
    bool ticks = false;   // --ticks
    bool points = false;  // --points
    QString expression;   // --eval, --steps
    QString argument;     // --x
    QString error;        // for WrongUse
    int row = 0;          // --tangent, counted from 1
    QString point;        // --tangent's x₀, as typed
};

// arguments[0] is the program's name. Values that start with '-' are taken as values
// ("--eval -x^2 --x -3").
CommandLine ParseCommandLine(const QStringList& arguments);

// The short usage text printed for --help and after a wrong use.
QString UsageText();

// What --version prints: the program's name and version, its authors and its licence.
QString VersionText();

inline constexpr int kExitWrongUse = 2;
