// Linearisation of a p-y curve at a deflection, and the distribution of curves over stations.
#include "engine/common/error_stop.h"
#include "engine/solver/soil_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvel::test {
namespace {

using engine::Curve;
using engine::StationTable;

TEST(SoilSupport, SegmentOfTheDeflectionGivesTheLine) {
    // A softening resisting curve: p falls as y rises.
    const std::vector<double> y{-2, -1, 0, 1, 2}, p{4, 2, 0, -1, -1.5};
    struct Case {
        std::vector<double> y, p;
        double deflection;
        double stiffness, intercept;
        bool off;
    } cases[] = {
        {y, p, 0.5, 1, 0, false},
        {y, p, 1.0, 1, 0, false},                  // on a point: the segment ending there
        {y, p, 3.0, 0.5, -0.5, true},              // beyond the last point: last segment extended
        {y, p, -3.0, 2, 0, true},                  // before the first point: first segment extended
        {{-1, 1}, {1, -1}, 0, 1, 0, true},         // a two-point curve is always flagged
        {{1, 1, 2}, {0, -1, -2}, 0.5, 0, 0, true}, // zero-width segment: no support
    };
    for (const Case& c : cases) {
        const engine::SoilLine line = engine::lineariseCurve(c.y, c.p, c.deflection);
        EXPECT_DOUBLE_EQ(line.stiffness, c.stiffness) << "y = " << c.deflection;
        EXPECT_DOUBLE_EQ(line.intercept, c.intercept) << "y = " << c.deflection;
        EXPECT_EQ(line.offCurve, c.off) << "y = " << c.deflection;
    }
}

// A linear curve of stiffness s per station whose force at zero deflection is q.
Curve line(int station, int flag, double s, double q) {
    return {station, station, flag, {-1, 0, 1}, {q + s, q, q - s}};
}

struct Support {
    StationTable<double> S{}, Q{};
    bool off = false;
};

Support support(const std::vector<Curve>& curves, int ni = 40) {
    std::vector<int> first;
    for (const Curve& c : curves)
        first.push_back(c.from);
    Support s;
    const StationTable<double> w{};
    s.off = engine::addSoilSupport(curves, first, w, ni, s.S, s.Q);
    return s;
}

TEST(SoilSupport, RangeBetweenTwoCurvesIsInterpolatedWithHalfValuesAtItsEnds) {
    const Support s = support({line(10, 1, 100, 10), line(20, 0, 300, 30)});
    EXPECT_EQ(s.S[9], 0);
    EXPECT_DOUBLE_EQ(s.S[10], 50);
    EXPECT_DOUBLE_EQ(s.Q[10], 5);
    EXPECT_DOUBLE_EQ(s.S[15], 200);
    EXPECT_DOUBLE_EQ(s.Q[15], 20);
    EXPECT_DOUBLE_EQ(s.S[20], 150);
    EXPECT_EQ(s.S[21], 0);
    EXPECT_FALSE(s.off);
}

TEST(SoilSupport, RangesMeetingAtAStationGiveOneFullValueThere) {
    const Support s = support({line(10, 1, 100, 0), line(20, 1, 300, 0), line(30, 0, 300, 0)});
    EXPECT_DOUBLE_EQ(s.S[20], 300);
    EXPECT_DOUBLE_EQ(s.S[25], 300);
    EXPECT_DOUBLE_EQ(s.S[30], 150);
}

TEST(SoilSupport, StandaloneCurveActsAtItsStationWithItsFullValue) {
    const Support s = support({line(5, 0, 100, 7), line(12, 0, 50, 0)});
    EXPECT_DOUBLE_EQ(s.S[5], 100);
    EXPECT_DOUBLE_EQ(s.Q[5], 7);
    EXPECT_DOUBLE_EQ(s.S[12], 50);
    EXPECT_EQ(s.S[6], 0);
}

TEST(SoilSupport, RangesBeyondTheTipStopAtIt) {
    // Fractions still run over the whole range 30..50.
    const Support s = support({line(30, 1, 100, 0), line(50, 0, 300, 0)});
    EXPECT_DOUBLE_EQ(s.S[39], 100 + 200 * 9.0 / 20);
    EXPECT_DOUBLE_EQ(s.S[40], (100 + 200 * 10.0 / 20) / 2);
    EXPECT_EQ(s.S[41], 0);

    const Support beyond = support({line(41, 0, 100, 0), line(40, 0, 80, 0)});
    EXPECT_EQ(beyond.S[41], 0);
    EXPECT_DOUBLE_EQ(beyond.S[40], 80);
}

TEST(SoilSupport, RangeRunningBackwardsStops) {
    try {
        support({line(20, 1, 100, 0), line(10, 0, 100, 0)});
        FAIL() << "no error stop";
    } catch (const engine::ErrorStop& stop) {
        EXPECT_STREQ(stop.what(), engine::kStationsNotInOrder);
    }
}

} // namespace
} // namespace korvel::test
