// Speed of the wall solver on a wall of the largest size (407 increments): one linear solution
// (soil support, elimination, back-substitution) and one complete nonlinear analysis.
#include "engine/common/channel.h"
#include "engine/common/run_outputs.h"
#include "engine/solver/back_substitution.h"
#include "engine/solver/forward_recursion.h"
#include "engine/solver/soil_support.h"
#include "engine/solver/wall_solver.h"

#include <benchmark/benchmark.h>

#include <cmath>

#include <memory>
#include <sstream>

namespace {

using namespace korvel::engine;

// The largest table size the engine has.
constexpr int kIncrements = kMaxIncrements;

// Adds `value` at every station from `from` to `to`, then halves the two ends: from 0 to 2 with
// value 2 gives 1, 2, 1.
void distribute(StationTable<double>& table, int from, int to, double value) {
    for (int k = from; k <= to; ++k)
        table[k] += value;
    table[from] -= value / 2;
    table[to] -= value / 2;
}

// A 34-foot sheet-pile wall in 1-inch increments: load at the top, softening soil curves
// at 58 stations interpolated between them (flag 1), fixed deflection at the tip.
std::unique_ptr<Problem> largeWall() {
    auto p = std::make_unique<Problem>();
    p->header.unitsCode = 1;
    p->control = {kIncrements, 1.0, 1e6, 1e-6, 0, 12};
    p->KASE.fill(1);
    distribute(p->EI, 0, kIncrements, 2e9);
    p->Q[0] = 8000;
    // A curve every seventh station from the top, whose strength k grows by one per station.
    for (int station = 0; station <= kIncrements; station += 7) {
        const double k = 200 + station; // stiffer with depth
        Curve c{station, station, 1, {}, {}};
        // 33 points from y = -0.32 to 0.32 in steps of 0.02; the tanh keeps p odd in y and bounded
        // by 0.3k, so the curve at station 0 never passes 60.
        for (int m = -16; m <= 16; ++m) {
            const double y = 0.02 * m;
            c.y.push_back(y);
            c.p.push_back(-k * 0.3 * std::tanh(y / 0.3)); // force per station, h = 1
        }
        p->curves.push_back(std::move(c));
    }
    p->curves.back().flag = 0;
    return p;
}

void BM_OneSolution(benchmark::State& state) {
    // The tables are allocated once, outside the timed loop, and reused by every pass.
    const auto problem = largeWall();
    auto w = std::make_unique<StationTable<double>>();
    auto Sx = std::make_unique<StationTable<double>>();
    auto Qx = std::make_unique<StationTable<double>>();
    auto recursion = std::make_unique<Recursion>();
    // The restraint values and each curve's first station are computed once, because every pass
    // needs the same ones.
    const RestraintValues values = restraintValues(problem->specified);
    std::vector<int> first;
    for (const Curve& c : problem->curves)
        first.push_back(c.from);
    const BeamModel model{problem->EI, problem->P, problem->R,  problem->T,
                          *Sx,         *Qx,        kIncrements, 1.0};
    // Sx and Qx are reset from the problem on each pass, because addSoilSupport adds to them;
    // without this the support would pile up over the passes.
    for (auto _ : state) {
        *Sx = problem->S;
        *Qx = problem->Q;
        addSoilSupport(problem->curves, first, *w, kIncrements, *Sx, *Qx);
        eliminate(model, problem->KASE, values, *recursion);
        // DoNotOptimize keeps the back-substitution result, so the call is not dropped.
        benchmark::DoNotOptimize(backSubstitute(*recursion, kIncrements, 1e6, 1e-6, *w));
    }
}
BENCHMARK(BM_OneSolution);

void BM_CompleteAnalysis(benchmark::State& state) {
    int passes = 0;
    for (auto _ : state) {
        // Building a fresh problem, wall state and in-memory outputs is left out of the timing, so
        // every timed solveWall starts from the same untouched input.
        state.PauseTiming();
        auto problem = largeWall();
        auto wall = std::make_unique<WallState>();
        OutputChannel report, notes;
        report.openMemory();
        notes.openMemory();
        std::ostringstream diagnostics;
        const RunOutputs outputs{report, notes, diagnostics, {}};
        state.ResumeTiming();
        passes = solveWall(*problem, *wall, outputs).iterations;
    }
    // Reports the iteration count of the last analysis as a counter.
    state.counters["passes"] = passes;
}
BENCHMARK(BM_CompleteAnalysis)->Unit(benchmark::kMillisecond);

} // namespace
