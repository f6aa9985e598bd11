/*
 * Reconciles the half rigidity stored at a free end station with sections, which write full
 * values. momentStiffness doubles a stored half and equationStiffness halves a section's full
 * value, and both decide with the same two tests.
 */
#include "engine/solver/end_stiffness.h"

namespace korvel::engine {

bool endStationCarriesHalf(const Problem& problem, int station) {
    const int ni = problem.control.increments;
    // A free top is recognised by zero rigidity at station -1, and a free tip by zero rigidity at
    // NI+1.
    if (station == 0) return problem.EI[-1] == 0;
    if (station == ni) return problem.EI[ni + 1] == 0;
    return false;
}

bool coveredBySection(const Problem& problem, int station) {
    for (const StiffnessSection& s : problem.sections)
        if (s.from <= station && station <= s.to) return true;
    return false;
}

double momentStiffness(const Problem& problem, int station) {
    const double stored = problem.EI[station];
    if (endStationCarriesHalf(problem, station) && !coveredBySection(problem, station))
        return 2 * stored;
    return stored;
}

void equationStiffness(const Problem& problem, StationTable<double>& out) {
    out = problem.EI;
    for (int station : {0, problem.control.increments})
        if (endStationCarriesHalf(problem, station) && coveredBySection(problem, station))
            out[station] = problem.EI[station] / 2;
}

} // namespace korvel::engine
