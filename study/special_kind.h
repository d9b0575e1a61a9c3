// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The kinds of special point, in the order a trace point names them where several lie at one
// place.
enum class SpecialKind { Vertex, Maximum, Minimum, Zero, YIntercept, Intersection };
