#include "cli/engine_reading.h"

#include "cli/scratch_folder.h"
#include "engine/driver/run.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace korvel::cli {
namespace {

bool sameValue(const engine::InputValue& a, const engine::InputValue& b) {
    if (a.isText || b.isText) return a.isText == b.isText && a.text == b.text;
    const double scale = std::max(std::fabs(a.number), std::fabs(b.number));
    return std::fabs(a.number - b.number) <= 1e-6 * scale;
}

std::string where(const engine::InputValue& v) {
    return v.item + (v.record.empty() ? "" : " of " + v.record);
}

std::string shown(const engine::InputValue& v) {
    return v.isText ? "\"" + v.text + "\"" : v.text;
}

} // namespace

EngineReading engineReading(const std::filesystem::path& dataFile) {
    EngineReading reading;
    ScratchFolder scratch;
    if (!scratch.ok()) {
        reading.stop = "cannot create a temporary working folder: " + scratch.error();
        return reading;
    }
    std::ostringstream diagnostics;
    engine::RunSummary summary;
    engine::RunRequest request;
    request.input = dataFile;
    request.report = scratch.path() / "check.kv5o";
    request.plot = scratch.path() / "check.kv5p";
    request.notes = scratch.path() / "check.kv5r";
    request.workDir = scratch.path();
    request.diagnostics = &diagnostics;
    request.summary = &summary;
    request.inputValues = &reading.values;
    engine::runAnalysis(request);
    reading.warnings = summary.inputWarnings;
    reading.stop = !summary.errorStop.empty() ? summary.errorStop : summary.notRun;
    return reading;
}

std::string firstDifference(const EngineReading& original, const EngineReading& converted) {
    const auto& a = original.values;
    const auto& b = converted.values;
    const size_t common = std::min(a.size(), b.size());
    for (size_t k = 0; k < common; ++k) {
        if (where(a[k]) != where(b[k]) || !sameValue(a[k], b[k]))
            return "the engine reads " + where(a[k]) + " as " + shown(a[k]) + " on line " +
                   std::to_string(a[k].line) + " of the original, but " + where(b[k]) + " as " +
                   shown(b[k]) + " on line " + std::to_string(b[k].line) + " of the result";
    }
    if (a.size() > common)
        return "the engine reads " + where(a[common]) + " on line " +
               std::to_string(a[common].line) + " of the original, but the result ends before it";
    if (b.size() > common)
        return "the engine reads " + where(b[common]) + " on line " +
               std::to_string(b[common].line) + " of the result, but " +
               (original.stop.empty() ? std::string("the original ends before it")
                                      : "stops reading the original there: " + original.stop);
    return {};
}

} // namespace korvel::cli
