// Whole engine runs, files included: every bundled example, and the largest model the engine
// takes (five stages, ten layers, 407 increments) at growing numbers of increments, with five
// curves per layer and with curves at every station.
#include "bench/maximal_model.h"
#include "engine/driver/run.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A model in a folder of its own, analysed there as the program does it.
class RunFolder {
  public:
    explicit RunFolder(const std::string& model, const std::vector<std::string>& options = {}) {
        std::random_device random;
        folder_ = fs::temp_directory_path() / ("korvel-bench-" + std::to_string(random()));
        fs::create_directories(folder_);
        std::ofstream(folder_ / "model.kv5d", std::ios::binary) << model;
        request_ = korvel::engine::requestBeside(folder_ / "model.kv5d", folder_);
        request_.diagnostics = &diagnostics_;
        request_.clock = std::tm{};
        request_.optionOverrides = options;
    }
    ~RunFolder() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    void run() {
        diagnostics_.str("");
        korvel::engine::runAnalysis(request_);
    }
    // Why the last run is no fair measure (an error stop or a warning), or empty.
    std::string fault() const {
        std::istringstream report(readText(request_.report));
        for (std::string line; std::getline(report, line);)
            if (line.rfind("     ERROR", 0) == 0 || line.rfind("     TOO MUCH", 0) == 0 ||
                line.rfind("     *****", 0) == 0)
                return line;
        return {};
    }

  private:
    fs::path folder_;
    std::ostringstream diagnostics_;
    korvel::engine::RunRequest request_;
};

void runModel(benchmark::State& state, const std::string& model,
              const std::vector<std::string>& options = {}) {
    RunFolder folder(model, options);
    folder.run();
    if (const std::string fault = folder.fault(); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    for (auto _ : state)
        folder.run();
}

void BM_MaximalModel(benchmark::State& state) {
    const auto increments = static_cast<int>(state.range(0));
    runModel(state, korvel::bench::maximalModel(increments));
    state.SetComplexityN(increments);
}
BENCHMARK(BM_MaximalModel)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(407)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The same with a curve at every station (curves=stations), to compare with the above.
void BM_MaximalModelStations(benchmark::State& state) {
    const auto increments = static_cast<int>(state.range(0));
    runModel(state, korvel::bench::maximalModel(increments), {"curves=stations"});
    state.SetComplexityN(increments);
}
BENCHMARK(BM_MaximalModelStations)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(407)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// One benchmark per examples/*.kv5d, registered before the benchmark main runs.
const bool examplesRegistered = [] {
    const fs::path folder = fs::path(KORVEL_SOURCE_DIR) / "examples";
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".kv5d") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string model = readText(file);
        benchmark::RegisterBenchmark(("BM_Example/" + file.stem().string()).c_str(),
                                     [model](benchmark::State& state) { runModel(state, model); })
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
