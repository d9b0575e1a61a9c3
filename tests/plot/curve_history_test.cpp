// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve_history.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr Rgb kRed = MakeRgb(255, 0, 0);

Curve Line(double k) {
    return {{Family::Line, {k, 0, 0}, ""}, {kRed, true}};
}

TEST(CurveHistoryTest, UndoesAndRedoesWholeLists) {
    CurveHistory history;
    std::vector<Curve> curves;
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Undo(curves));
    for (double k : {1.0, 2.0, 3.0}) {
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
    history.Record(curves);
    curves.back().style.visible = false;
    EXPECT_FALSE(history.CanRedo());
    history.Undo(curves);
    EXPECT_TRUE(curves.back().style.visible);
}

// A file opened and a new plot change the file too; the steps between leave it as it is, also
// the one after a save, which is no step.
TEST(CurveHistoryTest, StepsThatChangedTheFileBringItBack) {
    CurveHistory history;
    std::vector<Curve> curves = {Line(1)};
    std::string file;
    history.Record(curves, file);  // a file opened
    curves = {Line(2)};
    file = "a.krivella";
    history.Record(curves);  // a build
    curves.push_back(Line(3));
    file = "b.krivella";           // saved under another name
    history.Record(curves, file);  // a new plot
    curves.clear();
    file.clear();

    ASSERT_TRUE(history.Undo(curves, file));
    EXPECT_EQ(curves, (std::vector<Curve>{Line(2), Line(3)}));
    EXPECT_EQ(file, "b.krivella");
    ASSERT_TRUE(history.Undo(curves, file));
    EXPECT_EQ(curves, (std::vector<Curve>{Line(2)}));
    EXPECT_EQ(file, "b.krivella");
    ASSERT_TRUE(history.Undo(curves, file));
    EXPECT_EQ(curves, (std::vector<Curve>{Line(1)}));
    EXPECT_EQ(file, "");
    ASSERT_TRUE(history.Redo(curves, file));
    EXPECT_EQ(file, "b.krivella");
    ASSERT_TRUE(history.Redo(curves, file));
    ASSERT_TRUE(history.Redo(curves, file));
    EXPECT_TRUE(curves.empty());
    EXPECT_EQ(file, "");
    ASSERT_TRUE(history.Undo(curves, file));
    EXPECT_EQ(file, "b.krivella");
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
