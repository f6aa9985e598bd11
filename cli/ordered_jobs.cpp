/*
 * Runs indexed work on several threads and hands the results back strictly in index order on the
 * calling thread. Workers take indices from a shared atomic counter and mark each finished index
 * in a done table under the mutex, then wake the caller. The caller waits for index 0, then 1, and
 * so on, delivering each as soon as it is done.
 */
#include "cli/ordered_jobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace korvel::cli {

void runOrdered(size_t count, unsigned jobs, const std::function<void(size_t)>& work,
                const std::function<void(size_t)>& deliver) {
    // With one job or at most one item no thread is started, and work and deliver alternate for
    // each index.
    if (jobs <= 1 || count <= 1) {
        for (size_t i = 0; i < count; ++i) {
            work(i);
            deliver(i);
        }
        return;
    }

    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<char> done(count, 0);
    auto worker = [&] {
        // fetch_add gives each index to exactly one worker; a worker stops once the counter passes
        // `count`.
        for (size_t i; (i = next.fetch_add(1)) < count;) {
            work(i);
            std::lock_guard lock(mutex);
            done[i] = 1;
            finished.notify_all();
        }
    };

    std::vector<std::thread> threads;
    const size_t wanted = std::min<size_t>(jobs, count);
    for (size_t t = 0; t < wanted; ++t) {
        try {
            threads.emplace_back(worker);
        } catch (const std::system_error&) {
            break; // fewer threads than asked: the ones running take every item
        }
    }
    // If no thread could be started, the calling thread does all the work itself, and deliveries
    // begin only after every item has been worked.
    if (threads.empty()) worker();

    auto joinAll = [&] {
        for (auto& t : threads)
            t.join();
    };
    try {
        for (size_t i = 0; i < count; ++i) {
            {
                std::unique_lock lock(mutex);
                // The predicate covers items that finished before this wait and guards against
                // spurious wakeups.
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
