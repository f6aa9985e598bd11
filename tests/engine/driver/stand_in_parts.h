#pragma once

#include "engine/common/channel.h"
#include "engine/driver/engine_parts.h"
#include "tests/support/temp_dir.h"

#include <memory>
#include <vector>

namespace korvel::test {

// Stand-ins for the solver, the earth-pressure part and the p-y generation part that record
// what the run driver hands them. The solver marks its rows with the number of the problem.
struct StandInParts {
    std::vector<std::shared_ptr<engine::Problem>> solved; // copies as the solver received them
    std::vector<double> sigmaExcReceived;                 // one per p-y generation call
    // What the stand-in earth-pressure part writes as BMWALL.001 and returns.
    std::string profileFile;
    double sigmaExc = 0;
    std::vector<engine::DepthPressure> loadsBelowExcavation;
    // What the stand-in p-y generation part writes as SOILDATA.
    std::string curveFile;

    engine::EngineParts parts() {
        engine::EngineParts p;
        p.solve = [this](engine::Problem& problem, engine::WallState&,
                         const engine::RunOutputs& out) {
            solved.push_back(std::make_shared<engine::Problem>(problem));
            out.report.line("     STAND-IN RESULTS");
            out.notes.line("     STAND-IN MONITOR");
            engine::SolveOutcome outcome;
            for (int i = 0; i <= problem.control.increments + 1; ++i)
                outcome.rows.push_back({i * problem.control.h, double(solved.size()), 0, 0, 0});
            return outcome;
        };
        p.writeTiebacks = [](const engine::Problem&, const engine::WallState&,
                             engine::OutputChannel& report) {
            report.line("     STAND-IN TIE BACK RESULTS");
        };
        p.earthPressure = [this](const engine::Problem&, const engine::RunOutputs& out) {
            writeFile(out.workDir / "BMWALL.001", profileFile);
            return engine::EarthPressureResult{sigmaExc, loadsBelowExcavation};
        };
        p.surcharge = [](const std::vector<engine::SurchargeLoad>&, double, double, double depth) {
            return depth / 1000;
        };
        p.pyCurves = [this](const engine::Problem&, double sigma, const engine::RunOutputs& out) {
            sigmaExcReceived.push_back(sigma);
            writeFile(out.workDir / "SOILDATA", curveFile);
            return engine::StationCurves{};
        };
        return p;
    }
};

} // namespace korvel::test
