/*
 * Runs the engine once on a copy of a model in a scratch folder and collects what it wrote into a
 * ModelRun: the report text, the parsed plot blocks, the generated pressure profile, and
 * per-problem flags and limit-equilibrium checks from the run summary. runModel fills every field
 * before it returns. After that, block and reportTable only read the stored text and blocks, so a
 * ModelRun no longer needs the folder. A report table is found by a line prefix and is read as the
 * run of all-numeric lines that follows it.
 */
#include "tests/verification/model_run.h"

#include "engine/common/run_summary.h"
#include "engine/driver/run.h"
#include "tests/support/temp_dir.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace korvel::verification {
namespace {

// The numbers of a line when it holds only numbers (and at least one).
bool numbersOf(const std::string& line, std::vector<double>& values) {
    // A line counts only if every whitespace-separated word parses whole as a double; "1.5," fails
    // on ptr != end, and a blank line fails because nothing was pushed.
    values.clear();
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        double v = 0;
        const char* end = word.data() + word.size();
        const auto [ptr, ec] = std::from_chars(word.data(), end, v);
        if (ec != std::errc() || ptr != end) return false;
        values.push_back(v);
    }
    return !values.empty();
}

std::vector<ProfileRow> readProfile(const std::filesystem::path& file) {
    std::vector<ProfileRow> rows;
    if (!std::filesystem::exists(file)) return rows;
    std::istringstream in(test::readFile(file));
    // A missing or unreadable count leaves count at 0, which gives an empty profile; rows after
    // the first count are never read.
    int count = 0;
    in >> count;
    for (int k = 0; k < count; ++k) {
        ProfileRow r;
        if (!(in >> r.depth >> r.total >> r.soil >> r.surcharge))
            throw std::runtime_error("the generated profile ends early: " + file.string());
        rows.push_back(r);
    }
    return rows;
}

} // namespace

const PlotBlock& ModelRun::block(size_t problem) const& {
    if (problem >= blocks.size())
        throw std::runtime_error(name + ": the plot data file has no block " +
                                 std::to_string(problem + 1));
    return blocks[problem];
}

// Called on a temporary (as in suite.run(file).block()), this returns a copy rather than a
// reference into the run that is about to die.
PlotBlock ModelRun::block(size_t problem) && {
    return static_cast<const ModelRun&>(*this).block(problem);
}

std::vector<std::vector<double>> ModelRun::reportTable(const std::string& marker,
                                                       size_t occurrence) const {
    const auto lines = test::splitLines(report);
    size_t seen = 0;
    size_t at = 0;
    for (; at < lines.size(); ++at)
        if (lines[at].rfind(marker, 0) == 0 && seen++ == occurrence) break;
    if (at == lines.size())
        throw std::runtime_error(name + ": the report has no line \"" + marker + "\"");
    std::vector<std::vector<double>> rows;
    std::vector<double> values;
    for (++at; at < lines.size(); ++at) {
        // Non-numeric lines before the first numeric one, such as column headings, are skipped;
        // the first non-numeric line after them ends the table, and if no numeric line follows,
        // the result is empty.
        if (numbersOf(lines[at], values))
            rows.push_back(values);
        else if (!rows.empty())
            break;
    }
    return rows;
}

ModelRun runModel(const std::filesystem::path& model) {
    const test::TempDir dir;
    const auto input = dir.path() / "model.kv5d";
    std::filesystem::copy_file(model, input);
    engine::RunRequest request = engine::requestBeside(input, dir.path());
    std::ostringstream diagnostics;
    request.diagnostics = &diagnostics;
    // The fixed clock gives every run the same time.
    std::tm clock{};
    clock.tm_year = 118;
    clock.tm_mon = 2;
    clock.tm_mday = 5;
    request.clock = clock;
    engine::RunSummary summary;
    request.summary = &summary;
    engine::runAnalysis(request);

    ModelRun run;
    run.name = model.filename().string();
    run.report = test::readFile(request.report);
    run.blocks = test::readPlotBlocks(test::readFile(request.plot));
    run.profile = readProfile(dir.path() / "BMWALL.001");
    // converged starts true, so a run whose summary lists no problems counts as converged.
    run.errorStop = !summary.errorStop.empty() || !summary.notRun.empty();
    for (const auto& problem : summary.problems) {
        run.converged = run.converged && problem.converged();
        run.checks.push_back(problem.limitEquilibrium);
    }
    return run;
}

} // namespace korvel::verification
