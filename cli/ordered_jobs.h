#pragma once

#include <cstddef>
#include <functional>

namespace korvel::cli {

// Runs work(i) for every index i below `count` on up to `jobs` threads and calls deliver(i) on
// the calling thread in index order, each as soon as work(0..i) have finished. With one job
// everything runs on the calling thread. `work` must not throw.
void runOrdered(size_t count, unsigned jobs, const std::function<void(size_t)>& work,
                const std::function<void(size_t)>& deliver);

} // namespace korvel::cli
