// Weak rock in whole generations and runs: where the depth into the rock is measured from on
// each side, and what a wall pushed far into the rock meets.
#include "engine/pycurves/py_layers.h"
#include "engine/pycurves/rock_criteria.h"
#include "engine/pycurves/single_precision.h"
#include "tests/engine/driver/driver_models.h"
#include "tests/engine/pycurves/generation_fixture.h"
#include "tests/support/engine_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace korvel::engine::py::test {
namespace {

TEST(WeakRockLayers, DepthIntoTheRockIsMeasuredFromTheRockSurfaceOnEachSide) {
    // H = 120 and the curve limit 132 below the excavation level (clayProblem); WP = 48, so
    // that the depth into the rock xr stays within 3b = 144 at most curve depths and the
    // curves show it; WA/WP = 0.5 gives pm = 1.
    const std::array<double, 6> rock{0.08, 1000, 0, 0.0005, 1e5, 50};
    struct Case {
        const char* name;
        std::vector<SoilLayer> layers;
        double rockTop;      // below the excavation level (the rock's p-y layer top)
        double behindOffset; // xr behind the wall minus xr in front: the rock's height above
                             // the excavation level behind the wall
    };
    const Case cases[] = {
        {"one weak-rock layer from the surface: xr = H + z behind",
         {soilLayer(7, 400, rock)},
         0,
         120},
        {"weak rock from 60 in above the excavation level: xr = H + z - 60 behind",
         {soilLayer(4, 60, kSand), soilLayer(7, 400, rock)},
         0,
         60},
        {"weak rock from 60 in below the excavation level: the same curve on both sides",
         {soilLayer(4, 180, kSand), soilLayer(7, 400, rock)},
         60,
         0},
    };
    for (const Case& c : cases) {
        Problem problem = clayProblem();
        problem.site.widthForResistance = 48;
        problem.layers = c.layers;
        const GenerationRun run = generate(problem);
        PyLayer layer;
        layer.top = c.rockTop;
        layer.bottom = 132;
        const auto depths = curveDepths(layer, sp(0.1f));
        // The rock is the last p-y layer: its five depths close the curve file.
        const size_t firstRecord = run.curveFile.size() - 5 * 35;
        ASSERT_GT(firstRecord, 0u) << c.name;
        for (size_t d = 0; d < depths.size(); ++d) {
            const double z = depths[d];
            const size_t depthRecord = firstRecord + d * 35;
            EXPECT_NEAR(numbers(run.curveFile[depthRecord])[0], 120 + z, 0.05) << c.name;
            const double front = (z - c.rockTop) + sp(1e-8f);
            const double behind = (z - c.rockTop) + c.behindOffset + sp(1e-8f);
            const WeakRockSoil soil{1000, 1000, 0.0005, 50, 1e5, 48};
            const CurvePoints expected[2] = {weakRockCurve(soil, front).points,
                                             weakRockCurve(soil, behind).points};
            for (size_t side = 0; side < 2; ++side)
                for (size_t k = 0; k < 17; ++k) {
                    const auto record = numbers(run.curveFile[depthRecord + 1 + side * 17 + k]);
                    const std::string where = std::string(c.name) + ", z " + std::to_string(z) +
                                              (side == 0 ? " in front" : " behind") + ", point " +
                                              std::to_string(k + 1);
                    ASSERT_EQ(record.size(), 3u) << where;
                    EXPECT_NEAR(record[1], expected[side].p[k], 6e-4 * expected[side].p[k])
                        << where;
                    EXPECT_NEAR(record[2], expected[side].y[k], 6e-4 * expected[side].y[k])
                        << where;
                }
            if (c.behindOffset == 0) {
                for (size_t k = 1; k <= 17; ++k)
                    EXPECT_EQ(run.curveFile[depthRecord + k], run.curveFile[depthRecord + 17 + k])
                        << c.name << ", z " << z;
            }
        }
    }
}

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
