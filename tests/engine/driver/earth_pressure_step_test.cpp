#include "tests/engine/driver/driver_models.h"
#include "tests/engine/driver/stand_in_parts.h"
#include "tests/support/engine_run.h"

#include <gtest/gtest.h>

namespace korvel::test {
namespace {

// Site record with WA = 24 (the control record's copy is 12: the profile must use this one).
const std::vector<std::string> kSiteRecords = {
    "120\t24\t12\t0\t0\t1\t1\t0", "0\t0\t0\t0\t0\t0", "0", "1", "4 240",
    "0.07 0 30 0 25 0",           "0.07 0 30 0 25 0"};

// A generated profile in pressure per unit area, with one record past its count (as the
// trapezoidal profile leaves one).
const std::string kProfile = " 3\n"
                             "     0.000E+00     0.000E+00     0.000E+00     0.000E+00\n"
                             "     0.120E+03     0.120E+01     0.100E+01     0.200E+00\n"
                             "     0.240E+03     0.120E+01     0.100E+01     0.200E+00\n"
                             "     0.999E+03     0.999E+03     0.999E+03     0.999E+03\n";

std::string generatedPressureModel() {
    const std::string wall = "0\t40\t1\t2.9E11";
    return dataSet("Generated", "1 0\t1\t0\t2\t2 0 1 0 0", {wall, "0", "0"}, kSiteRecords, 9) +
           dataSet("Generated", "1 0\t1\t0\t0\t2 0 1 0 0", {wall, "0", "0"}, kSiteRecords, 0);
}

// The profile's pressures act over the width WA: the wall takes pressure x WA per unit depth,
// pressure x WA x h per station, and the report and plot show the line loads.
TEST(GeneratedPressure, ProfileBecomesLineLoadsOverTheWidthWA) {
    StandInParts stand;
    stand.profileFile = kProfile;
    stand.sigmaExc = 5.5;
    stand.curveFile = " 0\n";
    const EngineRun run = runEngineOnText(generatedPressureModel(), stand.parts());
    ASSERT_EQ(stand.solved.size(), 2u) << run.report;

    const engine::Problem& p = *stand.solved[0];
    EXPECT_DOUBLE_EQ(p.Q[5], 0.6 * 24 * 12); // depth 60, halfway to the second row
    EXPECT_DOUBLE_EQ(p.Q[10], 1.2 * 24 * 12);
    EXPECT_EQ(p.Q[11], 0) << "loads reach down to the free height only";
    EXPECT_EQ(p.Q[0], 0);

    const auto lines = run.reportLines();
    const auto at = std::find(lines.begin(), lines.end(), "          IN                  LBS/IN");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at - 1), "         DEPTH         ACTIVE EARTH PRESSURE");
    EXPECT_EQ(*(at + 1), "        --------       ------------------------");
    EXPECT_EQ(*(at + 2), "       0.000E+00           0.000E+00");
    EXPECT_EQ(*(at + 3), "       0.120E+03           0.288E+02");
    EXPECT_EQ(*(at + 4), "       0.240E+03           0.288E+02");
    EXPECT_EQ(*(at + 5), "");

    const auto blocks = readPlotBlocks(run.plot);
    ASSERT_EQ(blocks.size(), 2u);
    ASSERT_EQ(blocks[0].pressureRows, 3);
    EXPECT_EQ(blocks[0].pressure[0], (std::vector<double>{0, 0, 1e-7, 0})); // soil 0 as 1E-7
    EXPECT_EQ(blocks[0].pressure[1], (std::vector<double>{120, 28.8, 24, 4.8}));
    EXPECT_EQ(blocks[1].pressureRows, 0);

    // The earth-pressure part's stress reaches the p-y generation of its own problem only.
    EXPECT_EQ(stand.sigmaExcReceived, (std::vector<double>{5.5, 0}));
}

// Below the excavation level the part's load pressures act over WA, x h per station, from the
// station after the excavation station down to the wall tip; the report says what acts there.
TEST(GeneratedPressure, LoadsBelowTheExcavationLevelActDownToTheWallTip) {
    StandInParts stand;
    stand.profileFile = kProfile;
    stand.curveFile = " 0\n";
    stand.loadsBelowExcavation = {{120, 1.0}, {180, 1.0}, {240, 2.0}};
    const EngineRun run = runEngineOnText(generatedPressureModel(), stand.parts());
    ASSERT_EQ(stand.solved.size(), 2u) << run.report;

    const engine::Problem& p = *stand.solved[0];
    const double perStation = 24 * 12;
    EXPECT_DOUBLE_EQ(p.Q[10], 1.2 * perStation) << "the excavation station takes the profile";
    EXPECT_DOUBLE_EQ(p.Q[11], 1.0 * perStation);
    EXPECT_DOUBLE_EQ(p.Q[18], (1.0 + 36 / 60.0) * perStation); // depth 216
    EXPECT_DOUBLE_EQ(p.Q[20], 2.0 * perStation);
    EXPECT_DOUBLE_EQ(p.Q[40], 2.0 * perStation) << "the last row's pressure to the tip";
    EXPECT_EQ(p.Q[41], 0) << "nothing beyond the tip";

    const auto lines = run.reportLines();
    const auto at = std::find(lines.begin(), lines.end(), "       0.240E+03           0.288E+02");
    ASSERT_NE(at, lines.end());
    const std::vector<std::string> note(at + 1, at + 5);
    EXPECT_EQ(note, (std::vector<std::string>{
                        "",
                        "      BELOW THE EXCAVATION LEVEL THE NET WATER PRESSURE AND THE POINT, "
                        "LINE AND",
                        "      STRIP SURCHARGE PRESSURES ACT AS LOADS; THE EFFECTIVE ACTIVE "
                        "PRESSURE ACTS",
                        "      THROUGH THE P-Y CURVES.",
                    }));
}

TEST(GeneratedPressure, LongProfileIsThinnedInTheReportAndThePlot) {
    std::string profile = " 120\n";
    for (int k = 0; k < 120; ++k)
        profile += "     " + std::to_string(k * 2) + ".0 1.0 1.0 0.0\n";
    StandInParts stand;
    stand.profileFile = profile;
    stand.curveFile = " 0\n";
    const EngineRun run = runEngineOnText(generatedPressureModel(), stand.parts());
    const auto blocks = readPlotBlocks(run.plot);
    ASSERT_EQ(blocks.size(), 2u);
    ASSERT_EQ(blocks[0].pressureRows, 21);
    EXPECT_EQ(blocks[0].pressure[1][0], 12);   // row 7
    EXPECT_EQ(blocks[0].pressure[20][0], 238); // row 120
    const auto lines = run.reportLines();
    const auto at = std::find(lines.begin(), lines.end(), "          IN                  LBS/IN");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 22), "       0.238E+03           0.240E+02");
    EXPECT_EQ(*(at + 23), "");
}

// The stop names the input lines the profile came from, then the scratch file's complaint.
TEST(GeneratedPressure, UnreadableProfileIsAnErrorStop) {
    StandInParts stand;
    stand.profileFile = " 3\n 0 0 0 0\n";
    const EngineRun run = runEngineOnText(generatedPressureModel(), stand.parts());
    const auto lines = run.reportLines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[lines.size() - 6].rfind("     ERROR STOP -- INPUT DATA FILE LINES ", 0), 0u)
        << lines[lines.size() - 6];
    EXPECT_EQ(lines[lines.size() - 5],
              "     SCRATCH FILE BMWALL.001 LINE 2: EXPECTED A NUMBER (DEPTH, PROFILE ROW 2), "
              "FOUND THE END OF THE FILE");
}

TEST(UserPressure, SurchargePartIsAddedOverWAAndTheTotalLoadsTheStations) {
    StandInParts stand; // its surcharge pressure at depth d is d / 1000
    stand.curveFile = " 0\n";
    std::vector<std::string> middle = {
        "2", "0\t10",         "100.4\t20", "120\t24\t12\t0\t0\t1\t1\t0", "0\t0\t0\t0\t0\t0",
        "1", "1\t1000\t5\t0", "0"};
    const std::string model =
        dataSet("User table", "1 0\t1\t0\t1\t2 0 1 0 0", {"0\t40\t1\t2.9E11", "0", "0"}, middle, 0);
    const EngineRun run = runEngineOnText(model, stand.parts());
    ASSERT_EQ(stand.solved.size(), 1u) << run.report;

    const auto blocks = readPlotBlocks(run.plot);
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_EQ(blocks[0].pressureRows, 2);
    EXPECT_EQ(blocks[0].pressure[0], (std::vector<double>{0, 10, 10, 0}));
    EXPECT_EQ(blocks[0].pressure[1], (std::vector<double>{100, 22.4, 20, 2.41})) << "E10.3 fields";

    const engine::Problem& p = *stand.solved[0];
    const double top = 10 * 12.0;
    const double bottom = (20 + 24 * 0.1004) * 12;
    EXPECT_DOUBLE_EQ(p.Q[8], top + (bottom - top) * 96 / 100.4);
    EXPECT_EQ(p.Q[9], 0);

    // The echo shows the table as read; no generated curves leaves the empty-list mark.
    const auto lines = run.reportLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "       0.100E+03           0.200E+02"),
              lines.end());
    const auto mark = std::find(lines.begin(), lines.end(), std::string(20, ' '));
    ASSERT_NE(mark, lines.end());
    EXPECT_EQ(*(mark - 1), "");
}

} // namespace
} // namespace korvel::test
