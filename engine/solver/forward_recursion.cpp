#include "engine/solver/forward_recursion.h"

#include "engine/solver/difference_coefficients.h"

namespace korvel::engine {

namespace {

// The equation a code-3 station gave up for the slope condition, kept until the code-5 station
// two stations on folds it back into the system.
struct DisplacedEquation {
    int station = 0;
    bool present = false;
    double K = 0, b = 0, a = 0, c = 0;
    double slope = 0;
};

void holdDeflection(Recursion& r, int i, double deflection) {
    r.a1[i] = 0;
    r.b1[i] = 0;
    r.c1[i] = deflection;
}

} // namespace

void eliminate(const BeamModel& m, const StationTable<int>& codes, const RestraintValues& values,
               Recursion& r) {
    const int ni = m.increments;
    const double twoH = 2 * m.h;
    for (int i = kFirstStation; i < -1; ++i) {
        r.a1[i] = 0;
        r.b1[i] = 0;
        r.c1[i] = 0;
    }
    DisplacedEquation displaced;
    for (int i = -1; i <= ni + 1; ++i) {
        const FivePointEquation eq = differenceCoefficients(m, i);
        const double e1 = eq.A * r.a1[i - 2] + eq.B;
        const double den = eq.A * r.b1[i - 2] + e1 * r.a1[i - 1] + eq.C;
        // A zero pivot holds the station at zero deflection.
        const double K = den == 0 ? 0 : -1 / den;
        r.b1[i] = eq.E * K;
        r.a1[i] = (e1 * r.b1[i - 1] + eq.D) * K;
        r.c1[i] = (e1 * r.c1[i - 1] + eq.A * r.c1[i - 2] - eq.G) * K;

        switch (codes[i]) {
        case 1:
            break;
        case 3: {
            // w(i) = w(i+2) - 2h·θ: the central-difference slope at station i+1.
            displaced = {i, true, K, r.b1[i], r.a1[i], r.c1[i], values.slope[i + 1]};
            r.b1[i] = 1;
            r.a1[i] = 0;
            r.c1[i] = -twoH * displaced.slope;
            break;
        }
        case 5: {
            // Fold the displaced equation back in: it carries the unknown restraining moment,
            // which also acts on this station. Without a displaced equation (its code was
            // overwritten by a neighbouring record) or when it was a zero pivot, there is
            // nothing to fold.
            if (!displaced.present || displaced.station != i - 2 || displaced.K == 0) break;
            const double ratio = K / displaced.K;
            const double z = 1 / (1 - (displaced.a * r.a1[i - 1] + displaced.b - 1) * ratio);
            r.b1[i] = z * r.b1[i];
            r.a1[i] = z * (displaced.a * r.b1[i - 1] * ratio + r.a1[i]);
            r.c1[i] =
                z * ((displaced.a * r.c1[i - 1] + twoH * displaced.slope + displaced.c) * ratio +
                     r.c1[i]);
            break;
        }
        default: // 2, 4 and any other code hold the specified deflection
            holdDeflection(r, i, values.deflection[i]);
            break;
        }
    }
}

} // namespace korvel::engine
