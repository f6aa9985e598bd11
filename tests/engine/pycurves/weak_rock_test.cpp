// Weak rock in whole runs: what a wall pushed far into the rock meets.
#include "engine/pycurves/single_precision.h"
#include "tests/engine/driver/driver_models.h"
#include "tests/support/engine_run.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvel::engine::py::test {
namespace {

// A stiff socket 120 in into weak rock from the surface (qu 100, krm 0.0005, Er 1e4, RQD 0;
// WA = WP = 24, pm 1), held at both ends 3 in towards the backfill: 250 yrm, far beyond 16 yrm.
// Behind the wall xr = H + z exceeds 3b at every curve depth, so pur = 5.2 qu b everywhere.
const char* const kPushedSocket = "Weak-rock socket pushed towards the backfill\r\n"
                                  "1 2\t1\t0\t0\t2 0 1 0 0\r\n"
                                  "40 6\t10\t1E-5\t120\t24\r\n"
                                  "1\t0\t-3\t0\r\n"
                                  "1\t40\t-3\t0\r\n"
                                  "0\t40\t1\t1E15\r\n"
                                  "0\r\n"
                                  "0\r\n"
                                  "120\t24\t24\t1000\t1000\t1\t1\t0\r\n"
                                  "0\t0\t0\t0\t0\t0\r\n"
                                  "0\r\n"
                                  "1\r\n"
                                  "7 600 \r\n"
                                  "0.08 100 0.0  0.0005 10000 0 \r\n"
                                  "0.08 100 0.0  0.0005 10000 0 \r\n"
                                  "0\r\n";

TEST(WeakRockLayers, AWallDrivenFarBeyondSixteenYrmMeetsNoMoreThanPur) {
    const auto run = korvel::test::runEngineOnText(kPushedSocket);
    ASSERT_FALSE(run.endedAtErrorStop()) << run.report;
    const auto blocks = korvel::test::readPlotBlocks(run.plot);
    ASSERT_EQ(blocks.size(), 1u);
    const double h = 6, yrm = 0.0005 * 24;
    const double pur = sp(5.2f) * 100 * 24;
    int inRock = 0;
    for (const auto& row : blocks[0].results) {
        const double depth = row[0], deflection = row[1], reactionPerStation = row[4];
        // Between the excavation level and the held tip; the ends carry the restraints.
        if (!(depth > 120 && depth < 240)) continue;
        ++inRock;
        ASSERT_LT(deflection, -24 * yrm) << "depth " << depth;
        // Net reaction per unit length: the flat end of the curve, pur, at every station.
        EXPECT_NEAR(std::fabs(reactionPerStation) / h, pur, 2e-3 * pur) << "depth " << depth;
    }
    EXPECT_EQ(inRock, 19);
}

} // namespace
} // namespace korvel::engine::py::test
