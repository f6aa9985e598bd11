#include "cli/file_run.h"
#include "cli/ordered_jobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace korvel::cli {
namespace {

// Every item runs once, deliveries come in index order after their own work, and the items
// of one lane never overlap.
TEST(OrderedJobs, DeliversInOrderAndSerialisesEachLane) {
    for (unsigned jobs : {1u, 3u, 8u}) {
        SCOPED_TRACE("jobs " + std::to_string(jobs));
        const size_t count = 40;
        std::vector<size_t> laneOf(count);
        for (size_t i = 0; i < count; ++i)
            laneOf[i] = i % 5 == 0 ? 99 : i; // every fifth item shares one lane
        std::vector<std::atomic<int>> runs(count);
        std::atomic<int> inSharedLane{0};
        std::atomic<bool> overlapped{false};
        std::vector<size_t> delivered;

        runOrdered(
            laneOf, jobs,
            [&](size_t i) {
                if (laneOf[i] == 99 && inSharedLane.fetch_add(1) != 0) overlapped = true;
                for (int k = 0; k < 200; ++k)
                    std::this_thread::yield();
                if (laneOf[i] == 99) inSharedLane.fetch_sub(1);
                runs[i].fetch_add(1);
            },
            [&](size_t i) {
                EXPECT_EQ(runs[i].load(), 1) << i;
                delivered.push_back(i);
            });

        EXPECT_FALSE(overlapped.load());
        ASSERT_EQ(delivered.size(), count);
        for (size_t i = 0; i < count; ++i) {
            EXPECT_EQ(delivered[i], i);
            EXPECT_EQ(runs[i].load(), 1);
        }
    }
}

// Two runs that write the same output files must share a lane.
TEST(OutputLanes, SameOutputNamesShareALane) {
    const auto lanes = outputLanes({"a.kv5d", "./a.kv5d", "a", "missing/../a.kv5d", "a.txt",
                                    "b.kv5d", "sub/a.kv5d", "a.kv5d"});
    const std::vector<size_t> expected{0, 0, 0, 0, 0, 1, 2, 0};
    EXPECT_EQ(lanes, expected);
}

} // namespace
} // namespace korvel::cli
