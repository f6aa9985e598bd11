#include "tests/engine/driver/driver_models.h"
#include "tests/engine/driver/stand_in_parts.h"
#include "tests/support/engine_run.h"

#include <gtest/gtest.h>

namespace korvel::test {
namespace {

std::string sp(int n) {
    return std::string(static_cast<size_t>(n), ' ');
}

// A wall with three specified points (one of each case), stiffness records opening, closing
// and standing alone, a concentrated load, a spring and a tieback.
const std::string kModel = modelText({
    "Echo wall",
    "1 3\t3\t0\t0\t0 0 1 0 1",
    "40 12\t10\t1E-5\t120\t12",
    "1\t0\t0.5\t0",
    "2\t0\t0\t0.01",
    "3\t40\t0.25\t0.02",
    "0\t10\t2\t100",
    "10\t20\t1\t200",
    "20\t40\t1\t2.9E11",
    "1",
    "1\t5\t5\t1000\t500\t-20",
    "1",
    "30\t30\t1\t5000\t0",
    "10\t1\t29000000\t20\t0\t8\t10000",
    "0",
});

class ReportEcho : public ::testing::Test {
  protected:
    void SetUp() override {
        run_ = runEngineOnText(kModel, stand_.parts());
        lines_ = run_.reportLines();
        ASSERT_EQ(stand_.solved.size(), 1u) << run_.report;
    }
    // The lines from the first one equal to `first`, `count` of them.
    std::vector<std::string> from(const std::string& first, size_t count) const {
        for (size_t k = 0; k < lines_.size(); ++k)
            if (lines_[k] == first)
                return {lines_.begin() + static_cast<long>(k),
                        lines_.begin() + static_cast<long>(std::min(lines_.size(), k + count))};
        return {};
    }

    StandInParts stand_;
    EngineRun run_;
    std::vector<std::string> lines_;
};

TEST_F(ReportEcho, HeaderShowsVersionFilesDateAndTitle) {
    const std::string eq = sp(5) + std::string(73, '=');
    const std::string dash = sp(5) + std::string(73, '-');
    const std::vector<std::string> expected = {
        eq,
        "",
        sp(20) + "  KORVEL for Windows, Version 2015.5.20   ",
        "",
        sp(20) + "   A Program for the Analysis of ",
        sp(20) + "   Flexible Retaining Walls ",
        "",
        eq,
        "",
        "",
        "     Path to file locations      : " + run_.dir->path().string() + "/",
        "     Name of input data file     : input.kv5d",
        "     Name of output file         : input.kv5o",
        "     Name of plot output file    : input.kv5p",
        "",
        dash,
        sp(26) + "Time and Date of Analysis",
        dash,
        "",
        "               Date:  March 05, 2018     Time:  09:04:07",
        "",
        "      Echo wall" + sp(61),
    };
    ASSERT_GE(lines_.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(lines_[k], expected[k]) << "line " << k + 1;
}

TEST_F(ReportEcho, ControlEchoesUseTheirLabelsAndFields) {
    const std::string stars = sp(6) + std::string(50, '*');
    const std::vector<std::string> expected = {
        stars,
        "      *        PROGRAM CONTROL PARAMETERS              *",
        stars,
        "",
        "      NO OF POINTS FOR SPECIFIED DEFLECTIONS AND SLOPES  =  3",
        "      NO OF POINTS FOR WALL STIFFNESS AND LOAD DATA      =  3",
        "      GENERATE EARTH PRESSURE INTERNALLY                 =  0",
        "      GENERATE SOIL RESISTANCE (P-Y) CURVES INTERNALLY   =  0",
        "      NO OF P-Y MODIFICATION FACTORS FOR GEN. P-Y CURVES =  0",
        "      NO OF USER-SPECIFIED SOIL RESISTANCE (P-Y) CURVES  =  0",
        "      NUMBER OF INCREMENTS                               =  40",
        "      INCREMENT LENGTH                                   =    12.000 IN",
        "      FREE HEIGHT OF WALL                                =   120.000 IN",
        "      MAXIMUM ALLOWABLE DEFLECTION                       =    10.000 IN",
        "      DEFLECTION CLOSURE TOLERANCE                       = 1.000E-05 IN",
        "",
        "",
        stars,
        "      *        SPECIFIED DEFLECTIONS AND SLOPES        *",
        stars,
        "",
        "          STA      CASE       DEFLECTION        SLOPE",
        "",
        sp(10) + "  0" + sp(7) + " 1" + sp(8) + " 0.500E+00" + sp(9) + "NONE",
        sp(10) + "  0" + sp(7) + " 2" + sp(11) + "NONE" + sp(8) + " 0.100E-01",
        sp(10) + " 40" + sp(7) + " 3" + sp(3) + sp(5) + " 0.250E+00" + sp(5) + " 0.200E-01",
    };
    EXPECT_EQ(from(stars, expected.size()), expected);
}

TEST_F(ReportEcho, StationTableRowsShowTheStationsTheirKodeUses) {
    const std::string zero = " 0.000E+00";
    const std::vector<std::string> expected = {
        "      *        STIFFNESS AND LOAD DATA                 *",
        sp(6) + std::string(50, '*'),
        "      EI - FLEXURAL RIGIDITY,  Q - TRANSVERSE LOAD,",
        "      S - STIFFNESS OF TRANSVERSE RESISTANCE,",
        "      T - TORQUE,              P - AXIAL LOAD,",
        "      R - STIFFNESS OF TORSIONAL RESISTANCE.",
        "",
        "     FROM TO CONTD     EI         Q        S'        T         R         P",
        "",
        sp(18) + " LBS-IN**2" + sp(4) + " LBS" + sp(4) + " LBS/IN" + sp(3) + " IN-LBS" + sp(2) +
            " IN-LBS" + sp(4) + " LBS",
        // KODE 2 shows FROM, KODE 3 shows TO, KODE 1 both.
        sp(5) + "   0" + sp(4) + "  1" + sp(1) + " 0.100E+03" + zero + zero + zero + zero + zero,
        sp(9) + "  20" + "  0" + sp(1) + " 0.200E+03" + zero + zero + zero + zero + zero,
        sp(5) + "  20" + "  40" + "  0" + sp(1) + " 0.290E+12" + zero + zero + zero + zero + zero,
        // The load shows the EI stored at its station and its axial load as entered.
        sp(5) + "   5" + "   5" + "  0" + sp(1) + " 0.125E+03" + " 0.100E+04" + zero +
            " 0.500E+03" + zero + "-0.200E+02",
        sp(5) + "  30" + "  30" + "  0" + sp(1) + " 0.290E+12" + zero + " 0.500E+04" + zero + zero +
            zero,
        // The tieback (10 ft, 20 ft free, 8 ft apart, WA 12 in) as a spring and a load.
        sp(5) + "  10" + "  10" + "  0" + sp(1) + " 0.150E+03" + "-0.125E+04" + " 0.151E+05" +
            zero + zero + zero,
    };
    EXPECT_EQ(from(expected[0], expected.size()), expected);
}

TEST_F(ReportEcho, HeadingRepeatsBeforeTheResultsAndNotesGetTheMonitorHeading) {
    const auto heading = "      Echo wall" + sp(61);
    const auto results = from("     STAND-IN RESULTS", 3);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[1], "     STAND-IN TIE BACK RESULTS");
    const auto lines = lines_;
    const auto at = std::find(lines.begin(), lines.end(), "     STAND-IN RESULTS");
    EXPECT_EQ(*(at - 1), heading);
    EXPECT_EQ(*(at - 2), "");
    const auto notes = run_.notesLines();
    const std::vector<std::string> expected = {"",
                                               "",
                                               "",
                                               "     ITERATION MONITOR DATA",
                                               "     ----------------------",
                                               "     STAND-IN MONITOR"};
    EXPECT_EQ(notes, expected);
}

TEST_F(ReportEcho, TablesAreBuiltForTheSolver) {
    const engine::Problem& p = *stand_.solved[0];
    // Restraint codes: deflection at 0, slope at 0, both at 40.
    EXPECT_EQ(p.KASE[-1], 3);
    EXPECT_EQ(p.KASE[0], 2);
    EXPECT_EQ(p.KASE[1], 5);
    EXPECT_EQ(p.KASE[2], 1);
    EXPECT_EQ(p.KASE[39], 3);
    EXPECT_EQ(p.KASE[40], 4);
    EXPECT_EQ(p.KASE[41], 5);
    EXPECT_EQ(p.deflectionList, (std::vector<double>{0.5, 0, 0.25}));
    EXPECT_EQ(p.slopeList, (std::vector<double>{0, 0.01, 0.02}));

    EXPECT_DOUBLE_EQ(p.EI[0], 50);
    EXPECT_DOUBLE_EQ(p.EI[20], 100 + 1.45e11);
    EXPECT_DOUBLE_EQ(p.EI[40], 1.45e11);
    EXPECT_DOUBLE_EQ(p.Q[5], 1000);
    EXPECT_DOUBLE_EQ(p.T[5], 500);
    EXPECT_DOUBLE_EQ(p.P[5], 20); // axial load with its sign reversed
    ASSERT_EQ(p.moments.size(), 1u);
    EXPECT_EQ(p.moments[0].station, 5);
    EXPECT_DOUBLE_EQ(p.moments[0].value, 500.0 / 24);
    EXPECT_DOUBLE_EQ(p.S[30], 5000);

    ASSERT_EQ(p.tiebackList.size(), 1u);
    const engine::Tieback& t = p.tiebackList[0];
    EXPECT_DOUBLE_EQ(t.depth, 120); // feet converted to inches
    EXPECT_DOUBLE_EQ(t.unbondedLength, 240);
    EXPECT_DOUBLE_EQ(t.spacing, 96);
    EXPECT_EQ(t.station, 10);
    EXPECT_DOUBLE_EQ(p.S[10], 29e6 * 12 / (240 * 96.0));
    EXPECT_DOUBLE_EQ(p.Q[10], -10000 * 12 / 96.0);

    // First support: the first record of the spring/tieback table (station 30) wins over the
    // load's; last support: its last record, the tieback.
    EXPECT_DOUBLE_EQ(p.firstSupportDepth, 360);
    EXPECT_DOUBLE_EQ(p.lastSupportDepth, 120);
}

} // namespace
} // namespace korvel::test

namespace korvel::test {
namespace {

// SI units: labels in kN and m, surcharge distances and widths given in mm, tieback lengths in
// m as they stand.
TEST(ReportEchoSI, LabelsAndLengthsFollowTheUnitSystem) {
    StandInParts stand;
    stand.curveFile = " 0\n";
    const std::string model = modelText({
        "SI wall",
        "2 0\t1\t0\t0\t2 0 1 0 1",
        "40 0.25\t0.1\t1E-5\t3\t1",
        "0\t40\t1\t50000",
        "0",
        "0",
        "3\t0.001\t200000000\t6\t0\t2\t100",
        "3\t1\t1\t0\t0\t1\t1\t0",
        "0\t0\t0\t0\t0\t0",
        "1",
        "3\t20\t1500\t1000",
        "0",
        "0",
    });
    const EngineRun run = runEngineOnText(model, stand.parts());
    ASSERT_EQ(stand.solved.size(), 1u) << run.report;
    const auto lines = run.reportLines();
    const std::string units = sp(18) + "  KN- M**2" + sp(4) + "  KN" + sp(4) + "  KN/ M" + sp(3) +
                              "  M- KN" + sp(2) + "  M- KN" + sp(4) + "  KN";
    EXPECT_NE(std::find(lines.begin(), lines.end(), units), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "      INCREMENT LENGTH                                   =     0.250  M"),
              lines.end());

    const engine::Problem& p = *stand.solved[0];
    ASSERT_EQ(p.surcharges.size(), 1u);
    EXPECT_EQ(p.surcharges[0].type, 3);
    EXPECT_DOUBLE_EQ(p.surcharges[0].distance, 1.5);
    EXPECT_DOUBLE_EQ(p.surcharges[0].width, 1.0);
    ASSERT_EQ(p.tiebackList.size(), 1u);
    EXPECT_EQ(p.tiebackList[0].station, 12); // 3 m / 0.25 m
    EXPECT_DOUBLE_EQ(p.tiebackList[0].spacing, 2);
}

} // namespace
} // namespace korvel::test
