// `korvel convert` on a data file one of whose lines holds very many values: the reading must
// take time in proportion to the length of the file, not to its square.
#include "cli/commands.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#ifdef KORVEL_WITH_APP

namespace {

namespace fs = std::filesystem;

// A small cantilever whose last line, the end of the data set, carries `extra` values after
// its key: the reading rule skips them, so the file converts (with the engine's warning).
std::string modelWithLongLine(long long extra) {
    std::ostringstream text;
    text << "Long line\r\n1 0\t1\t0\t0\t1 1 1 0 0\r\n40 12\t100\t1E-5\t120\t12\r\n"
            "0\t40\t1\t2.9E11\r\n1\r\n1\t0\t0\t1000\t0\t0\r\n0\r\n"
            "20\t3\t1\t1\r\n-1\t-100\r\n0\t0\r\n1\t100\r\n0";
    for (long long k = 0; k < extra; ++k)
        text << ' ' << (k % 10);
    text << "\r\n";
    return text.str();
}

void convertLongLine(benchmark::State& state) {
    std::random_device random;
    const fs::path folder =
        fs::temp_directory_path() / ("korvel-bench-" + std::to_string(random()));
    fs::create_directories(folder);
    const std::string oldFile = (folder / "long.kv5d").string();
    const std::string newFile = (folder / "new.kv5d").string();
    std::ofstream(oldFile, std::ios::binary) << modelWithLongLine(state.range(0));
    std::ostringstream out, err;
    for (auto _ : state) {
        out.str({});
        err.str({});
        if (korvel::cli::dispatch({"convert", oldFile, newFile}, out, err) != 0) {
            state.SkipWithError(err.str().c_str());
            break;
        }
    }
    state.SetComplexityN(state.range(0));
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
BENCHMARK(convertLongLine)
    ->RangeMultiplier(4)
    ->Range(6250, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

#endif
