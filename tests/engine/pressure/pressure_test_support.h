#pragma once

#include "engine/common/channel.h"
#include "engine/common/error_stop.h"
#include "engine/common/problem.h"
#include "engine/common/run_outputs.h"
#include "engine/pressure/earth_pressure.h"
#include "engine/pressure/earth_pressure_analysis.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace korvel::engine::testing {

// A soil layer with the values the earth-pressure part reads from its top line.
inline SoilLayer soilLayer(int code, double bottom, double unitWeight, double cohesion, double phi,
                           double kOptional = 0) {
    SoilLayer layer;
    layer.code = code;
    layer.bottom = bottom;
    layer.top = {unitWeight, cohesion, phi, 0.0, 0.0, kOptional};
    layer.base = layer.top;
    return layer;
}

inline SoilLayer sand(double bottom, double unitWeight = 0.07, double phi = 30) {
    return soilLayer(4, bottom, unitWeight, 0, phi);
}

inline SoilLayer clay(double bottom, double unitWeight, double cohesion, double kOptional = 0) {
    return soilLayer(1, bottom, unitWeight, cohesion, 0, kOptional);
}

// English units, H = 120 in, wall tip at 240 in (24 increments of 10 in), dry sand with
// phi = 30 degrees and 0.07 lb/in^3 down to 300 in; triangular generated pressure.
inline Problem dryCantilever() {
    Problem p;
    p.header.unitsCode = 1;
    p.header.earthPressureCode = 2;
    p.control.increments = 24;
    p.control.h = 10;
    p.control.freeHeight = 120;
    p.control.widthForPressure = 12;
    p.site.freeHeight = 120;
    p.site.widthForPressure = 12;
    p.site.widthForResistance = 12;
    p.site.waterBackfill = 1000;
    p.site.waterExcavation = 1000;
    p.site.activeFactor = 1;
    p.layers = {sand(300)};
    return p;
}

// The earth-pressure part run on memory channels in a temporary working folder.
struct PartRun {
    std::unique_ptr<test::TempDir> dir = std::make_unique<test::TempDir>();
    std::string report, notes, diagnostics;
    std::optional<std::string> errorStop; // the message when the run ended at an error stop
    std::optional<EarthPressureResult> result;
    std::optional<EarthPressureAnalysis> analysis;

    std::vector<std::string> reportLines() const { return test::splitLines(report); }
    std::vector<std::string> profileLines() const {
        return test::splitLines(test::readFile(dir->path() / kProfileFileName));
    }
    bool reportHas(const std::string& line) const {
        const auto lines = reportLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

namespace detail {
inline PartRun runWith(const std::function<void(PartRun&, const RunOutputs&)>& body) {
    PartRun run;
    OutputChannel report, notes;
    report.openMemory();
    notes.openMemory();
    std::ostringstream diagnostics;
    const RunOutputs outputs{report, notes, diagnostics, run.dir->path()};
    try {
        body(run, outputs);
    } catch (const ErrorStop& stop) {
        run.errorStop = stop.what();
    }
    run.report = report.memoryText();
    run.notes = notes.memoryText();
    run.diagnostics = diagnostics.str();
    return run;
}
} // namespace detail

// The whole part, with its scratch files.
inline PartRun runPart(const Problem& problem) {
    return detail::runWith(
        [&](PartRun& run, const RunOutputs& out) { run.result = runEarthPressure(problem, out); });
}

// The computations without the scratch files, for exact values.
inline PartRun analysePart(const Problem& problem) {
    return detail::runWith([&](PartRun& run, const RunOutputs& out) {
        run.analysis = analyseEarthPressure(problem, out);
    });
}

// The profile point at `depth` (within 1e-9); fails the test when there is none.
inline const ProfilePoint& pointAt(const LayeredProfile& profile, double depth) {
    static const ProfilePoint none{-1, 0, 0, 0};
    for (const auto& p : profile.points)
        if (std::abs(p.depth - depth) < 1e-9) return p;
    ADD_FAILURE() << "no profile point at depth " << depth;
    return none;
}

} // namespace korvel::engine::testing
