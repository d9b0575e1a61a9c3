// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The view's switches (the grid, the ticks, the special points) and the pictures' choices as the
// user left them, kept between runs in the program's settings file.
bool ReadViewOption(const QString& name);  // false until first written
void WriteViewOption(const QString& name, bool on);
// A number kept the same way, such as the pictures' line width; `fallback` until first written.
int ReadViewNumber(const QString& name, int fallback);
void WriteViewNumber(const QString& name, int value);
// Where they are kept.
QString ViewOptionsFile();
