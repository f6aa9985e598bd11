#include "tests/engine/driver/driver_models.h"
#include "tests/support/engine_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace korvel::test {
namespace {

// A cantilever retaining 120 in of dry sand (phi = 30 deg, 0.07 lb/in^3), WA = 12 in, with the
// generated triangular pressure; 36 increments of 10 in put the tip 240 in below the excavation
// level, where lateral springs stand in for the embedded soil (the statics above the
// excavation level do not depend on them).
const char* const kRankineCantilever = "Rankine statics\r\n"
                                       "1 0\t1\t0\t2\t0 0 1 0 0\r\n"
                                       "36 10\t10\t1E-5\t120\t12\r\n"
                                       "0\t36\t1\t2.9E11\r\n"
                                       "0\r\n"
                                       "1\r\n"
                                       "12\t36\t1\t2000\t0\r\n"
                                       "120\t12\t12\t10000\t10000\t1\t1\t0\r\n"
                                       "0\t0\t0\t0\t0\t0\r\n"
                                       "0\r\n"
                                       "1\r\n"
                                       "4 400 \r\n"
                                       "0.07 0.0  30 0.0  0 0 \r\n"
                                       "0.07 0.0  30 0.0  0 0 \r\n"
                                       "0\r\n";

TEST(RankineStatics, GeneratedTriangularPressureOnADrySandCantilever) {
    const EngineRun run = runEngineOnText(kRankineCantilever);
    ASSERT_FALSE(run.endedAtErrorStop()) << run.report;

    const auto blocks = readPlotBlocks(run.plot);
    ASSERT_EQ(blocks.size(), 1u) << run.plot;
    const PlotBlock& b = blocks[0];

    // The earth-pressure total at the excavation level is Ka gamma H WA (a line load).
    const double ka = std::pow(std::tan((45.0 - 15.0) / 57.29579926), 2);
    const auto row = std::find_if(b.pressure.begin(), b.pressure.end(),
                                  [](const auto& r) { return r[0] == 120; });
    ASSERT_NE(row, b.pressure.end());
    EXPECT_NEAR((*row)[1], ka * 0.07 * 120 * 12, 0.05);
    EXPECT_NEAR((*row)[2], (*row)[1], 1e-9) << "all of it from the soil";

    // The station loads above the excavation level are the profile's pressures (as the scratch
    // file holds them) x WA x h; their statics give the moment at the excavation level.
    std::istringstream profile(readFile(run.dir->path() / "BMWALL.001"));
    int count = 0;
    profile >> count;
    std::vector<double> pressureAt(121, -1); // by depth in inches
    for (int k = 0; k < count; ++k) {
        double depth = 0, total = 0, soil = 0, surcharge = 0;
        profile >> depth >> total >> soil >> surcharge;
        if (depth <= 120) pressureAt[static_cast<size_t>(std::lround(depth))] = total;
    }
    double moment = 0;
    for (int s = 1; s < 12; ++s) {
        ASSERT_GE(pressureAt[static_cast<size_t>(10 * s)], 0) << "no record at " << 10 * s;
        const double load = pressureAt[static_cast<size_t>(10 * s)] * 12 * 10;
        moment += load * (120 - 10 * s);
    }
    ASSERT_EQ(b.results.size(), 38u);
    const auto& atExcavation = b.results[12];
    ASSERT_EQ(atExcavation[0], 120);
    // The plot's E13.4 field keeps four significant digits.
    const double lastDigit = std::pow(10.0, std::ceil(std::log10(moment)) - 4);
    EXPECT_NEAR(std::abs(atExcavation[2]), moment, lastDigit / 2 + 1e-9 * moment);
    EXPECT_EQ(b.results[0][2], 0) << "free top: no moment";
    // Closed form for comparison: Ka gamma WA H^3 / 6 less the discretisation of the loads.
    EXPECT_NEAR(moment, ka * 0.07 * 12 * std::pow(120, 3) / 6, 0.02 * moment);
}

} // namespace
} // namespace korvel::test
