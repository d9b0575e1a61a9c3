// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/dot_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "study/plot_points.h"
#include "tests/support/crowded_curves.h"

namespace {

// Seven pixels a character and thirteen high, about the window's bold letters.
TextSize Measure(const std::string& text) {
    // A fixed size keeps the expected places independent of fonts: "A" is 7 by 13 pixels, "A = B"
    // 35 by 13. It counts bytes, which suits the plain letters used here.
    return {7.0 * double(text.size()), 13};
}

// The window's axis end values over the plot: top, left, right and bottom.
const std::vector<PixelBox> kEndValues = {
    {184, -3, 217, 14}, {0, 189, 33, 206}, {368, 189, 401, 206}, {184, 389, 217, 406}};

// Finds the place by building the box for each place at the label's first dot and looking for the
// same box. The comparison is exact, so `dots` must be the list the labels were made from and the
// size must come from Measure. A box that matches no place is reported as a failure, so that the
// empty result is not taken for a dot drawn alone.
std::optional<LabelPlace> PlaceOf(const DotLabel& label, const std::vector<PixelDot>& dots) {
    if (!label.box) {
        return std::nullopt;
    }
    const TextSize size = Measure(label.text);
    for (const LabelPlace place : kLabelPlaces) {
        if (LabelBox(dots[label.dots.front()], size, place) == *label.box) {
            return place;
        }
    }
    ADD_FAILURE() << label.text << " stands at none of the eight places";
    return std::nullopt;
}

struct PlaceCase {
    const char* name;
    std::vector<PixelDot> dots;
    // Boxes that labels must keep off, as left, top, right and bottom in pixels.
    std::vector<PixelBox> covered;
    // One a dot; nothing for a dot drawn alone.
    std::vector<std::optional<LabelPlace>> places;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name;
}

class DotLabelPlaceTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(DotLabelPlaceTest, TakesTheFirstFreePlace) {
    const PlaceCase& c = GetParam();
    const std::vector<DotLabel> labels = PlaceDotLabels(c.dots, Measure, c.covered);
    std::vector<std::optional<LabelPlace>> places;
    for (const DotLabel& label : labels) {
        places.push_back(PlaceOf(label, c.dots));
    }
    // Compares whole lists, so two dots wrongly sharing one label fail here too, by the length.
    EXPECT_EQ(places, c.places);
}

constexpr auto kUpRight = LabelPlace::UpRight;
constexpr auto kUpLeft = LabelPlace::UpLeft;
constexpr auto kDownRight = LabelPlace::DownRight;
constexpr auto kDownLeft = LabelPlace::DownLeft;

// Rows grow downwards and the plot is 400 pixels wide and high. At column 398 a label 7 wide does
// not fit on the right, and at row 5 one 13 high does not fit above. Between the two bands only
// rows 198 to 202 are free, too few for any label. In the ring, A comes first and still gets no
// label: the dots of later letters are in the way before any label is placed.
INSTANTIATE_TEST_SUITE_P(
    Dots, DotLabelPlaceTest,
    testing::Values(
        PlaceCase{"a lone dot, up and right", {{100, 100, "A"}}, {}, {kUpRight}},
        PlaceCase{"at the right edge, up and left", {{398, 100, "A"}}, {}, {kUpLeft}},
        PlaceCase{"at the top, down and right", {{100, 5, "A"}}, {}, {kDownRight}},
        PlaceCase{"in the top right corner, down and left", {{398, 3, "A"}}, {}, {kDownLeft}},
        PlaceCase{"at the bottom left corner, up and right", {{2, 398, "A"}}, {}, {kUpRight}},
        // y = x² - x: the zero at the origin, the vertex and the other zero half a unit apart.
        PlaceCase{"a parabola's zeros and vertex, each clear of the next dot",
                  {{200.5, 200.5, "A"}, {210.5, 205.5, "B"}, {220.5, 200.5, "C"}},
                  {},
                  {kUpRight, kDownRight, kUpRight}},
        PlaceCase{"below another's label, the next place",
                  {{100, 100, "A"}, {100, 110, "B"}},
                  {},
                  {kUpRight, kUpLeft}},
        PlaceCase{"beside the top end value, below it", {{190, 20, "A"}}, kEndValues, {kDownRight}},
        PlaceCase{
            "just below the left end value, below it", {{20, 215, "A"}}, kEndValues, {kDownRight}},
        PlaceCase{"under an end value with no room beside it, alone",
                  {{12, 200, "A"}},
                  kEndValues,
                  {std::nullopt}},
        PlaceCase{"between two bands of other marks, alone",
                  {{200, 200, "A"}, {300, 300, "B"}},
                  {{180, 170, 220, 198}, {180, 202, 220, 230}},
                  {std::nullopt, kUpRight}},
        PlaceCase{"ringed by dots, alone; the ring's letters where they fit",
                  {{200, 200, "A"},
                   {208, 190, "B"},
                   {192, 190, "C"},
                   {208, 210, "D"},
                   {192, 210, "E"},
                   {208, 200, "F"},
                   {192, 200, "G"},
                   {200, 190, "H"},
                   {200, 210, "I"}},
                  {},
                  {std::nullopt, kUpRight, kUpRight, kUpRight, kUpLeft, std::nullopt, std::nullopt,
                   kUpRight, kDownRight}}));

struct CoincideCase {
    const char* name;
    std::vector<PixelDot> dots;
    std::vector<std::string> texts;
    // Indices into `dots`, in the order of the letters in the label's text.
    std::vector<std::vector<std::size_t>> named;  // the dots of each label
};

void PrintTo(const CoincideCase& c, std::ostream* out) {
    *out << c.name;
}

class DotLabelCoincideTest : public testing::TestWithParam<CoincideCase> {};

TEST_P(DotLabelCoincideTest, GivesOverlappingDotsOneLabel) {
    const CoincideCase& c = GetParam();
    const std::vector<DotLabel> labels = PlaceDotLabels(c.dots, Measure, {});
    std::vector<std::string> texts;
    std::vector<std::vector<std::size_t>> named;
    for (const DotLabel& label : labels) {
        texts.push_back(label.text);
        named.push_back(label.dots);
        // With no covered boxes and so few dots, each label must find a place.
        EXPECT_TRUE(label.box) << label.text;
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(named, c.named);
}

INSTANTIATE_TEST_SUITE_P(
    Dots, DotLabelCoincideTest,
    testing::Values(
        CoincideCase{"at one pixel", {{100, 100, "A"}, {100, 100, "B"}}, {"A = B"}, {{0, 1}}},
        CoincideCase{"a pixel apart", {{100, 100, "A"}, {101, 100, "B"}}, {"A = B"}, {{0, 1}}},
        CoincideCase{"just under a dot's width apart aslant",
                     {{100, 100, "A"}, {104.9, 104.9, "B"}},
                     {"A = B"},
                     {{0, 1}}},
        CoincideCase{"a dot's width apart, touching",
                     {{100, 100, "A"}, {107, 100, "B"}},
                     {"A", "B"},
                     {{0}, {1}}},
        CoincideCase{"three at one place",
                     {{100, 100, "A"}, {101, 101, "B"}, {99, 100, "C"}},
                     {"A = B = C"},
                     {{0, 1, 2}}},
        CoincideCase{"a chain: the third too far from the first",
                     {{100, 100, "A"}, {105, 100, "B"}, {110, 100, "C"}},
                     {"A = B", "C"},
                     {{0, 1}, {2}}},
        CoincideCase{"a later letter joins the earlier one's label",
                     {{100, 100, "A"}, {150, 100, "B"}, {103, 100, "C1"}},
                     {"A = C1", "B"},
                     {{0, 2}, {1}}}));

// The six curves' dots as the window has them, in its pixels.
std::vector<PixelDot> CrowdedDots() {
    const PlotPoints points(CrowdedCurves(), '.');
    std::vector<PixelDot> dots;
    for (const LetteredDot& dot : points.Dots()) {
        // The half moves a dot to the centre of its pixel: the origin, at column 200 and row 200,
        // becomes 200.5, 200.5.
        dots.push_back({ColumnOf(dot.x) + 0.5, RowOf(dot.y) + 0.5, dot.letter});
    }
    return dots;
}

// Whatever is placed can be read: every label on the plot, clear of every other label, every dot
// and every end value; every dot named once; and a dot alone only where each of its eight places
// is taken.
TEST(DotLabelsTest, SixCrowdedCurvesLabelsOverlapNothing) {
    const std::vector<PixelDot> dots = CrowdedDots();
    const std::vector<DotLabel> labels = PlaceDotLabels(dots, Measure, kEndValues);
    // Starts with the end values and the dots, a label's own dots included, and grows by each
    // placed label. So each label is compared with those before it, which covers every pair once.
    std::vector<PixelBox> taken = kEndValues;
    for (const PixelDot& dot : dots) {
        taken.push_back(DotBox(dot));
    }
    std::vector<int> named(dots.size(), 0);
    for (const DotLabel& label : labels) {
        for (const std::size_t dot : label.dots) {
            ++named[dot];
        }
        if (label.box) {
            const PixelBox& box = *label.box;
            EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= 400 && box.bottom <= 400)
                << label.text;
            for (const PixelBox& other : taken) {
                EXPECT_FALSE(Overlap(box, other)) << label.text;
            }
            EXPECT_TRUE(PlaceOf(label, dots)) << label.text;
            taken.push_back(box);
        }
    }
    // Exactly one for each dot: 0 would be a dot without a label entry, 2 a dot named by two
    // labels.
    EXPECT_EQ(named, std::vector<int>(dots.size(), 1));
    // Needs the loop above to be finished, since only then does `taken` hold all the placed
    // labels.
    for (const DotLabel& label : labels) {
        if (label.box) {
            continue;
        }
        for (const LabelPlace place : kLabelPlaces) {
            const PixelBox box = LabelBox(dots[label.dots.front()], Measure(label.text), place);
            const bool inside =
                box.left >= 0 && box.top >= 0 && box.right <= 400 && box.bottom <= 400;
            // A place that reaches past the plot's edge counts as taken, even if nothing overlaps
            // it.
            EXPECT_TRUE(!inside ||
                        std::any_of(taken.begin(), taken.end(),
                                    [&](const PixelBox& other) { return Overlap(box, other); }))
                << label.text << " has a free place";
        }
    }
}

// The vertex of y = x² - 0.1x lies a pixel from its zeros at the origin, where the sine's zero is
// too: one label names the three, and the vertex under the bottom end value has no letter.
TEST(DotLabelsTest, SixCrowdedCurvesOriginOneLabel) {
    const std::vector<PixelDot> dots = CrowdedDots();
    const std::vector<DotLabel> labels = PlaceDotLabels(dots, Measure, kEndValues);
    // Matches the whole text, so the letters must be in this order and with no fourth one among
    // them.
    const auto with = [&](const std::string& text) {
        return std::find_if(labels.begin(), labels.end(),
                            [&](const DotLabel& label) { return label.text == text; });
    };
    EXPECT_NE(with("H = I = J"), labels.end());
    // Looks the vertex up by its position, x = 0 and y = -10, which is column 200.5 and row 400.5.
    // Halves are exact in a double, so == is enough. The dot lies inside the bottom end value's
    // box, columns 184 to 217 and rows 389 to 406.
    const auto bottom = std::find_if(labels.begin(), labels.end(), [&](const DotLabel& label) {
        return dots[label.dots.front()].column == 200.5 && dots[label.dots.front()].row == 400.5;
    });
    // Must stop the test here, because the next line reads through the iterator and end() points
    // to no label.
    ASSERT_NE(bottom, labels.end());
    EXPECT_FALSE(bottom->box);
}

}  // namespace
