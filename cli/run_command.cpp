#include "cli/run_command.h"

#include "cli/commands.h"
#include "cli/file_run.h"
#include "cli/json_summary.h"
#include "cli/ordered_jobs.h"
#include "cli/run_options.h"
#include "cli/run_summary.h"

#include <filesystem>
#include <optional>
#include <thread>

namespace korvel::cli {
namespace {

namespace fs = std::filesystem;

unsigned defaultJobs() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : cores;
}

} // namespace

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ParsedRunOptions parsed = parseRunOptions(args);
    if (!parsed.error.empty()) {
        err << "korvel run: " << parsed.error << "\n\n" << runHelp();
        return kExitUsage;
    }
    const RunOptions& o = parsed.options;
    if (o.help) {
        out << runHelp();
        return kExitOk;
    }

    std::optional<JsonSummaryWriter> json;
    if (o.mode == OutputMode::Json) {
        json.emplace(out);
        json->begin(version());
    }
    int status = kExitOk;
    std::vector<FileRun> runs(o.files.size());
    runOrdered(
        outputLanes(o.files), o.jobs == 0 ? defaultJobs() : o.jobs,
        [&](size_t i) { runs[i] = analyseFile(o.files[i], version()); },
        [&](size_t i) {
            const FileRun& run = runs[i];
            if (run.status != FileStatus::Completed) status = kExitFailed;
            if (o.mode == OutputMode::Text) {
                writeTextSummary(out, run);
                out.flush();
            } else if (json) {
                json->file(run);
            }
            if (o.mode != OutputMode::Quiet) writeFailureLine(err, run);
            runs[i] = FileRun{}; // a long list need not hold every summary at once
        });
    if (json) json->end(status);
    return status;
}

} // namespace korvel::cli
