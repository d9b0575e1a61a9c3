// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// A picture read with its format left open loads every installed image plugin, and the libraries
// they need, before it settles on one: a few milliseconds of start-up.

// A compiled-in PNG picture, read as PNG outright.
QImage ReadPng(const QString& path);
