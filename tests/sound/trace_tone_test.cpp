// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/trace_tone.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "tests/sound/sound_measures.h"

namespace {

struct ToneCase {
    double x;
    double y;
    double hertz;
};

void PrintTo(const ToneCase& c, std::ostream* out) {
    *out << "(" << c.x << "; " << c.y << ")";
}

class TraceToneTest : public testing::TestWithParam<ToneCase> {};

TEST_P(TraceToneTest, SoundsTheHeight) {
    const ToneCase& c = GetParam();
    const StereoSamples samples = TraceTone(c.x, c.y);
    ASSERT_GE(FrameCount(samples), FrameAt(0.06));
    ASSERT_LE(FrameCount(samples), FrameAt(0.08));
    EXPECT_NEAR(MeasuredPitch(samples, 0, kToneFrames), c.hertz, c.hertz * 0.005);
}

INSTANTIATE_TEST_SUITE_P(Heights, TraceToneTest,
                         testing::Values(ToneCase{0, -10, 200}, ToneCase{3, 0, 447.21},
                                         ToneCase{-2, 5, 668.74}, ToneCase{9, 10, 1000}));

// Faded in and out, full in the middle.
TEST(TraceToneTest, FadesInAndOut) {
    const StereoSamples samples = TraceTone(0, 0);
    const int middle = kToneFrames / 2;
    const double full = Loudness(samples, 0, middle - 200, middle + 200);
    EXPECT_LT(Loudness(samples, 0, 0, 20), 0.05 * full);
    EXPECT_LT(Loudness(samples, 0, kToneFrames - 20, kToneFrames), 0.05 * full);
    // At x = 0 each side has 1/√2 of the tone, and a tone's root mean square is 1/√2 of its peak.
    EXPECT_NEAR(full, kToneLevel / 2, 0.01);
}

// All on the left at the plot's left end, all on the right at its right end.
TEST(TraceToneTest, IsPlacedByX) {
    const StereoSamples left = TraceTone(-10, 1);
    EXPECT_GT(Loudness(left, 0, 0, kToneFrames), 0.1);
    EXPECT_EQ(Loudness(left, 1, 0, kToneFrames), 0);
    const StereoSamples right = TraceTone(10, 1);
    EXPECT_EQ(Loudness(right, 0, 0, kToneFrames), 0);
    EXPECT_GT(Loudness(right, 1, 0, kToneFrames), 0.1);
}

TEST(TraceToneTest, IsNothingWhereThePointIsNotOnThePlot) {
    EXPECT_TRUE(TraceTone(0, std::nullopt).empty());
    EXPECT_TRUE(TraceTone(0, 10.5).empty());
    EXPECT_TRUE(TraceTone(0, -11).empty());
}

}  // namespace
