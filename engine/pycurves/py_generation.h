#pragma once

#include "engine/common/problem.h"
#include "engine/common/run_outputs.h"

#include <array>
#include <vector>

namespace korvel::engine {

// Name of the curve file in the working folder, written by the generation, read by the driver.
inline constexpr const char* kCurveFileName = "SOILDATA";

// A generated curve of one station, for models whose curves are made at every station: the
// 34 values of p and y that the curve file holds for a curve depth (the 17 points of the
// excavation side, then the 17 of the backfill side), rounded as its records round them.
struct StationCurve {
    int station = 0;
    std::array<double, 34> p{};
    std::array<double, 34> y{};
};
using StationCurves = std::vector<StationCurve>;

// Generates the p-y curves of a problem with p-y curve code 2: writes the soil blocks of the
// report and the curve file "SOILDATA" in outputs.workDir (user curves of the combined path
// first, with their multipliers applied). sigmaExc is the effective vertical stress at the
// excavation level from the earth-pressure part (0 when that part did not run in this problem).
// When the problem's options ask for curves at every station, returns one curve per station
// that the curves of the file span (otherwise none); the report and the file are the same
// either way. Throws ErrorStop when the data do not allow the curves.
StationCurves generatePyCurves(const Problem& problem, double sigmaExc, const RunOutputs& outputs);

} // namespace korvel::engine
