// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Graphs files (.krivella): the plot's curves as UTF-8 JSON that a person can read and edit.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "plot/curve.h"

inline constexpr qint64 kGraphsFileMaxBytes = 16 * 1024 * 1024;
inline constexpr int kGraphsFileMaxCurves = 100'000;

// The curves of a file's contents, checked whole; on failure the curves are empty and message
// says, in Russian, what is wrong (naming the curve by its number where one is at fault).
// An expression's text may use no letter but x and the parameters a, b, c, k; their values come
// from its "parameters" object, whose letters must be among those four and whose values must be
// finite numbers. A letter missing there takes its default, one the text does not use is let be.
struct GraphsReading {
    std::vector<Curve> curves;
    QString message;  // empty on success
};
GraphsReading ParseGraphs(const QByteArray& contents);

// The file's text: one curve a line, keys in a fixed order, numbers that read back to the same
// double, expressions with '.' as their decimal separator whatever the locale (read back so too,
// ',' included), and after an expression that uses parameters, the values of those it uses.
QByteArray FormatGraphs(const std::vector<Curve>& curves);

// Reads and checks a whole file. The message names the file.
GraphsReading ReadGraphsFile(const QString& path);

// Writes through a temporary file that replaces the old one only once complete, so a failed
// save leaves any earlier file whole. Returns the message naming the file on failure.
std::optional<QString> WriteGraphsFile(const QString& path, const std::vector<Curve>& curves);
