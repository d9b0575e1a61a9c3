// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "study/exact_request.h"

// The worker's answer to one request, found with Giac. Every part that Giac cannot give, or
// gives in a form outside our exact values, is "unknown"; a tree Giac cannot be given at all is
// refused. Giac is not thread-safe: one call at a time, in this process only.
ExactAnswer StudyWithGiac(const ExactRequest& request);
