/*
 * Fills an engine Problem as the input reader would, then runs the wall solver on it with
 * in-memory output channels. WallBuilder owns the Problem and each setter adds to it and returns
 * the builder, so records chain. Several setters read control.h or control.widthForPressure at
 * call time: the constructor sets both, and curve, moment and tieback use the values current when
 * they are called. solve returns the outcome and the report and notes text, and errorStopOf turns
 * an ErrorStop from solving into its message.
 */
#include "tests/engine/solver/wall_fixture.h"

#include "engine/common/error_stop.h"
#include "engine/common/run_outputs.h"
#include "tests/support/temp_dir.h"

#include <sstream>

namespace korvel::test {

using namespace engine;

// Defaults: units code 1, a deflection limit of 1e6 so runs do not stop on size, a tight tolerance
// and a width of 12; every KASE code starts at 1 until restraint overwrites it.
WallBuilder::WallBuilder(int increments, double h) : problem_(std::make_unique<Problem>()) {
    problem_->header.unitsCode = 1;
    problem_->control.increments = increments;
    problem_->control.h = h;
    problem_->control.maxDeflection = 1e6;
    problem_->control.tolerance = 1e-10;
    problem_->control.widthForPressure = 12;
    problem_->KASE.fill(1);
}

// Adds the value over from..to inclusive, then removes half of it at each end, so ends carry half
// values. Example: 0..10 with 1e9 gives 5e8 at 0 and 10 and 1e9 between; a one-station range keeps
// the full value, and with to < from nothing is added.
void WallBuilder::distribute(StationTable<double>& table, int from, int to, double value) {
    for (int k = from; k <= to; ++k)
        table[k] += value;
    if (to > from) {
        table[from] -= value / 2;
        table[to] -= value / 2;
    }
}

WallBuilder& WallBuilder::stiffness(int from, int to, double ei) {
    distribute(problem_->EI, from, to, ei);
    return *this;
}

WallBuilder& WallBuilder::load(int station, double q) {
    problem_->Q[station] += q;
    return *this;
}

WallBuilder& WallBuilder::moment(int station, double t) {
    problem_->T[station] += t;
    // The moment list gets t / (2h): with h = 12 a moment of 2400 is recorded as 100.
    problem_->moments.push_back({station, t / (2 * problem_->control.h)});
    return *this;
}

WallBuilder& WallBuilder::axialLoad(int station, double p) {
    // The axial load is stored with its sign reversed in P.
    problem_->P[station] -= p;
    return *this;
}

WallBuilder& WallBuilder::spring(int from, int to, double lateral, double rotational) {
    distribute(problem_->S, from, to, lateral);
    distribute(problem_->R, from, to, rotational);
    return *this;
}

WallBuilder& WallBuilder::restraint(int caseCode, int station, double deflection, double slope) {
    Problem& p = *problem_;
    p.specified.push_back({caseCode, station, deflection, slope});
    p.deflectionList.push_back(deflection);
    p.slopeList.push_back(slope);
    // Codes 0 and 1 mark the station itself 2; code 2 marks only its neighbours, 3 above and 5
    // below; code 3 and above also marks the station 4.
    if (caseCode <= 1) {
        p.KASE[station] = 2;
    } else {
        if (caseCode >= 3) p.KASE[station] = 4;
        p.KASE[station - 1] = 3;
        p.KASE[station + 1] = 5;
    }
    return *this;
}

WallBuilder& WallBuilder::curve(int station, int flag, std::vector<double> y,
                                std::vector<double> p) {
    // p is scaled by h here, so curves take p per unit length of wall.
    for (double& v : p)
        v *= problem_->control.h;
    problem_->curves.push_back({station, station, flag, std::move(y), std::move(p)});
    return *this;
}

WallBuilder& WallBuilder::linearCurve(int station, int flag, double k, double yMax) {
    // The points are given before the h scaling: k = 2, yMax = 1 gives p {2, 0, -2}, stored as
    // {24, 0, -24} with h = 12.
    return curve(station, flag, {-yMax, 0, yMax}, {k * yMax, 0, -k * yMax});
}

WallBuilder& WallBuilder::tieback(Tieback t) {
    // Conversion can end in an ErrorStop here, when the builder is used rather than when solving;
    // S, Q and the stored copy all take the converted station, stiffness and load.
    convertTieback(t, problem_->control.h, problem_->control.widthForPressure);
    problem_->S[t.station] += t.stiffness;
    problem_->Q[t.station] += t.load;
    problem_->tiebackList.push_back(t);
    return *this;
}

WallBuilder& WallBuilder::section(int from, int to, std::vector<double> moment,
                                  std::vector<double> ei) {
    problem_->sections.push_back({from, to, std::move(moment), std::move(ei)});
    return *this;
}

WallBuilder& WallBuilder::limits(double maxDeflection, double tolerance) {
    problem_->control.maxDeflection = maxDeflection;
    problem_->control.tolerance = tolerance;
    return *this;
}

WallBuilder& WallBuilder::units(int code) {
    problem_->header.unitsCode = code;
    return *this;
}

std::vector<std::string> Solved::reportLines() const {
    return splitLines(report);
}
std::vector<std::string> Solved::notesLines() const {
    return splitLines(notes);
}

Solved solve(Problem& problem, WallState& state) {
    OutputChannel report, notes;
    report.openMemory();
    notes.openMemory();
    std::ostringstream diagnostics;
    // Diagnostics go to a local stream that is dropped after the call.
    const RunOutputs outputs{report, notes, diagnostics, {}};
    Solved solved;
    solved.outcome = solveWall(problem, state, outputs);
    solved.report = report.memoryText();
    solved.notes = notes.memoryText();
    return solved;
}

Solved solve(Problem& problem) {
    // The state lives only for this call; pass one in to read deflections afterwards.
    auto state = std::make_unique<WallState>();
    return solve(problem, *state);
}

std::string errorStopOf(Problem& problem) {
    try {
        solve(problem);
    } catch (const ErrorStop& stop) {
        return stop.what();
    }
    // Exceptions other than ErrorStop leave this function uncaught.
    return "";
}

} // namespace korvel::test
