#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace korvel::cli {

// Runs work(i) for every index i of `laneOf` on up to `jobs` threads and calls deliver(i) on
// the calling thread in index order, each as soon as work(0..i) have finished. Indices with the
// same lane run one after the other in index order on one thread (runs that write the same
// files). With one job everything runs on the calling thread. `work` must not throw.
void runOrdered(const std::vector<size_t>& laneOf, unsigned jobs,
                const std::function<void(size_t)>& work,
                const std::function<void(size_t)>& deliver);

} // namespace korvel::cli
