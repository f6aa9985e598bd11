#pragma once

#include <functional>

namespace korvel::test {

// Force and moment about the top of a pressure between two depths (midpoint rule): the hand
// calculations of limit equilibrium that the engine's results are checked against.
struct Resultant {
    double force = 0, moment = 0;
};

inline Resultant integrate(const std::function<double(double)>& p, double from, double to) {
    Resultant r;
    const int n = 1000;
    const double dz = (to - from) / n;
    for (int i = 0; i < n; ++i) {
        const double z = from + (i + 0.5) * dz;
        r.force += p(z) * dz;
        r.moment += p(z) * z * dz;
    }
    return r;
}

// A root of f between low and high, where f changes sign.
inline double bisect(const std::function<double(double)>& f, double low, double high) {
    for (int i = 0; i < 40; ++i) {
        const double mid = (low + high) / 2;
        (f(low) * f(mid) <= 0 ? high : low) = mid;
    }
    return (low + high) / 2;
}

} // namespace korvel::test
