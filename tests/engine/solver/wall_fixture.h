#pragma once

#include "engine/common/channel.h"
#include "engine/common/problem.h"
#include "engine/solver/wall_solver.h"

#include <memory>
#include <string>
#include <vector>

namespace korvel::test {

// Builds a solver input as the input reader would fill it: range records distributed with
// half values at the range ends, restraint codes and values, curves with p in force per
// station.
class WallBuilder {
  public:
    WallBuilder(int increments, double h);

    // A constant range record into EI (CONTD 1).
    WallBuilder& stiffness(int from, int to, double ei);
    WallBuilder& load(int station, double q);
    // A concentrated moment: into T and the moment list.
    WallBuilder& moment(int station, double t);
    WallBuilder& axialLoad(int station, double p);
    WallBuilder& spring(int from, int to, double lateral, double rotational);
    // A specified deflection/slope record: case <=1 deflection, 2 slope, >=3 both.
    WallBuilder& restraint(int caseCode, int station, double deflection, double slope);
    // A curve at one station; p in force per unit length of wall (multiplied by h here).
    WallBuilder& curve(int station, int flag, std::vector<double> y, std::vector<double> p);
    // A linear resisting curve of modulus k (force per length per deflection), three points.
    WallBuilder& linearCurve(int station, int flag, double k, double yMax);
    WallBuilder& tieback(engine::Tieback t);
    WallBuilder& section(int from, int to, std::vector<double> moment, std::vector<double> ei);
    WallBuilder& limits(double maxDeflection, double tolerance);
    WallBuilder& units(int code);

    engine::Problem& problem() { return *problem_; }

  private:
    void distribute(engine::StationTable<double>& table, int from, int to, double value);
    std::unique_ptr<engine::Problem> problem_;
};

// The outputs of one solveWall call.
struct Solved {
    engine::SolveOutcome outcome;
    std::string report;
    std::string notes;
    std::vector<std::string> reportLines() const;
    std::vector<std::string> notesLines() const;
};

// Solves the problem with memory channels, keeping the deflections in `state`.
Solved solve(engine::Problem& problem, engine::WallState& state);
Solved solve(engine::Problem& problem);

// The message of the error stop that solving the problem ends with ("" when it does not stop).
std::string errorStopOf(engine::Problem& problem);

} // namespace korvel::test
