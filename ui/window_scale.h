// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's scale as chosen under "Вид" → "Масштаб окна", in per cent: the pages, the plot
// and the list drawn that much bigger, the plot traced at the screen's pixels as on a high-DPI
// screen. It is kept beside the view's switches and takes effect when the program starts.
int ReadWindowScale();  // 100 until one of the menu's scales is chosen
void WriteWindowScale(int percent);

// Before the application object: sets the scale factor Qt reads to the remembered scale, times the
// factor already in the environment (the screen's own, where one is given). The application's
// name is set from `program` (its file, as Qt would name it) so that the settings can be found.
void ApplyWindowScale(const char* program);
