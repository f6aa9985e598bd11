// A whole engine run as the program makes it: load the module Korvel2015_DLL.so, call IKORVEL
// on names.dat in a fresh working folder, unload the module. Beside it the floor that no run
// can go below: creating, writing and renaming the same three outputs, each whole beside its
// name. The ratio of the two shows what a small run pays beyond its own files.
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder holding the model, whose outputs each run replaces beside it (as when the engineer
// runs a model again), and a fresh working folder per run for names.dat and the scratch files
// (as the program makes one for each analysis).
class ModuleRunFolder {
  public:
    explicit ModuleRunFolder(const fs::path& model) : previous_(fs::current_path()) {
        std::random_device random;
        folder_ = fs::temp_directory_path() / ("korvel-bench-module-" + std::to_string(random()));
        fs::create_directories(folder_);
        fs::copy_file(model, folder_ / "model.kv5d");
    }
    ~ModuleRunFolder() {
        std::error_code ignored;
        fs::current_path(previous_, ignored);
        fs::remove_all(folder_, ignored);
    }
    ModuleRunFolder(const ModuleRunFolder&) = delete;
    ModuleRunFolder& operator=(const ModuleRunFolder&) = delete;

    // Makes the working folder of the next run with its names.dat, and enters it.
    void enterWorkingFolder() {
        work_ = folder_ / ("work-" + std::to_string(++runs_));
        fs::create_directory(work_);
        std::ofstream(work_ / "names.dat", std::ios::binary)
            << "2015.5.20\r\nKORVEL 2015\r\nMarnex, KORVEL\r\n1\r\n"
            << (folder_ / "model.kv5d").string() << "\r\n"
            << output(".kv5o").string() << "\r\n"
            << output(".kv5p").string() << "\r\n"
            << output(".kv5r").string() << "\r\n";
        fs::current_path(work_);
    }
    // Leaves the working folder and removes it, as the program does after the run.
    void leaveWorkingFolder() {
        fs::current_path(folder_);
        fs::remove_all(work_);
    }

    const fs::path& folder() const { return folder_; }
    fs::path output(const char* extension) const {
        return folder_ / ("model" + std::string(extension));
    }

  private:
    fs::path previous_;
    fs::path folder_;
    fs::path work_;
    int runs_ = 0;
};

// The module built beside this program, or the one KORVEL_BENCH_MODULE names: another build of
// the engine (an older version, say) timed on the same run.
const char* modulePath() {
    static const char* const path = [] {
        const char* other = std::getenv("KORVEL_BENCH_MODULE");
        return other && *other ? other : KORVEL_MODULE_PATH;
    }();
    return path;
}

// One run through the module; the reason it failed, or empty.
std::string runThroughModule() {
    void* module = ::dlopen(modulePath(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return ::dlerror();
    using Entry = int32_t (*)(int32_t);
    const auto entry = reinterpret_cast<Entry>(::dlsym(module, "_IKORVEL"));
    const int32_t result = entry ? entry(20) : 1;
    ::dlclose(module);
    return result == 0 ? std::string() : "IKORVEL refused the run";
}

// A first run, so that every measured run replaces existing outputs; the reason it failed.
std::string firstRun(ModuleRunFolder& folder) {
    folder.enterWorkingFolder();
    std::string fault = runThroughModule();
    folder.leaveWorkingFolder();
    if (fault.empty() &&
        readText(folder.output(".kv5o")).find("END OF ANALYSIS") == std::string::npos)
        fault = "the run wrote no complete report";
    return fault;
}

const fs::path kSoftClayPile =
    fs::path(KORVEL_SOURCE_DIR) / "examples" / "verification" / "py-soft-clay.kv5d";

// Load, read, generate, solve, write, unload: a one-layer soft-clay pile. Making and removing
// the working folder is the program's part and is not timed. Its label names the module timed.
void BM_ModuleRun(benchmark::State& state) {
    ModuleRunFolder folder(kSoftClayPile);
    if (const std::string fault = firstRun(folder); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    state.SetLabel(modulePath());
    for (auto _ : state) {
        state.PauseTiming();
        folder.enterWorkingFolder();
        state.ResumeTiming();
        runThroughModule();
        state.PauseTiming();
        folder.leaveWorkingFolder();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ModuleRun)->Unit(benchmark::kMicrosecond);

// Writes `text` whole under `target`: a new file beside it, written, closed and renamed over
// it. False on any failure.
bool replaceWhole(const fs::path& target, const fs::path& temporary, const std::string& text) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && written && ::rename(temporary.c_str(), target.c_str()) == 0;
}

// The floor of the same run: its three outputs, as it wrote them, replaced whole.
void BM_ModuleRunFileFloor(benchmark::State& state) {
    ModuleRunFolder folder(kSoftClayPile);
    if (const std::string fault = firstRun(folder); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    struct Output {
        fs::path target;
        fs::path temporary;
        std::string text;
    };
    std::vector<Output> outputs;
    for (const char* extension : {".kv5p", ".kv5r", ".kv5o"}) {
        const fs::path target = folder.output(extension);
        outputs.push_back({target, folder.folder() / ("." + target.filename().string() + ".tmp"),
                           readText(target)});
    }
    for (auto _ : state)
        for (const Output& o : outputs)
            if (!replaceWhole(o.target, o.temporary, o.text)) {
                state.SkipWithError(std::strerror(errno));
                return;
            }
}
BENCHMARK(BM_ModuleRunFileFloor)->Unit(benchmark::kMicrosecond);

} // namespace
