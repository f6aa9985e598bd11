// Curves at every station: each station takes the layer it lies in and a curve made at its own
// depth, exactly as the five curves of its layer are made; the report and the curve file stay
// those of the five curves per layer.
#include "engine/pycurves/station_depths.h"
#include "tests/engine/pycurves/generation_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvel::engine::py::test {
namespace {

PyLayer layerBetween(double top, double bottom) {
    PyLayer layer;
    layer.top = top;
    layer.bottom = bottom;
    return layer;
}

TEST(StationDepths, EachStationTakesTheLayerItLiesInAndItsOwnDepth) {
    // Below an excavation at 120 in, stations every 6 in: a boundary at a station (48) and one
    // between stations (99); the curve depths of the first layer at 12, 24 and 36 in.
    const std::vector<PyLayer> layers{layerBetween(0, 48), layerBetween(48, 99),
                                      layerBetween(99, 132)};
    ControlRecord control;
    control.increments = 40;
    control.h = 6;
    const double delta = sp(0.1f);
    const auto stations = stationDepths(layers, delta, 120, control);
    ASSERT_EQ(stations.size(), 21u) << "stations 20 (the excavation level) to 40 (the tip)";
    for (size_t k = 0; k < stations.size(); ++k)
        EXPECT_EQ(stations[k].station, 20 + static_cast<int>(k));

    const struct {
        int station, layer;
        double z;
        int after;
        bool first;
        const char* why;
    } cases[] = {
        {20, 0, delta, 0, true, "the excavation level: the first curve depth, as the five"},
        {21, 0, 6, 0, false, "between the first two curve depths"},
        {22, 0, 12, 1, false, "at the second curve depth"},
        {27, 0, 42, 3, false, "between the fourth and the fifth"},
        {28, 1, 48 + delta, 0, true, "on a boundary: the lower layer's first curve depth"},
        {36, 1, 96, 3, false, "above a boundary that falls between stations"},
        {37, 2, 102, 0, false, "below it"},
        {40, 2, 120, 2, false, "the tip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const StationDepth& s = stations[static_cast<size_t>(c.station - 20)];
        EXPECT_EQ(s.layer, c.layer);
        EXPECT_DOUBLE_EQ(s.depth.z, c.z);
        EXPECT_EQ(s.depth.after, c.after);
        EXPECT_EQ(s.depth.first, c.first);
    }

    // An excavation level between stations: the station just above it takes the first curve
    // depth, as the first of the five curves is assigned to it.
    const auto shifted = stationDepths(layers, delta, 121, control);
    ASSERT_FALSE(shifted.empty());
    EXPECT_EQ(shifted.front().station, 20);
    EXPECT_DOUBLE_EQ(shifted.front().depth.z, delta);
    EXPECT_TRUE(shifted.front().depth.first);
}

// The 34 values (p, y) of the curve file's curve at `depthFromTop`; empty when there is none.
std::vector<std::pair<double, double>> fileCurve(const std::vector<std::string>& file,
                                                 double depthFromTop) {
    for (size_t k = 1; k + 34 < file.size(); ++k) {
        const auto record = numbers(file[k]);
        if (record.size() != 2 || record[1] != 34 || record[0] != depthFromTop) continue;
        std::vector<std::pair<double, double>> values;
        for (size_t j = 1; j <= 34; ++j) {
            const auto point = numbers(file[k + j]);
            values.emplace_back(point.at(1), point.at(2));
        }
        return values;
    }
    return {};
}

struct LowerLayer {
    int code;
    std::array<double, 6> top, base;
    const char* name;
};

class StationsBelowSoftClay : public testing::TestWithParam<LowerLayer> {};

// Soft clay to 48 in below the excavation level, then the criterion under test (cut at the
// curve limit, 132 in): curve depths at 12, 24, 36 in (clay) and 90 in (the lower layer's
// third) meet stations 22, 24, 26 and 35.
TEST_P(StationsBelowSoftClay, MeetTheFiveDepthCurvesWhereTheyCoincide) {
    const LowerLayer& lower = GetParam();
    Problem p = clayProblem();
    p.layers = {soilLayer(1, 168, kClay), soilLayer(lower.code, 300, lower.top, lower.base)};
    const GenerationRun five = generate(p);
    EXPECT_TRUE(five.stations.empty()) << "five curves per layer make no station curves";
    p.options.curves = CurvePlacement::Stations;
    const GenerationRun every = generate(p);

    EXPECT_EQ(every.curveFile, five.curveFile);
    std::vector<std::string> report = every.report;
    const std::vector<std::string> note{
        "        REPRESENTATIVE CURVES, FIVE PER LAYER: THE SOLUTION USED ONE CURVE AT EVERY",
        "        STATION, MADE AT THE STATION'S OWN DEPTH (STATIONS  20 TO  40)."};
    const auto at = std::search(report.begin(), report.end(), note.begin(), note.end());
    ASSERT_NE(at, report.end()) << "the note on the representative curves";
    report.erase(at, at + 2);
    EXPECT_EQ(report, five.report) << "otherwise the report of the five curves per layer";

    ASSERT_EQ(every.stations.size(), 21u);
    for (const int station : {22, 24, 26, 35}) {
        SCOPED_TRACE(station);
        const auto& curve = every.stations[static_cast<size_t>(station - 20)];
        ASSERT_EQ(curve.station, station);
        const auto expected = fileCurve(five.curveFile, station * 6.0);
        ASSERT_EQ(expected.size(), 34u);
        for (size_t j = 0; j < 34; ++j) {
            EXPECT_EQ(curve.p[j], expected[j].first) << "point " << j + 1;
            EXPECT_EQ(curve.y[j], expected[j].second) << "point " << j + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryCriterion, StationsBelowSoftClay,
    testing::Values(
        LowerLayer{1, kClay, kClay, "SoftClay"},
        LowerLayer{2,
                   {0.06, 2000, 0, 0.005, 500, 0},
                   {0.06, 3000, 0, 0.005, 500, 0},
                   "StiffClayBelowWater"},
        LowerLayer{
            3, {0.06, 2000, 0, 0.005, 0, 0}, {0.06, 3000, 0, 0.005, 0, 0}, "StiffClayAboveWater"},
        LowerLayer{4, kSand, kSand, "Sand"},
        LowerLayer{5, {0.07, 200, 28, 0, 1000, 0}, {0.07, 200, 28, 0, 1000, 0}, "Silt"},
        LowerLayer{6, {0.09, 2000, 0, 0, 0, 0}, {0.09, 2000, 0, 0, 0, 0}, "StrongRock"},
        LowerLayer{
            7, {0.09, 800, 0, 0.0005, 50000, 40}, {0.09, 900, 0, 0.0005, 50000, 50}, "WeakRock"}),
    [](const testing::TestParamInfo<LowerLayer>& info) { return std::string(info.param.name); });

// Between curve depths a station's curve is made at its depth, not interpolated: soft clay of
// c 1000, gamma 0.06 and b 12 has pu = c (3 + gamma x / c + 0.5 x / b) b at the side depth x
// (z = 6 in in front, H + z behind), which the last point of each side carries with
// pm = 0.5292 (WA/WP)^0.5659 for WA/WP = 2.
TEST(StationCurves, AreMadeAtTheStationsOwnDepth) {
    Problem p = clayProblem();
    p.options.curves = CurvePlacement::Stations;
    const GenerationRun every = generate(p);
    ASSERT_GE(every.stations.size(), 2u);
    const StationCurve& curve = every.stations[1];
    ASSERT_EQ(curve.station, 21);
    const double c = 1000, gamma = 0.06, b = 12, pm = 0.5292 * std::pow(2.0, 0.5659);
    const auto pu = [&](double x) { return c * (3 + gamma * x / c + 0.5 * x / b) * b; };
    EXPECT_NEAR(curve.p[16], pm * pu(6), 1e-3 * pm * pu(6)) << "the excavation side's plateau";
    EXPECT_NEAR(curve.p[33], pm * pu(126), 1e-3 * pm * pu(126)) << "the backfill side's";
}

} // namespace
} // namespace korvel::engine::py::test
