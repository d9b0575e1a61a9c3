/*
 * Exercises CurveHistory as a store of whole curve lists. The caller hands its list to Record
 * before changing it, and Undo and Redo then replace the caller's list in place, returning false
 * when there is no step left. The tests also pin the two limits on what is kept, a number of steps
 * and a budget of curves.
 */
#include "plot/curve_history.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr Rgb kRed = MakeRgb(255, 0, 0);

Curve Line(double k) {
    return {Family::Line, {k, 0, 0}, "", kRed, true};
}

TEST(CurveHistoryTest, UndoesAndRedoesWholeLists) {
    CurveHistory history;
    std::vector<Curve> curves;
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Undo(curves));
    for (double k : {1.0, 2.0, 3.0}) {
        // Recording comes before the push, so the step holds the list without the new curve.
        history.Record(curves);
        curves.push_back(Line(k));
    }
    // A clear, then undoing it brings every curve back.
    history.Record(curves);
    curves.clear();
    ASSERT_TRUE(history.Undo(curves));
    EXPECT_EQ(curves, (std::vector<Curve>{Line(1), Line(2), Line(3)}));
    ASSERT_TRUE(history.Undo(curves));
    EXPECT_EQ(curves, (std::vector<Curve>{Line(1), Line(2)}));
    EXPECT_TRUE(history.CanRedo());
    ASSERT_TRUE(history.Redo(curves));
    ASSERT_TRUE(history.Redo(curves));
    EXPECT_TRUE(curves.empty());
    EXPECT_FALSE(history.Redo(curves));
    // A new change after undoing drops what could have been redone.
    history.Undo(curves);
    // The undo above brought back three curves, so back() is valid below.
    history.Record(curves);
    curves.back().visible = false;
    EXPECT_FALSE(history.CanRedo());
    history.Undo(curves);
    EXPECT_TRUE(curves.back().visible);
}

TEST(CurveHistoryTest, KeepsAHundredStepsAndDropsTheOldest) {
    CurveHistory history;
    std::vector<Curve> curves;
    for (int i = 0; i < 150; ++i) {
        history.Record(curves);
        curves.push_back(Line(i));
    }
    int undone = 0;
    while (history.Undo(curves)) {
        ++undone;
    }
    EXPECT_EQ(undone, int(CurveHistory::kDepth));
    // Step i was recorded with i curves in the list. With steps 50 to 149 kept, the last undo
    // lands on the list of 50.
    EXPECT_EQ(curves.size(), 50u);
}

TEST(CurveHistoryTest, KeepsAtLeastOneStepOfAHugeList) {
    CurveHistory history;
    // One list takes just over half the budget, so two together exceed it.
    std::vector<Curve> curves(CurveHistory::kCurveBudget / 2 + 1, Line(1));
    history.Record(curves);
    history.Record(curves);
    history.Record(curves);
    curves.clear();
    int undone = 0;
    while (history.Undo(curves)) {
        ++undone;
    }
    EXPECT_EQ(undone, 1);
}

}  // namespace
