// What a springs run tells: the report names the model and gives kh at every curve depth, the
// plot file's p-y block holds the net law the solver used, its earth-pressure rows the net
// pressure at the solution, and its springs' part both sides' limits; a p-y run has no part.
#include "tests/engine/driver/driver_models.h"
#include "tests/engine/springs/spring_models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace korvel::test::springs {
namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Dry sand, 10 ft retained, 1.3 times the full method's embedment.
WallModel dryCantilever() {
    WallModel m;
    m.length = 275;
    return m;
}

// The rows of the report's table of laws at the curve depths: depth and eight values.
std::vector<std::vector<double>> lawRows(const std::string& report) {
    std::istringstream in(report.substr(report.find("THE LAWS AT THE CURVE DEPTHS")));
    std::string line;
    std::vector<std::vector<double>> rows;
    for (int skip = 0; skip < 5; ++skip)
        std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream values(line);
        std::vector<double> row;
        double v = 0;
        while (values >> v)
            row.push_back(v);
        if (row.size() != 9) break;
        rows.push_back(row);
    }
    return rows;
}

TEST(SpringReport, NamesTheModelAndGivesKhOfBothSidesAtEveryCurveDepth) {
    const Outcome o = runModel(dryCantilever());
    ASSERT_TRUE(o.holds()) << o.run.report;
    EXPECT_TRUE(contains(o.run.report, "SOIL RESISTANCE OF A CONTINUOUS WALL               = "
                                       "EARTH-PRESSURE SPRINGS"));
    EXPECT_TRUE(contains(o.run.report, "*        EARTH-PRESSURE SPRINGS                  *"));
    const auto rows = lawRows(o.run.report);
    ASSERT_EQ(rows.size(), 5u) << o.run.report; // five curve depths in the one layer
    for (const auto& r : rows) {
        // Sand: k*x/WP with x from each side's surface (k = 90 pci, WP = 12 in).
        EXPECT_NEAR(r[4], 90 * r[0] / 12, 0.002 * r[4]) << "depth " << r[0];
        EXPECT_NEAR(r[8], 90 * (r[0] - 120) / 12, 0.002 * r[4]) << "depth " << r[0];
        // Dry sand, phi 30: Ka 1/3, K0 1/2, Kp 3 of gamma*z behind the wall.
        const double behind = 0.069444444 * r[0];
        EXPECT_NEAR(r[1], behind / 3, 0.002 * behind);
        EXPECT_NEAR(r[2], behind / 2, 0.002 * behind);
        EXPECT_NEAR(r[3], behind * 3, 0.002 * behind * 3);
    }
    EXPECT_TRUE(contains(o.run.report, "EARTH PRESSURES AT THE SOLUTION"));
}

TEST(SpringPlot, CurvesAreTheNetLawsAndThePressureRowsTheNetPressureInEquilibrium) {
    const WallModel m = dryCantilever();
    const Outcome o = runModel(m);
    ASSERT_TRUE(o.holds()) << o.run.report;
    const auto blocks = readPlotBlocks(o.run.plot);
    ASSERT_EQ(blocks.size(), 1u);
    const PlotBlock& b = blocks.front();

    // One curve per curve depth: at zero deflection the net at-rest pressure x WA, flat ends.
    ASSERT_EQ(b.curves.size(), 5u);
    for (const auto& [depth, values] : b.curves) {
        const size_t n = values.size() / 2;
        ASSERT_GE(n, 3u);
        const double sigma0 = 0.5 * 0.069444444;
        double atZero = 0;
        for (size_t j = 0; j + 1 < n; ++j) {
            const double y0 = values[2 * j], y1 = values[2 * j + 2];
            EXPECT_LT(y0, y1);
            if (y0 <= 0 && y1 >= 0)
                atZero = values[2 * j + 1] +
                         (values[2 * j + 3] - values[2 * j + 1]) * (0 - y0) / (y1 - y0);
        }
        EXPECT_NEAR(atZero, 12 * sigma0 * (depth - (depth - 120)), 0.01 * 12 * sigma0 * depth)
            << "depth " << depth;
        EXPECT_EQ(values[1], values[3]);                 // flat towards the backfill
        EXPECT_EQ(values[2 * n - 1], values[2 * n - 3]); // and towards the excavation
    }

    // The net pressure at the solution: one row per station, and a free cantilever in
    // equilibrium under it (force and moment vanish to the accuracy of the stations).
    ASSERT_EQ(b.pressure.size(), static_cast<size_t>(m.increments() + 1));
    double force = 0, moment = 0, scale = 0;
    for (size_t i = 0; i < b.pressure.size(); ++i) {
        const double length = (i == 0 || i + 1 == b.pressure.size()) ? m.h / 2 : m.h;
        force += b.pressure[i][1] * length;
        moment += b.pressure[i][1] * length * b.pressure[i][0];
        scale += std::fabs(b.pressure[i][1]) * length;
    }
    EXPECT_LT(std::fabs(force), 0.01 * scale);
    EXPECT_LT(std::fabs(moment), 0.01 * scale * m.length);
}

TEST(SpringPlot, TheSpringsPartFollowsTheLastBlockAndAPyRunHasNone) {
    const WallModel m = dryCantilever();
    const Outcome o = runModel(m);
    const size_t at = o.run.plot.find("\n EARTH-PRESSURE SPRINGS");
    ASSERT_NE(at, std::string::npos) << o.run.plot;
    std::istringstream in(o.run.plot.substr(at + 24));
    int blocks = 0, rows = 0;
    double width = 0;
    in >> blocks >> rows >> width;
    EXPECT_EQ(blocks, 1);
    EXPECT_EQ(rows, m.increments() + 1);
    EXPECT_EQ(width, 12);
    std::vector<double> first(9);
    for (double& v : first)
        in >> v;
    // At the top: nothing behind (no surcharge), no soil in front.
    for (double v : first)
        EXPECT_EQ(v, 0.0);

    WallModel py = m;
    py.options.clear();
    EXPECT_FALSE(contains(runModel(py).run.plot, "SPRINGS"));
}

} // namespace
} // namespace korvel::test::springs
