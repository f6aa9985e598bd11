#include "tests/engine/driver/driver_models.h"
#include "tests/engine/driver/stand_in_parts.h"
#include "tests/support/engine_run.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace korvel::test {
namespace {

std::string sp(int n) {
    return std::string(static_cast<size_t>(n), ' ');
}

const std::vector<std::string> kSiteRecords = {"120\t12\t12\t0\t0\t1\t1\t0", "0\t0\t0\t0\t0\t0",
                                               "0", "0"};

// A generated curve of the curve file: depth record, then 17 excavation-side and 17
// backfill-side records with p rising to 1000 and y to 2 on both sides.
std::string generatedCurve(double depth) {
    char line[64];
    std::snprintf(line, sizeof line, " %.2f 34\n", depth);
    std::string text = line;
    for (int side = 0; side < 2; ++side)
        for (int j = 1; j <= 17; ++j) {
            std::snprintf(line, sizeof line, "%5d %10.3E %10.3E\n", j, 1000.0 * (j - 1) / 16,
                          2.0 * (j - 1) / 16);
            text += line;
        }
    return text;
}

// counts: the p-y curve code and the number of user curves.
std::string modelWithCurves(const std::string& counts, const std::vector<std::string>& curves) {
    std::vector<std::string> middle = curves;
    if (counts[0] == '2') // generation needs the site records
        middle.insert(middle.begin(), kSiteRecords.begin(), kSiteRecords.end());
    return dataSet("Curves", "1 0\t1\t0\t0\t" + counts + " 1 0 0", {"0\t40\t1\t2.9E11", "0", "0"},
                   middle, 0);
}

TEST(GeneratedCurves, ThirtyThreePointsRunFromTheBackfillToTheExcavationSide) {
    StandInParts stand;
    stand.curveFile = " 2\n" + generatedCurve(185.5) + generatedCurve(200);
    const EngineRun run = runEngineOnText(modelWithCurves("2 0", {}), stand.parts());
    ASSERT_EQ(stand.solved.size(), 1u) << run.report;

    const auto& curves = stand.solved[0]->curves;
    ASSERT_EQ(curves.size(), 2u);
    const engine::Curve& c = curves[0];
    EXPECT_EQ(c.from, 15); // nearest station of 185.5 / 12
    EXPECT_EQ(c.to, 15);
    EXPECT_EQ(c.flag, 1);
    ASSERT_EQ(c.y.size(), 33u);
    EXPECT_EQ(c.y[0], -2);
    EXPECT_EQ(c.p[0], 1000 * 12); // per station
    EXPECT_EQ(c.y[16], 0);
    EXPECT_EQ(c.p[16], 0);
    EXPECT_EQ(c.y[17], 0.125);
    EXPECT_EQ(c.p[17], -62.5 * 12);
    EXPECT_EQ(c.y[32], 2);
    EXPECT_EQ(c.p[32], -1000 * 12);
    for (size_t k = 1; k < c.y.size(); ++k)
        EXPECT_LT(c.y[k - 1], c.y[k]);
    EXPECT_EQ(curves[1].from, 17);

    const auto plot = run.plotLines();
    const auto header = std::find(plot.begin(), plot.end(), "     185.50    33");
    ASSERT_NE(header, plot.end());
    EXPECT_EQ(*(header - 1), " 1 2");
    EXPECT_EQ(*(header + 1), " -2.0 1000.0"); // per unit length in the plot file
    const auto blocks = readPlotBlocks(run.plot);
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_EQ(blocks[0].curves.size(), 2u);
    EXPECT_EQ(blocks[0].curves[1].first, 200);
}

TEST(GeneratedCurves, UserCurvesComeFirstWithTheirMultipliersAndStandAlone) {
    StandInParts stand;
    // The curve file repeats the user curve (multipliers applied), then one generated curve.
    stand.curveFile = " 2\n 15 3\n 1 0 0\n 2 200 0.5\n 3 300 1\n" + generatedCurve(200);
    const EngineRun run = runEngineOnText(
        modelWithCurves("2 1", {"15\t3\t2\t0.5", "0\t0", "1\t100", "2\t150"}), stand.parts());
    ASSERT_EQ(stand.solved.size(), 1u) << run.report;

    const auto& curves = stand.solved[0]->curves;
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].from, 15);
    EXPECT_EQ(curves[0].flag, 0);
    EXPECT_EQ(curves[0].y, (std::vector<double>{0, 0.5, 1}));
    EXPECT_EQ(curves[0].p, (std::vector<double>{0, 200 * 12, 300 * 12}));
    EXPECT_EQ(curves[1].flag, 1);
    EXPECT_EQ(curves[1].from, 17);
    ASSERT_EQ(stand.solved[0]->userCurves.size(), 1u);
    EXPECT_EQ(stand.solved[0]->userCurves[0].p, (std::vector<double>{0, 100, 150})); // as read

    const auto blocks = readPlotBlocks(run.plot);
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_EQ(blocks[0].curves.size(), 2u);
    EXPECT_EQ(blocks[0].curves[0].first, 15);
    EXPECT_EQ(blocks[0].curves[0].second, (std::vector<double>{0, 0, 0.5, 200, 1, 300}));
    EXPECT_EQ(blocks[0].curves[1].first, 17); // station, not depth, in this path
    EXPECT_EQ(blocks[0].curves[1].second.size(), 66u);

    const auto lines = run.reportLines();
    const std::string row =
        sp(9) + "  15" + "  0" + sp(5) + "     0.200E+01" + "     0.500E+00" + sp(10) + "  3";
    EXPECT_NE(std::find(lines.begin(), lines.end(), row), lines.end());
}

TEST(UserCurves, FlagFollowsTheFreeHeightAndTheEchoRowItsKode) {
    StandInParts stand;
    const EngineRun run =
        runEngineOnText(modelWithCurves("1 3", {"5\t2\t1\t1", "0\t0", "1\t10", "10\t2\t2\t0.5",
                                                "0\t0", "4\t10", "20\t2\t1\t1", "0\t0", "1\t30"}),
                        stand.parts());
    ASSERT_EQ(stand.solved.size(), 1u) << run.report;

    const auto& curves = stand.solved[0]->curves;
    ASSERT_EQ(curves.size(), 3u);
    EXPECT_EQ(curves[0].flag, 0); // station 5 lies above the free height of 120
    EXPECT_EQ(curves[1].flag, 1); // station 10 lies at it
    EXPECT_EQ(curves[2].flag, 1);
    EXPECT_EQ(curves[1].y, (std::vector<double>{0, 2}));
    EXPECT_EQ(curves[1].p, (std::vector<double>{0, 10 * 2 * 12}));

    const auto lines = run.reportLines();
    const std::string one = " 0.100E+01";
    const std::vector<std::string> rows = {
        sp(5) + "   5" + "   5" + "  0" + sp(5) + "    " + one + "    " + one + sp(8) + "   2",
        sp(5) + "  10" + sp(4) + "  1" + sp(5) + "     0.200E+01     0.500E+00" + sp(10) + "  2",
        sp(9) + "  20" + "  1" + sp(5) + "    " + one + "    " + one + sp(10) + "  2",
    };
    for (const auto& row : rows)
        EXPECT_NE(std::find(lines.begin(), lines.end(), row), lines.end()) << row;
    // The points show the multipliers applied.
    const auto at = std::find(lines.begin(), lines.end(), rows[1]);
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 3), sp(18) + "    Y    " + sp(12) + "   P    ");
    EXPECT_EQ(*(at + 4), sp(20) + " IN" + sp(16) + " LBS/IN");
    EXPECT_EQ(*(at + 7), sp(17) + " 0.200E+01" + sp(10) + " 0.200E+02");

    const auto blocks = readPlotBlocks(run.plot);
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_EQ(blocks[0].curves.size(), 3u);
    EXPECT_EQ(blocks[0].curves[1].first, 10);
    EXPECT_EQ(blocks[0].curves[1].second, (std::vector<double>{0, 0, 2, 20}));
}

} // namespace
} // namespace korvel::test
