#include "engine/driver/problem_loop.h"

#include "engine/common/error_stop.h"

#include "engine/driver/curve_step.h"
#include "engine/driver/earth_pressure_step.h"
#include "engine/driver/input_echo.h"
#include "engine/driver/plot_writer.h"
#include "engine/driver/problem_summary.h"
#include "engine/driver/report_header.h"
#include "engine/driver/run_context.h"
#include "engine/driver/spring_step.h"
#include "engine/driver/stiffness_sections.h"
#include "engine/driver/wall_records.h"

#include <memory>
#include <optional>

namespace korvel::engine {
namespace {

std::tm clockNow(const RunRequest& request) {
    if (request.clock) return *request.clock;
    std::tm local{};
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &local);
    return local;
}

void writeHeadingAgain(RunContext& run, const Problem& p) {
    writeProblemHeading(run.report, run.stages, run.problemCount, p.title, run.mainTitle);
}

void writeMonitorHeading(OutputChannel& notes) {
    notes.blank(3);
    notes.line("     ITERATION MONITOR DATA");
    notes.line("     ----------------------");
}

// A scratch file that cannot be read back holds what the engine made of the site records and
// soil layers: the stop names those lines of the input data file, then the scratch file's own
// complaint.
template <typename Step> auto fromSiteRecords(RunContext& run, const char* product, Step step) {
    try {
        return step();
    } catch (const ScratchDataError& e) {
        const std::string what = e.what();
        throw ErrorStop("     ERROR STOP -- INPUT DATA FILE LINES " + std::to_string(run.siteLine) +
                            " TO " + std::to_string(run.input.line()) +
                            " (SITE RECORDS AND SOIL LAYERS) GIVE " + product +
                            " THAT CANNOT BE USED",
                        0, "     " + what.substr(what.find("SCRATCH FILE")));
    }
}

// One analysis problem; false when its continuation key ends the run.
bool runOneProblem(RunContext& run) {
    auto problem = std::make_unique<Problem>();
    Problem& p = *problem;
    p.options = run.options;
    p.title = run.input.readLine(70, "TITLE LINE OF THE NEXT PROBLEM");
    if (++run.problemCount == 1) run.mainTitle = p.title;
    run.continuationKey = 0;
    run.tailUnits = 1;
    p.KASE.fill(1);

    p.header = readProblemHeader(run);
    run.tailUnits = p.header.unitsCode;
    run.stages = p.header.stages;

    if (run.problemCount > 1) run.report.blank(2);
    writeBannerAndFiles(run.report, run.request.version,
                        {run.request.input, run.request.report, run.request.plot},
                        clockNow(run.request));
    writeHeadingAgain(run, p);
    run.labels = unitLabels(p.header.unitsCode);
    writeControlParameters(run.report, p.header);

    readControlRecord(run, p);
    // After the control record, which the control-parameters box lists.
    writeModelOptions(run.report, run.labels, p.options);
    readSpecifiedPoints(run, p);
    readStationTables(run, p);
    readPyFactors(run, p);
    std::optional<SpringSupport> springSupport;
    // The overburden at the excavation level the curves were generated with; the embedment
    // check regenerates soldier-pile curves with it (springs are for continuous walls only).
    double sigmaExc = 0;
    if (p.options.soilModel == SoilModel::EarthPressureSprings) {
        springSupport = runSpringStep(run, p);
    } else {
        sigmaExc = fromSiteRecords(run, "AN EARTH-PRESSURE PROFILE",
                                   [&] { return runEarthPressureStep(run, p); });
        fromSiteRecords(run, "P-Y CURVES", [&] { runCurveStep(run, p, sigmaExc); });
    }
    readStiffnessSections(run, p);
    run.input.endGroup();
    writeInputWarnings(run);
    checkRunGoesOn(run);

    writeHeadingAgain(run, p);
    writeMonitorHeading(run.notes);
    SolveOutcome outcome = run.parts.solve(p, run.wall, run.outputs);
    if (p.header.tiebacks > 0) run.parts.writeTiebacks(p, run.wall, run.report);
    if (springSupport) finishSpringProblem(run, p, *springSupport);
    LimitEquilibriumSummary embedment = run.parts.checkEmbedment(p, sigmaExc, run.outputs);
    RunSummary* summary = run.request.summary;
    if (summary) {
        summary->problems.push_back(
            summarizeProblem(p, outcome, run.wall, run.problemCount, run.mainTitle));
        summary->problems.back().earthPressureSprings = springSupport.has_value();
        summary->problems.back().limitEquilibrium = std::move(embedment);
    }
    run.lastRows = std::move(outcome.rows);

    run.input.beginGroup();
    int key = run.input.readInt("CONTINUATION KEY");
    run.input.endGroup();
    writeInputWarnings(run);
    if (key == run.stages) key = 0;
    run.continuationKey = key;
    if (summary && key == 9 && summary->problems.back().kind == ProblemKind::Single)
        summary->problems.back().kind = ProblemKind::ShortTerm;
    if (key == 0) return false;
    run.blockCount = key == 9 ? 2 : run.stages;
    writePlotTail(run.plot, run.blockCount, run.tailUnits, run.lastRows);
    return true;
}

} // namespace

void runProblems(RunContext& run) {
    while (runOneProblem(run))
        checkRunGoesOn(run);
}

} // namespace korvel::engine
