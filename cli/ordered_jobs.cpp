#include "cli/ordered_jobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

namespace korvel::cli {
namespace {

// The indices of each lane, lanes in the order of their first index.
std::vector<std::vector<size_t>> groupLanes(const std::vector<size_t>& laneOf) {
    std::vector<std::vector<size_t>> lanes;
    std::map<size_t, size_t> position;
    for (size_t i = 0; i < laneOf.size(); ++i) {
        const auto [it, added] = position.emplace(laneOf[i], lanes.size());
        if (added) lanes.emplace_back();
        lanes[it->second].push_back(i);
    }
    return lanes;
}

} // namespace

void runOrdered(const std::vector<size_t>& laneOf, unsigned jobs,
                const std::function<void(size_t)>& work,
                const std::function<void(size_t)>& deliver) {
    const size_t count = laneOf.size();
    const auto lanes = groupLanes(laneOf);
    if (jobs <= 1 || lanes.size() <= 1) {
        for (size_t i = 0; i < count; ++i) {
            work(i);
            deliver(i);
        }
        return;
    }

    std::atomic<size_t> nextLane{0};
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<char> done(count, 0);
    auto worker = [&] {
        for (size_t lane; (lane = nextLane.fetch_add(1)) < lanes.size();) {
            for (size_t i : lanes[lane]) {
                work(i);
                std::lock_guard lock(mutex);
                done[i] = 1;
                finished.notify_all();
            }
        }
    };

    std::vector<std::thread> threads;
    const size_t wanted = std::min<size_t>(jobs, lanes.size());
    for (size_t t = 0; t < wanted; ++t) {
        try {
            threads.emplace_back(worker);
        } catch (const std::system_error&) {
            break; // fewer threads than asked: the ones running take every lane
        }
    }
    if (threads.empty()) worker();

    auto joinAll = [&] {
        for (auto& t : threads)
            t.join();
    };
    try {
        for (size_t i = 0; i < count; ++i) {
            {
                std::unique_lock lock(mutex);
                finished.wait(lock, [&] { return done[i] != 0; });
            }
            deliver(i);
        }
    } catch (...) {
        joinAll(); // a thread still running must not outlive what it works on
        throw;
    }
    joinAll();
}

} // namespace korvel::cli
