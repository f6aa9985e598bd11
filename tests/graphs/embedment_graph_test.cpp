// The graph of an embedment study, built from a study's rows.
#include "app/study/embedment_graph.h"

#include <gtest/gtest.h>

namespace korvel::test {
namespace {

using app::TStudyResult;
using app::TStudyRow;

// A problem solved at a wall length: tip deflection, moment and, when `factor` > 0, the check.
engine::ProblemSummary solved(bool converged, double tip, double moment, double factor,
                              double required = 0, double requiredAtTarget = 0) {
    engine::ProblemSummary p;
    p.kind = engine::ProblemKind::Stage;
    p.stages = 2;
    if (!converged) p.exceedingStations = 3;
    p.tipDeflection = tip;
    p.moment.value = moment;
    if (factor > 0) {
        p.limitEquilibrium.made = true;
        p.limitEquilibrium.strengthFactor = factor;
        p.limitEquilibrium.requiredEmbedment = required;
        p.limitEquilibrium.requiredEmbedmentAtTarget = requiredAtTarget;
    }
    return p;
}

// An English wall of 6 in increments, excavated 10 ft in stage 1 and 12 ft in stage 2, studied
// at 16, 20 and 24 ft: the shortest length does not converge in stage 2.
TStudyResult twoStageStudy() {
    TStudyResult s;
    s.plan.dataFile = QStringLiteral("/x/wall.kv5d");
    s.plan.wall.unitSystem = 1;
    s.plan.wall.incrementLength = 6;
    s.plan.wall.excavations = {120, 144};
    s.plan.increments = {32, 40, 48};
    s.targetFactor = 1.5;
    const double lengths[] = {16, 20, 24};
    for (int r = 0; r < 3; ++r) {
        TStudyRow row;
        row.increments = s.plan.increments[static_cast<size_t>(r)];
        row.wallLength = lengths[r];
        row.status = TStudyRow::Status::Completed;
        auto first = solved(true, 0.5 - 0.1 * r, 1000 + 100 * r, 1.0 + 0.5 * r, 60, 96);
        first.number = 1;
        auto second = solved(r > 0, 0.9 - 0.2 * r, 2000 + 100 * r, 0.8 + 0.4 * r, 84, 120);
        second.number = 2;
        row.problems = {first, second};
        s.rows.push_back(row);
    }
    return s;
}

TEST(EmbedmentGraph, PlotsEachProblemAgainstEmbedmentWithTheTargetAndTheRequiredEmbedments) {
    app::TGraphPlot g;
    app::BuildEmbedmentGraph(twoStageStudy(), g);
    EXPECT_TRUE(g.ShowThree);
    EXPECT_TRUE(g.XOnTop) << "embedment grows downward, as depth does";
    EXPECT_TRUE(g.LegendAtTop) << "clear of F at the long walls";
    EXPECT_EQ(g.Units(), 1);
    EXPECT_EQ(g.YUnits, "L2");
    EXPECT_EQ(g.XCaption3, "Factor F on Soil Strength");
    ASSERT_EQ(g.Lines.Count(), 5);
    EXPECT_EQ(g.Lines[0].Name, "Stage 1 of 2");
    EXPECT_EQ(g.Lines[1].Name, "Stage 2 of 2");
    EXPECT_EQ(g.Lines[2].Name, "Target F = 1.5");
    // The larger requirement governs: stage 2 needs 84 in = 7 ft for F = 1, 120 in for 1.5.
    EXPECT_EQ(g.Lines[3].Name, "Required for F = 1: 7 ft (Stage 2 of 2)");
    EXPECT_EQ(g.Lines[4].Name, "Required for F = 1.5: 10 ft (Stage 2 of 2)");

    // Stage 1 at embedments 6, 10 and 14 ft (each line ends in a copy of its last point).
    const auto& tip = g.Lines[0].Points;
    ASSERT_EQ(tip.size(), 4u);
    EXPECT_DOUBLE_EQ(tip[0].Y, 6);
    EXPECT_DOUBLE_EQ(tip[2].Y, 14);
    EXPECT_DOUBLE_EQ(tip[2].X, 0.3);
    EXPECT_DOUBLE_EQ(tip[3].Y, tip[2].Y);
    EXPECT_DOUBLE_EQ(g.Lines2[0].Points[1].X, 1100);
    EXPECT_DOUBLE_EQ(g.Lines3[0].Points[2].X, 2.0);

    // Stage 2 (excavation 12 ft): the unconverged 16 ft wall has F but no deflection or moment.
    ASSERT_EQ(g.Lines[1].Points.size(), 3u);
    EXPECT_DOUBLE_EQ(g.Lines[1].Points[0].Y, 8);
    ASSERT_EQ(g.Lines3[1].Points.size(), 4u);
    EXPECT_DOUBLE_EQ(g.Lines3[1].Points[0].Y, 4);
    EXPECT_DOUBLE_EQ(g.Lines3[1].Points[0].X, 0.8);

    // The target: a vertical line at F = 1.5 in the F panel only, over the embedments studied.
    EXPECT_TRUE(g.Lines[2].Points.empty());
    EXPECT_TRUE(g.Lines2[2].Points.empty());
    ASSERT_GE(g.Lines3[2].Points.size(), 2u);
    EXPECT_DOUBLE_EQ(g.Lines3[2].Points[0].X, 1.5);
    EXPECT_DOUBLE_EQ(g.Lines3[2].Points[0].Y, 4);
    EXPECT_DOUBLE_EQ(g.Lines3[2].Points[1].Y, 14);
    // The required embedments: horizontal lines at 7 and 10 ft across every panel.
    for (const app::TLineList* panel : {&g.Lines, &g.Lines2, &g.Lines3})
        for (const auto& [line, depth] : {std::pair{3, 7.0}, std::pair{4, 10.0}}) {
            const auto& mark = (*panel)[line].Points;
            ASSERT_GE(mark.size(), 2u);
            EXPECT_DOUBLE_EQ(mark[0].Y, depth);
            EXPECT_DOUBLE_EQ(mark[1].Y, depth);
            EXPECT_LT(mark[0].X, mark[1].X);
        }
    // In the F panel they reach beyond the target, which then stands clear of the frame.
    EXPECT_GE(g.Lines3[4].Points[1].X, 1.25 * 1.5);
}

// Soft clay: stage 2 holds at F = 1 but at no length for the target; the legend says so and
// draws no line for it. A target of 1 needs one mark only.
TEST(EmbedmentGraph, ALegendLineSaysWhereNoEmbedmentHolds) {
    TStudyResult s = twoStageStudy();
    for (TStudyRow& row : s.rows)
        row.problems[1].limitEquilibrium.requiredEmbedmentAtTarget.reset();
    app::TGraphPlot g;
    app::BuildEmbedmentGraph(s, g);
    ASSERT_EQ(g.Lines.Count(), 5);
    EXPECT_EQ(g.Lines[3].Name, "Required for F = 1: 7 ft (Stage 2 of 2)");
    EXPECT_EQ(g.Lines[4].Name, "No embedment holds for F = 1.5 (Stage 2 of 2)");
    for (const app::TLineList* panel : {&g.Lines, &g.Lines2, &g.Lines3})
        EXPECT_TRUE((*panel)[4].Points.empty());

    s.targetFactor = 1;
    app::BuildEmbedmentGraph(s, g);
    ASSERT_EQ(g.Lines.Count(), 4);
    EXPECT_EQ(g.Lines[3].Name, "Required for F = 1: 7 ft (Stage 2 of 2)");
}

TEST(EmbedmentGraph, WithoutAnyCheckThereIsNoRequiredEmbedmentMark) {
    TStudyResult s = twoStageStudy();
    for (TStudyRow& row : s.rows)
        for (auto& p : row.problems)
            p.limitEquilibrium = {};
    app::TGraphPlot g;
    app::BuildEmbedmentGraph(s, g);
    ASSERT_EQ(g.Lines.Count(), 3);
    EXPECT_TRUE(g.Lines3[0].Points.empty());
    EXPECT_EQ(g.Lines[2].Name, "Target F = 1.5");
    EXPECT_TRUE(g.Lines3[2].Points.empty()) << "no F to compare with the target";
}

} // namespace
} // namespace korvel::test
