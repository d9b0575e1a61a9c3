// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/text_edit.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_name.h"

namespace {

// Pins down how DeleteText and InsertText, which edit a string in place, treat positions at and
// beyond the ends of the text. Positions count from 1. A deletion that starts outside the text
// does nothing, while an insertion there goes to the nearer end.
struct DeleteCase {
    const char* text;
    std::ptrdiff_t position;
    std::ptrdiff_t count;
    const char* expected;
};

void PrintTo(const DeleteCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" at " << c.position << ", delete " << c.count;
}

class DeleteEdges : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteEdges, FollowsTheEdgeRules) {
    const DeleteCase& c = GetParam();
    // The case holds a literal, so the edit needs a string of its own to work on.
    std::string text = c.text;
    DeleteText(text, c.position, c.count);
    EXPECT_EQ(text, c.expected);
}

// Deleting 2 from position 2 takes "bc" and leaves "adef"; a count of 100 from position 4 stops at
// the end and leaves "abc".
INSTANTIATE_TEST_SUITE_P(
    Rules, DeleteEdges,
    ::testing::Values(DeleteCase{"", 1, 1, ""}, DeleteCase{"abcdef", 2, 2, "adef"},
                      DeleteCase{"abcdef", 0, 2, "abcdef"}, DeleteCase{"abcdef", 7, 1, "abcdef"},
                      DeleteCase{"abcdef", 2, 0, "abcdef"}, DeleteCase{"abcdef", 2, -2, "abcdef"},
                      DeleteCase{"abcdef", 4, 100, "abc"}),
    [](const auto& info) {
        // The name must be unique within the suite, and position 2 of "abcdef" comes up three
        // times, so the count has to be part of it.
        return TestName(info.param.text) + "_At" + NumberName(info.param.position) + "_Delete" +
               NumberName(info.param.count);
    });

struct InsertCase {
    const char* source;
    const char* text;
    std::ptrdiff_t position;
    const char* expected;
};

void PrintTo(const InsertCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" at " << c.position << ", insert \"" << c.source << '"';
}

class InsertEdges : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertEdges, FollowsTheEdgeRules) {
    const InsertCase& c = GetParam();
    std::string text = c.text;
    InsertText(c.source, text, c.position);
    EXPECT_EQ(text, c.expected);
}

// New text goes before the character at the position, so "XY" at 2 gives "aXYbc"; position 4, just
// past the end of "abc", appends as 40 does.
INSTANTIATE_TEST_SUITE_P(
    Rules, InsertEdges,
    ::testing::Values(InsertCase{"", "abc", 2, "abc"}, InsertCase{"XY", "abc", 2, "aXYbc"},
                      InsertCase{"XY", "abc", 0, "XYabc"}, InsertCase{"XY", "abc", -5, "XYabc"},
                      InsertCase{"XY", "abc", 4, "abcXY"}, InsertCase{"XY", "abc", 40, "abcXY"},
                      InsertCase{"XY", "", 1, "XY"}),
    [](const auto& info) {
        return TestName(info.param.text) + "_At" + NumberName(info.param.position) + "_Insert_" +
               TestName(info.param.source);
    });

}  // namespace
