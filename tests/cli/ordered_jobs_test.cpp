#include "cli/file_run.h"
#include "cli/ordered_jobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace korvel::cli {
namespace {

namespace fs = std::filesystem;

// Every item runs once and deliveries come in index order, each after its own work.
TEST(OrderedJobs, DeliversEveryItemOnceInOrder) {
    for (unsigned jobs : {1u, 3u, 8u}) {
        SCOPED_TRACE("jobs " + std::to_string(jobs));
        const size_t count = 40;
        std::vector<std::atomic<int>> runs(count);
        std::vector<size_t> delivered;

        runOrdered(
            count, jobs,
            [&](size_t i) {
                for (size_t k = 0; k < (count - i) * 20; ++k)
                    std::this_thread::yield(); // early items finish last
                runs[i].fetch_add(1);
            },
            [&](size_t i) {
                EXPECT_EQ(runs[i].load(), 1) << i;
                delivered.push_back(i);
            });

        ASSERT_EQ(delivered.size(), count);
        for (size_t i = 0; i < count; ++i) {
            EXPECT_EQ(delivered[i], i);
            EXPECT_EQ(runs[i].load(), 1);
        }
    }
}

// A file whose outputs land on the names of an earlier file's is refused, naming both.
TEST(OutputCollisions, TheLaterFileOfTheSameOutputNamesIsRefused) {
    const std::vector<std::string> files{"a.kv5d", "./a.kv5d", "a",         "missing/../a.kv5d",
                                         "a.txt",  "b.kv5d",   "sub/a.kv5d"};
    const auto problems = outputCollisions(files);
    ASSERT_EQ(problems.size(), files.size());
    for (size_t k : {0u, 5u, 6u})
        EXPECT_EQ(problems[k], "") << files[k];
    for (size_t k : {1u, 2u, 3u, 4u}) {
        EXPECT_NE(problems[k].find("would replace those of a.kv5d"), std::string::npos)
            << problems[k];
        EXPECT_NE(problems[k].find(fs::path(files[k]).replace_extension(".kv5o").string()),
                  std::string::npos)
            << problems[k];
    }
}

} // namespace
} // namespace korvel::cli
