#pragma once

#include <QString>

// The view's switches (the grid, the ticks, the special points) as the user left them, kept between
// runs in the program's settings file.
bool ReadViewOption(const QString& name);  // false until first written
void WriteViewOption(const QString& name, bool on);
// Where they are kept.
QString ViewOptionsFile();
