#include "engine/driver/run.h"

#include "engine/common/error_stop.h"
#include "engine/common/file_replacement.h"
#include "engine/driver/engine_parts.h"
#include "engine/driver/model_options_step.h"
#include "engine/driver/names_file.h"
#include "engine/driver/plot_writer.h"
#include "engine/driver/problem_loop.h"
#include "engine/driver/run_context.h"

#include <array>
#include <cerrno>
#include <iostream>
#include <memory>
#include <system_error>

namespace korvel::engine {
namespace {

// The stop's message, its detail line when it has one, and its empty lines.
void writeStop(RunContext& run, const std::string& message, int blankLinesAfter,
               const std::string& detail = {}) {
    if (run.request.summary) {
        const size_t text = detail.find_first_not_of(' ');
        run.request.summary->errorStop =
            text == std::string::npos ? message : message + ": " + detail.substr(text);
    }
    OutputChannel& report = run.report;
    report.blank(2);
    report.line(message);
    if (!detail.empty()) report.line(detail);
    report.blank(blankLinesAfter);
}

std::string reasonText(const OutputChannel& channel) {
    return upperCase(channel.error());
}

// The checks that must pass before the first problem is read.
void checkChannels(const RunContext& run) {
    const RunRequest& r = run.request;
    if (!run.inputFile.is_open())
        throw ErrorStop("     ERROR STOP -- THE INPUT DATA FILE CANNOT BE OPENED: " +
                        r.input.string() + ": " + upperCase(run.inputError));
    if (!run.plot.isOpen())
        throw ErrorStop("     ERROR STOP -- THE PLOT DATA FILE CANNOT BE CREATED: " +
                        r.plot.string() + ": " + reasonText(run.plot));
    if (!run.notes.isOpen())
        throw ErrorStop("     ERROR STOP -- THE RUN-NOTES FILE CANNOT BE CREATED: " +
                        r.notes.string() + ": " + reasonText(run.notes));
}

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    if (std::filesystem::exists(a, ec) && std::filesystem::exists(b, ec))
        return std::filesystem::equivalent(a, b, ec);
    const auto ca = std::filesystem::weakly_canonical(a, ec);
    const auto cb = std::filesystem::weakly_canonical(b, ec);
    return !ec && ca == cb;
}

// Two of the run's files that are one file: creating the outputs would destroy the input or
// mix two outputs.
bool filesCollide(const RunRequest& r) {
    const std::filesystem::path* files[] = {&r.input, &r.report, &r.plot, &r.notes};
    for (size_t a = 0; a < 4; ++a)
        for (size_t b = a + 1; b < 4; ++b)
            if (sameFile(*files[a], *files[b])) return true;
    return false;
}

// A run that cannot write its report ends at once; the reason goes to the diagnostic stream
// and to the caller's summary.
void endWithoutAnalysis(RunContext& run, const std::string& reason) {
    run.outputs.diagnostics << reason << '\n';
    if (run.request.summary) run.request.summary->notRun = reason;
}

struct NamedOutput {
    OutputChannel* channel;
    const char* name;
};

// The outputs in the order they reach their names: the report last, so that a new report
// always stands beside the plot data and run notes of its own run.
std::array<NamedOutput, 3> outputsInOrder(RunContext& run) {
    return {{{&run.plot, "PLOT DATA FILE"},
             {&run.notes, "RUN-NOTES FILE"},
             {&run.report, "REPORT FILE"}}};
}

[[noreturn]] void abandonFor(const NamedOutput& output) {
    throw RunAbandoned{" THE " + std::string(output.name) + " " + output.channel->path().string() +
                       " CANNOT BE WRITTEN: " + reasonText(*output.channel) +
                       "; THE PREVIOUS OUTPUTS ARE KEPT"};
}

void replaceOutputs(RunContext& run) {
    const auto outputs = outputsInOrder(run);
    for (const NamedOutput& output : outputs)
        if (!output.channel->finish()) abandonFor(output);
    for (const NamedOutput& output : outputs)
        if (!output.channel->replaceFile()) abandonFor(output);
}

void abandonOutputs(RunContext& run, const RunAbandoned& abandoned) {
    for (const NamedOutput& output : outputsInOrder(run))
        output.channel->discard();
    RunSummary* summary = run.request.summary;
    if (abandoned.reason.empty()) {
        if (summary) summary->cancelled = true;
        return;
    }
    run.outputs.diagnostics << abandoned.reason << '\n';
    if (summary) summary->notWritten = abandoned.reason;
}

void runWithContext(RunContext& run) {
    const RunRequest& r = run.request;
    if (filesCollide(r)) {
        endWithoutAnalysis(run, " THE INPUT, REPORT, PLOT AND RUN-NOTES FILES MUST BE FOUR "
                                "DIFFERENT FILES; THE RUN ENDS WITHOUT ANALYSIS");
        return;
    }
    for (const auto* output : {&r.report, &r.plot, &r.notes})
        removeAbandonedTemporaries(*output);
    run.inputFile.open(r.input, std::ios::binary);
    if (!run.inputFile.is_open()) run.inputError = std::generic_category().message(errno);
    if (!run.report.openFile(r.report)) {
        endWithoutAnalysis(run, " THE REPORT FILE " + r.report.string() + " CANNOT BE CREATED: " +
                                    reasonText(run.report) + "; THE RUN ENDS WITHOUT ANALYSIS");
        return;
    }
    run.plot.openFile(r.plot);
    run.notes.openFile(r.notes);

    try {
        try {
            checkChannels(run);
            readModelOptions(run);
            runProblems(run);
        } catch (const WriteFailure& failure) {
            throw RunAbandoned{failure.what() + std::string("; THE PREVIOUS OUTPUTS ARE KEPT")};
        } catch (const ErrorStop& stop) {
            writeInputWarnings(run);
            writeStop(run, stop.what(), stop.blankLinesAfter(), stop.detail());
        } catch (const std::bad_alloc&) {
            writeStop(run, "     ERROR STOP -- NOT ENOUGH MEMORY FOR THIS ANALYSIS", 0);
        } catch (const std::exception& e) {
            writeStop(run, "     ERROR STOP -- INTERNAL ERROR: " + upperCase(e.what()), 0);
        }
        run.report.blank(3);
        run.report.line("     END OF ANALYSIS                             ");
        if (run.continuationKey == 0)
            writePlotTail(run.plot, run.blockCount, run.tailUnits, run.lastRows);
        writeSpringPlotPart(run.plot, run.springBlocks);
        checkRunGoesOn(run);
        replaceOutputs(run);
    } catch (const RunAbandoned& abandoned) {
        abandonOutputs(run, abandoned);
    }
    run.inputFile.close();
}

} // namespace

void checkRunGoesOn(RunContext& run) {
    if (run.request.cancel && run.request.cancel->load()) throw RunAbandoned{};
    for (const NamedOutput& output : outputsInOrder(run))
        if (output.channel->failed()) abandonFor(output);
}

void writeInputWarnings(RunContext& run) {
    for (const LeftoverValues& left : run.leftovers) {
        const std::string line = "     ***** WARNING -- " + left.message;
        for (OutputChannel* channel : {&run.report, &run.notes}) {
            channel->blank();
            channel->line(line);
        }
        if (run.request.summary) run.request.summary->inputWarnings.push_back(left.message);
    }
    run.leftovers.clear();
}

void runAnalysisWith(const RunRequest& request, const EngineParts& parts) noexcept {
    std::ostream& diagnostics = request.diagnostics ? *request.diagnostics : std::cerr;
    try {
        if (request.summary) *request.summary = RunSummary{};
        std::filesystem::path workDir = request.workDir;
        if (workDir.empty()) {
            std::error_code ec;
            workDir = std::filesystem::current_path(ec);
        }
        auto run = std::make_unique<RunContext>(request, parts, diagnostics, workDir);
        runWithContext(*run);
    } catch (...) {
        // Only a failure of the report itself gets here; the host process must go on.
        try {
            const char* const reason = " THE ANALYSIS ENDED WITHOUT A COMPLETE REPORT";
            diagnostics << reason << '\n';
            if (request.summary && request.summary->notRun.empty())
                request.summary->notRun = reason;
        } catch (...) {
        }
    }
}

RunRequest requestBeside(const std::filesystem::path& input, const std::filesystem::path& workDir) {
    RunRequest request;
    request.input = input;
    request.report = std::filesystem::path(input).replace_extension(".kv5o");
    request.plot = std::filesystem::path(input).replace_extension(".kv5p");
    request.notes = std::filesystem::path(input).replace_extension(".kv5r");
    request.workDir = workDir;
    return request;
}

void runAnalysis(const RunRequest& request) noexcept {
    runAnalysisWith(request, EngineParts{});
}

void runFromNamesFile(const std::filesystem::path& folder) noexcept {
    try {
        if (auto request = readNamesFile(folder, std::cerr)) runAnalysis(*request);
    } catch (...) {
        // Nothing may end the host process; names.dat could not be read.
    }
}

} // namespace korvel::engine
