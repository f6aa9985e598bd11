#include "engine/common/fixed_format.h"
#include "engine/pycurves/single_precision.h"
#include "tests/support/engine_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

// Whole engine runs with generated curves.
namespace korvel::engine::py::test {
namespace {

// A soldier pile (WA 24, WP 12) 240 in long with 120 in free height in soft clay (c 6.94 psi,
// gamma 0.0637 pci, E50 0.01), loaded at its top by 2000 lb.
const char* const kSoldierPile = "Soldier pile in soft clay\r\n"
                                 "1 0\t1\t0\t0\t2 0 1 0 0\r\n"
                                 "40 6\t10\t1E-5\t120\t24\r\n"
                                 "0\t40\t1\t2.9E10\r\n"
                                 "1\r\n"
                                 "1\t0\t0\t2000\t0\t0\r\n"
                                 "0\r\n"
                                 "120\t24\t12\t1000\t1000\t1\t1\t0\r\n"
                                 "0\t0\t0\t0\t0\t0\r\n"
                                 "0\r\n"
                                 "1\r\n"
                                 "1 600 \r\n"
                                 "0.0637 6.94 0.0  0.01 0.0  0.0  \r\n"
                                 "0.0637 6.94 0.0  0.01 0.0  0.0  \r\n"
                                 "0\r\n";

// E10.3 rounding, as the curve file hands the values on.
double rounded(double value) {
    return std::stod(formatE(value, 10, 3));
}

// p of the soft clay curve at depth x below the ground surface of a side, with the
// p-multiplier of WA/WP = 2 (no active offset: 2 c b exceeds b sigma'exc = 0).
double softClayP(double x, double y) {
    const double c = 6.94, gamma = 0.0637, b = 12, eps50 = 0.01;
    const double Np = std::min(3 + gamma * x / c + 0.5 * x / b, 9.0);
    const double pu = c * Np * b;
    const double y50 = sp(2.5f) * eps50 * b;
    const double pm = sp(0.5292f) * std::pow(2.0, sp(0.5659f));
    return pm * (y <= 8 * y50 ? 0.5 * pu * std::pow(y / y50, sp(1.0f / 3.0f)) : pu);
}

struct PlotCurve {
    double depth = 0;
    std::vector<double> y, p;
};

// The curve groups of the first plot block: after the earth-pressure rows, "units count",
// then per curve a header and its "y p" records.
std::vector<PlotCurve> plotCurves(const std::vector<std::string>& lines) {
    std::vector<PlotCurve> curves;
    size_t i = 1 + static_cast<size_t>(std::stoi(lines.at(0)));
    std::istringstream units(lines.at(i++));
    int unitsCode = 0, count = 0;
    units >> unitsCode >> count;
    for (int c = 0; c < count; ++c) {
        PlotCurve curve;
        int points = 0;
        std::istringstream header(lines.at(i++));
        header >> curve.depth >> points;
        for (int k = 0; k < points; ++k) {
            std::istringstream point(lines.at(i++));
            double y = 0, p = 0;
            point >> y >> p;
            curve.y.push_back(y);
            curve.p.push_back(p);
        }
        curves.push_back(curve);
    }
    return curves;
}

TEST(EndToEnd, SoldierPileInSoftClayGetsFiveCurvesThatFollowTheSoftClayFormulas) {
    const auto run = korvel::test::runEngineOnText(kSoldierPile);
    ASSERT_FALSE(run.endedAtErrorStop()) << run.report;
    const auto curves = plotCurves(run.plotLines());
    ASSERT_EQ(curves.size(), 5u);
    EXPECT_NEAR(curves[0].depth, 120.1, 0.005);
    const PlotCurve& first = curves[0];
    ASSERT_EQ(first.y.size(), 33u);
    static const float kFractions[17] = {0,     0.00025f, 0.0025f, 0.0075f, 0.02f, 0.04f,
                                         0.06f, 0.1f,     0.15f,   0.225f,  0.3f,  0.4f,
                                         0.5f,  0.65f,    0.8f,    1.0f,    1.2f};
    const double yEnd = 8 * sp(2.5f) * 0.01 * 12;
    for (int k = 0; k < 17; ++k) {
        const double y = yEnd * sp(kFractions[k]);
        // Backfill side (x = H + z), mirrored to negative y: points 17 down to 1.
        const size_t behind = static_cast<size_t>(16 - k);
        EXPECT_DOUBLE_EQ(first.y[behind], -rounded(y)) << "behind, point " << k + 1;
        EXPECT_DOUBLE_EQ(first.p[behind], rounded(softClayP(120 + sp(0.1f), y)))
            << "behind, point " << k + 1;
        if (k == 0) continue;
        // Excavation side (x = z), points 2..17 as 18..33 with p negated.
        const size_t front = static_cast<size_t>(16 + k);
        EXPECT_DOUBLE_EQ(first.y[front], rounded(y)) << "front, point " << k + 1;
        EXPECT_DOUBLE_EQ(first.p[front], -rounded(softClayP(sp(0.1f), y)))
            << "front, point " << k + 1;
    }
}

// A sheet pile (WA = WP) 300 in long, 120 in free height, anchored 36 in below its top, in
// sand (phi 32, k 90) down to 240 in over soft clay; earth pressure generated.
const char* const kAnchoredSheetPile = "Anchored sheet pile in sand over clay\r\n"
                                       "1 0\t1\t0\t2\t2 0 1 0 1\r\n"
                                       "50 6\t10\t1E-5\t120\t12\r\n"
                                       "0\t50\t1\t2.4E9\r\n"
                                       "0\r\n"
                                       "0\r\n"
                                       "3\t1.5\t29E6\t15\t15\t8\t20000\r\n"
                                       "120\t12\t12\t1000\t1000\t1\t1\t0\r\n"
                                       "0\t0\t0\t0\t0\t0\r\n"
                                       "0\r\n"
                                       "2\r\n"
                                       "4 240 \r\n"
                                       "0.0694 0.0  32 0.0  90 0.0  \r\n"
                                       "0.0694 0.0  32 0.0  90 0.0  \r\n"
                                       "1 600 \r\n"
                                       "0.0637 10 0.0  0.007 0.0  0.0  \r\n"
                                       "0.0637 10 0.0  0.007 0.0  0.0  \r\n"
                                       "0\r\n";

TEST(EndToEnd, AnchoredSheetPileInSandOverClayConverges) {
    const auto run = korvel::test::runEngineOnText(kAnchoredSheetPile);
    ASSERT_FALSE(run.endedAtErrorStop()) << run.report;
    EXPECT_NE(run.report.find("THE SOIL IS A SAND"), std::string::npos);
    EXPECT_NE(run.report.find("THE SOIL IS A SOFT CLAY"), std::string::npos);
    EXPECT_NE(run.report.find("RESULTS -- ITERATION"), std::string::npos);
    EXPECT_EQ(run.report.find("NOT CLOSED"), std::string::npos) << run.report;
    EXPECT_EQ(run.report.find("DEFLECTION OFF"), std::string::npos);
    // Sand 0..120 and clay 120..192 below the excavation level (the curve limit).
    const auto curves = plotCurves(run.plotLines());
    ASSERT_EQ(curves.size(), 10u);
    EXPECT_NEAR(curves[5].depth, 240.1, 0.005);
    EXPECT_NEAR(curves[9].depth, 311.9, 0.005);
}

} // namespace
} // namespace korvel::engine::py::test
