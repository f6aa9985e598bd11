#include "engine/driver/pressure_loads.h"

#include <gtest/gtest.h>

namespace korvel::engine {
namespace {

// A table with a total load of 1 per unit depth: the load at depth x is x.
std::vector<PressureRow> rampTo(double depth) {
    return {{0, 0, 0, 0}, {depth, depth, 0, 0}};
}

int lastLoadedStation(const StationTable<double>& q, int beyond = 20) {
    int last = 0;
    for (int s = 0; s <= beyond; ++s)
        if (q[s] != 0) last = s;
    return last;
}

TEST(ProfileLoads, LastLoadedStationFollowsTheNearestStationOfTheTableEnd) {
    struct Case {
        double tableEnd;
        int lastStation;
        double lastLoad;
    };
    const Case cases[] = {
        {100.4, 10, 100}, // station 10 at depth 100 lies inside the table
        {104.6, 10, 100},
        {105.0, 11, 100}, // station 11 lies beyond the table and repeats station 10's load
    };
    for (const auto& c : cases) {
        StationTable<double> q;
        addProfileLoads(q, rampTo(c.tableEnd), c.tableEnd, 10, 43);
        EXPECT_EQ(lastLoadedStation(q), c.lastStation) << c.tableEnd;
        EXPECT_DOUBLE_EQ(q[c.lastStation], c.lastLoad) << c.tableEnd;
        EXPECT_EQ(q[0], 0) << "station 0 never takes a load";
        EXPECT_DOUBLE_EQ(q[3], 30) << c.tableEnd;
    }
}

TEST(ProfileLoads, InterpolatesFromDepthZeroBeforeTheFirstRow) {
    // First row at depth 20: station 1 (depth 10) lies between (0, 0) and (20, 200).
    const std::vector<PressureRow> rows = {{20, 200, 0, 0}, {40, 200, 0, 0}};
    StationTable<double> q;
    addProfileLoads(q, rows, 40, 10, 43);
    EXPECT_DOUBLE_EQ(q[1], 100);
    EXPECT_DOUBLE_EQ(q[2], 200);
    EXPECT_DOUBLE_EQ(q[4], 200);
}

TEST(ProfileLoads, UnsortedTableUsesTheFirstRowAtOrBelowTheDepth) {
    // Depth 12 (station 1): the first row at or below it is (20, 200); the row before, (5, 50).
    const std::vector<PressureRow> rows = {{10, 100, 0, 0}, {5, 50, 0, 0}, {20, 200, 0, 0}};
    StationTable<double> q;
    addProfileLoads(q, rows, 20, 12, 43);
    EXPECT_DOUBLE_EQ(q[1], 50 + 150 * 7 / 15.0);
    EXPECT_DOUBLE_EQ(q[2], q[1]); // depth 24 lies past every row: station 1's load repeats
}

TEST(ProfileLoads, DepthsFarBelowTheWallStayInsideTheTables) {
    StationTable<double> q;
    addProfileLoads(q, rampTo(1e300), 1e300, 10, 43);
    EXPECT_GT(q[43], 0); // filled up to the last station of the tables, nothing beyond
}

// The loads below the excavation level start at the station after the last one the profile
// loads with the same depth limit and end at the wall tip; the rows start at the excavation
// level, so a station closer to it than the next row interpolates from there.
TEST(LoadsBelowExcavation, TakeTheStationsBelowTheProfilesDownToTheTip) {
    struct Case {
        double freeHeight, h;
        int tip, first;
        double firstLoad; // pressure at the first station
    };
    const Case cases[] = {
        {120, 10, 24, 13, 1.0 + 10.0 / 120},
        {125, 10, 24, 14, 1.0 + 15.0 / 115}, // station 13 (nint 12.5) takes the profile
        {12, 0.25, 96, 49, 1.0 + 0.25 / 12}, // closer to the excavation level than the next row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.freeHeight);
        const std::vector<DepthPressure> rows = {{c.freeHeight, 1}, {c.tip * c.h, 2}};
        StationTable<double> above, below;
        addProfileLoads(above, rampTo(c.freeHeight), c.freeHeight, c.h, c.tip + 3);
        addLoadsBelowExcavation(below, rows, c.freeHeight, c.h, c.tip, 3);
        EXPECT_EQ(lastLoadedStation(above, c.tip), c.first - 1);
        EXPECT_EQ(below[c.first - 1], 0);
        EXPECT_NEAR(below[c.first], c.firstLoad * 3 * c.h, 1e-12);
        EXPECT_NEAR(below[c.tip], 2 * 3 * c.h, 1e-12);
        EXPECT_EQ(below[c.tip + 1], 0);
    }
}

TEST(ProfileRows, LongProfilesShowEverySixthOrFourthRowAndTheLast) {
    const auto english = shownProfileRows(120, 1);
    ASSERT_EQ(english.size(), 21u);
    EXPECT_EQ(english[1], 6u);
    EXPECT_EQ(english[19], 114u); // row 115
    EXPECT_EQ(english[20], 119u); // row 120
    const auto si = shownProfileRows(120, 2);
    ASSERT_EQ(si.size(), 31u);
    EXPECT_EQ(si[29], 116u); // row 117
    EXPECT_EQ(si[30], 119u);
    EXPECT_EQ(shownProfileRows(50, 1).size(), 50u);
    EXPECT_EQ(shownProfileRows(55, 1), (std::vector<size_t>{0, 6, 12, 18, 24, 30, 36, 42, 48, 54}));
    EXPECT_TRUE(shownProfileRows(0, 1).empty());
}

} // namespace
} // namespace korvel::engine
