// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/exact_request.h"

#include <gtest/gtest.h>

#include "expr/calculator_reading.h"

namespace {

// Checks the texts that carry a request to the exact worker and its answer back. A sample is built
// in memory, written, read and written again, and the two texts must match, which covers nested
// trees and values without comparing them member by member. The malformed tables feed hand-written
// texts and expect an empty optional, not a partly filled result. An answer without the inflection
// and singular sections must still be read.
TEST(ExactRequestTest, CarriesTheTreeAndTheDecimalsAsTheirTextsShow) {
    FunctionTree tree;
    const int x = tree.Add({NodeKind::Letter});
    Node tenth;
    tenth.value = 0.1;
    const int number = tree.Add(tenth);
    // Operands are named by the index Add returned: the letter is node 0, the number node 1 and
    // this product node 2. They are added first because a node may refer only to earlier nodes.
    Node product{NodeKind::Operation, '*'};
    product.first = number;
    product.second = x;
    tree.Add(product);
    ExactRequest request = MakeExactRequest(tree, {0.5, 0, -2.25, 1});
    // The first boundary is on the letter, node 0, with no function; the second is on the product,
    // node 2, under a cosine, so both forms of the optional function make the round trip.
    request.boundaries.push_back({0, "1/3", std::nullopt});
    request.boundaries.push_back({2, "0", NamedFunction::Cos});
    const std::string text = RequestText(request);
    const std::optional<ExactRequest> read = ReadRequest(text);
    ASSERT_TRUE(read);
    // One entry per node, in node order: 0.1 arrives as the fraction 1/10, while the letter and
    // the product have no number of their own and hold "0".
    EXPECT_EQ(read->numbers, (std::vector<std::string>{"0", "1/10", "0"}));
    EXPECT_EQ(read->parameters, (std::vector<std::string>{"1/2", "0", "-9/4", "1"}));
    ASSERT_EQ(read->nodes.size(), 3u);
    EXPECT_EQ(read->nodes[2].kind, NodeKind::Operation);
    EXPECT_EQ(read->nodes[2].symbol, '*');
    EXPECT_EQ(read->nodes[2].first, 1);
    ASSERT_EQ(read->boundaries.size(), 2u);
    EXPECT_EQ(read->boundaries[1].function, NamedFunction::Cos);
    EXPECT_EQ(RequestText(*read), text);
}

// Each a whole request but for one line.
class MalformedRequestTest : public testing::TestWithParam<const char*> {};

TEST_P(MalformedRequestTest, IsRefused) {
    EXPECT_FALSE(ReadRequest(GetParam()));
}

// The fourth and fifth words after "node" are the operands, with -1 for none. A lone node 0 with
// operands 0 and 1 therefore points at itself and past itself. 1/0 and 0x1 stand in the number's
// place.
INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedRequestTest,
    testing::Values("node 1 0 0 -1 -1 0 4\nend\n",             // no "request"
                    "request\nnode 1 0 0 -1 -1 0 4\n",         // no end
                    "request\nnode 3 43 0 0 1 0 4\nend\n",     // refers forward
                    "request\nnode 1 0 0 -1 -1 0 5\nend\n",    // no such letter
                    "request\nnode 12 0 0 -1 -1 0 4\nend\n",   // no such kind
                    "request\nnode 5 0 99 -1 -1 0 4\nend\n",   // no such function
                    "request\nnode 0 0 0 -1 -1 1/0 4\nend\n",  // no number
                    "request\nnode 0 0 0 -1 -1 0x1 4\nend\n",
                    "request\nnode 0 0 0 -1 -1 1 4 7\nend\n",              // a word too many
                    "request\nnode 0 0 0 -1 -1 1 4\nboundary 1 0\nend\n",  // no such node
                    "request\nnode 0 0 0 -1 -1 1 4\nparameter 1\nend\n",   // parameters short
                    "request\nwhat\nend\n"));

TEST(ExactAnswerTest, ReadsBackWhatItWrites) {
    ExactAnswer a;
    a.derivative = ExactLine{2, *ReadExactCode("(+ (* 2 x) -2)")};
    a.zeros.found = true;
    a.zeros.values.push_back({2.414, *ReadExactCode("(+ (^ 2 1/2) 1)")});
    a.critical_found = true;
    // A point is its x and then its y, each a decimal with its exact value: here (1; -2).
    a.critical.push_back({{1, Exact::Number("1")}, {-2, Exact::Number("-2")}});
    a.inflection_found = true;
    a.inflection.push_back({{0, Exact::Number("0")}, {0, Exact::Number("0")}});
    a.inflection.push_back({{3, Exact::Number("3")}, {18, Exact::Number("18")}});
    a.singular_found = true;
    a.singular.push_back({{1, Exact::Number("1")}, {0, Exact::Number("0")}});
    a.minus.kind = ExactSide::Kind::Oblique;
    a.minus.limit = {1, Exact::Number("1")};
    a.minus.shift = {2, Exact::Number("2")};
    a.plus.kind = ExactSide::Kind::MinusInfinity;
    a.boundaries.push_back({true, {{2, Exact::Number("2")}}, {ExactLine{4, Exact::Number("4")}}});
    // A boundary left at its defaults has found false; it must still be written, so that two come
    // back and not one.
    a.boundaries.push_back({});
    const std::string text = AnswerText(a);
    const std::optional<ExactAnswer> read = ReadAnswer(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(AnswerText(*read), text);
    EXPECT_EQ(read->critical.size(), 1u);
    ASSERT_EQ(read->inflection.size(), 2u);
    EXPECT_EQ(read->inflection[1].y.decimal, 18);
    ASSERT_EQ(read->singular.size(), 1u);
    EXPECT_EQ(read->singular[0].x.decimal, 1);
    EXPECT_EQ(read->boundaries.size(), 2u);
    EXPECT_FALSE(read->boundaries[1].found);
}

// An answer from a worker that did not yet look for f″'s zeros, or for where it has no value,
// reads as before, and says it has none.
TEST(ExactAnswerTest, ReadsAnAnswerWithoutInflectionPoints) {
    // The four words after "point" are the decimal and exact code of x, then those of y.
    const std::optional<ExactAnswer> read = ReadAnswer(
        "answer\nzeros found\ncritical found\npoint 1 1 -2 -2\nside minus unknown\n"
        "side plus unknown\ndone\n");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->critical.size(), 1u);
    EXPECT_FALSE(read->inflection_found);
    EXPECT_TRUE(read->inflection.empty());
    EXPECT_FALSE(read->singular_found);
    EXPECT_TRUE(read->singular.empty());
}

TEST(ExactAnswerTest, SaysWhyItWasRefused) {
    ExactAnswer a;
    a.refused = "fault\nnode";
    const std::optional<ExactAnswer> read = ReadAnswer(AnswerText(a));
    ASSERT_TRUE(read);
    // The line break became a space, since a message is read line by line and a raw break would
    // split the reason in two. The space in front is part of what is read back.
    EXPECT_EQ(read->refused, " fault node");
}

class MalformedAnswerTest : public testing::TestWithParam<const char*> {};

TEST_P(MalformedAnswerTest, IsRefused) {
    EXPECT_FALSE(ReadAnswer(GetParam()));
}

// The first two texts lack the opening and the closing line. A "boundary 1" is refused when it is
// the first boundary given.
INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedAnswerTest,
    testing::Values("zeros found\ndone\n", "answer\nzeros found\n",
                    "answer\nzero 1 1\ndone\n",  // a zero before "zeros"
                    "answer\nzeros maybe\ndone\n", "answer\nderivative x 1\ndone\n",
                    "answer\nside left unknown\ndone\n", "answer\nside plus infinite 0\ndone\n",
                    "answer\nboundary 1 found\ndone\n", "answer\ncritical found\npoint 1 1\ndone\n",
                    "answer\ninflection maybe\ndone\n",
                    "answer\ninflection found\npoint 1 1 x\ndone\n",
                    "answer\nsingular maybe\ndone\n", "answer\nsingular found\npoint 1 1\ndone\n",
                    // a point after the zeros, of no points' section
                    "answer\nzeros found\npoint 1 1 1 1\ndone\n"));

}  // namespace
