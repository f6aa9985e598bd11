#include "engine/common/error_stop.h"
#include "engine/driver/range_distribution.h"

#include <gtest/gtest.h>

namespace korvel::engine {
namespace {

TEST(RangeDistribution, ConstantRecordsHalveTheirEndsAndAddWhereTheyMeet) {
    StationTable<double> ei;
    RangeDistributor table({&ei, nullptr, nullptr});
    EXPECT_EQ(table.enter(0, 40, 1, {1e9, 0, 0}), 1);
    EXPECT_EQ(ei[0], 5e8);
    EXPECT_EQ(ei[1], 1e9);
    EXPECT_EQ(ei[39], 1e9);
    EXPECT_EQ(ei[40], 5e8);
    EXPECT_EQ(ei[41], 0);
    table.enter(40, 60, 1, {1e9, 0, 0});
    EXPECT_EQ(ei[40], 1e9);
    EXPECT_EQ(ei[60], 5e8);
}

TEST(RangeDistribution, InterpolatedRangeRunsFromTheOpeningFromToTheClosingTo) {
    StationTable<double> ei;
    RangeDistributor table({&ei, nullptr, nullptr});
    EXPECT_EQ(table.enter(0, 10, 2, {100, 0, 0}), 2);
    EXPECT_TRUE(table.rangeOpen());
    EXPECT_EQ(ei[5], 0); // nothing distributed yet
    EXPECT_EQ(table.enter(10, 20, 1, {200, 0, 0}), 3);
    EXPECT_FALSE(table.rangeOpen());
    EXPECT_DOUBLE_EQ(ei[0], 50);
    EXPECT_DOUBLE_EQ(ei[1], 105);
    EXPECT_DOUBLE_EQ(ei[10], 150); // the first record's TO plays no part
    EXPECT_DOUBLE_EQ(ei[19], 195);
    EXPECT_DOUBLE_EQ(ei[20], 100);
}

TEST(RangeDistribution, ChainedRangesContinueFromTheClosingStation) {
    StationTable<double> q;
    StationTable<double> t;
    RangeDistributor table({&q, &t, nullptr});
    table.enter(0, 99, 2, {0, 10, 0});                // KODE 2
    EXPECT_EQ(table.enter(-3, 4, 2, {40, 10, 0}), 4); // KODE 4: FROM ignored
    EXPECT_EQ(table.enter(7, 8, 1, {40, 10, 0}), 3);  // closes 4..8
    EXPECT_DOUBLE_EQ(q[0], 0);
    EXPECT_DOUBLE_EQ(q[2], 20);
    EXPECT_DOUBLE_EQ(q[4], 40); // two halves meet
    EXPECT_DOUBLE_EQ(q[6], 40);
    EXPECT_DOUBLE_EQ(q[8], 20);
    EXPECT_DOUBLE_EQ(t[4], 10);
    EXPECT_DOUBLE_EQ(t[8], 5);
}

TEST(RangeDistribution, SingleStationRecordAddsItsFullValue) {
    StationTable<double> q;
    RangeDistributor table({&q, nullptr, nullptr});
    table.enter(12, 12, 1, {1000, 0, 0});
    table.enter(12, 12, 1, {500, 0, 0});
    EXPECT_EQ(q[12], 1500);
    EXPECT_EQ(q[11], 0);
    EXPECT_EQ(q[13], 0);
}

TEST(RangeDistribution, RangeEndingBeforeItsStartStopsTheRun) {
    StationTable<double> ei;
    RangeDistributor standalone({&ei, nullptr, nullptr});
    EXPECT_THROW(standalone.enter(10, 9, 1, {1, 0, 0}), ErrorStop);
    RangeDistributor interpolated({&ei, nullptr, nullptr});
    interpolated.enter(10, 99, 2, {1, 0, 0});
    try {
        interpolated.enter(0, 5, 1, {1, 0, 0});
        FAIL() << "no error stop";
    } catch (const ErrorStop& stop) {
        EXPECT_STREQ(stop.what(), "     ERROR STOP -- STATIONS NOT IN ORDER");
    }
}

} // namespace
} // namespace korvel::engine
