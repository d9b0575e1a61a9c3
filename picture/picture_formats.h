#pragma once

#include <QImage>
#include <QString>
#include <thread>

// A picture read with its format left open loads every installed image plugin, and the libraries
// they need, before it settles on one: a few milliseconds of start-up.

// A compiled-in PNG picture, read as PNG outright.
QImage ReadPng(const QString& path);

// Loads the image plugins on a thread of their own, for the menu bar's overflow arrow and the
// about box's photograph; the window is meanwhile built on the calling thread.
std::jthread PreloadPictureFormats();
