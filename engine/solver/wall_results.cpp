#include "engine/solver/wall_results.h"

#include "engine/solver/end_stiffness.h"

namespace korvel::engine {

WallResults computeResults(const Problem& problem, const StationTable<double>& deflections) {
    const int ni = problem.control.increments;
    const double h = problem.control.h;
    const double h2 = h * h;

    // Linear extrapolation past both ends, for the moment formula only.
    StationTable<double> w = deflections;
    w[-2] = 2 * w[-1] - w[0];
    w[ni + 2] = 2 * w[ni + 1] - w[ni];
    w[ni + 3] = 0;

    StationTable<double> M{}, V{}, Rn{};
    for (int i = -1; i <= ni + 1; ++i) {
        M[i + 1] = momentStiffness(problem, i + 1) * (w[i] - 2 * w[i + 1] + w[i + 2]) / h2;
        V[i] = (M[i + 1] - M[i - 1]) / (2 * h);
        Rn[i] = (M[i - 1] - 2 * M[i] + M[i + 1]) / h;
        for (const MomentEntry& e : problem.moments) {
            if (e.station == i) V[i] -= e.value;
            if (e.station == i - 1 || e.station == i + 1) V[i] -= e.value / 2;
            if (e.station == i - 1) Rn[i] += e.value;
            if (e.station == i + 1) Rn[i] -= e.value;
        }
    }

    WallResults results;
    results.rows.reserve(static_cast<size_t>(ni) + 2);
    for (int i = 0; i <= ni + 1; ++i)
        results.rows.push_back({i * h, deflections[i], M[i], V[i], Rn[i]});
    results.slope.reserve(static_cast<size_t>(ni) + 1);
    for (int i = 0; i <= ni; ++i)
        results.slope.push_back((deflections[i + 1] - deflections[i - 1]) / (2 * h));
    return results;
}

} // namespace korvel::engine
