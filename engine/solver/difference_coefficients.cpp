/*
 * Builds one station's five-point beam-column equation from the model's tables at i-1, i and i+1.
 * For i from -1 to NI+1, every table must hold values from station -2 to NI+2.
 */
#include "engine/solver/difference_coefficients.h"

namespace korvel::engine {

FivePointEquation differenceCoefficients(const BeamModel& m, int i) {
    const double h = m.h;
    const double h2 = h * h;
    const double h3 = h2 * h;
    // Rotational spring and second-order axial term of the neighbouring stations.
    const double uBefore = h * m.P[i - 1] + m.R[i - 1];
    const double uAfter = h * m.P[i + 1] + m.R[i + 1];
    const double fBefore = m.EI[i - 1];
    const double f = m.EI[i];
    const double fAfter = m.EI[i + 1];

    FivePointEquation eq;
    eq.A = fBefore - (h / 4) * uBefore;
    eq.B = -2 * (fBefore + f);
    eq.C = fBefore + 4 * f + fAfter + h3 * m.Sx[i] + (h / 4) * (uBefore + uAfter);
    eq.D = -2 * (f + fAfter);
    eq.E = fAfter - (h / 4) * uAfter;
    // The moment table enters only as its difference across the station, T(i-1) - T(i+1).
    eq.G = h3 * m.Qx[i] - (h2 / 2) * (m.T[i - 1] - m.T[i + 1]);
    return eq;
}

} // namespace korvel::engine
