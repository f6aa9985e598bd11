#include "engine/checks/equilibrium.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace korvel::engine::checks {
namespace {

constexpr int kBisections = 48;
// The tip is looked for at every few nodes first: the residual is smooth between them.
constexpr size_t kScanStride = 8;

struct Cantilever {
    const NetProfile& p;

    // Horizontal force with the turn at zt and the tip at t: the forward pressure down to zt,
    // then a straight line from it to the backward pressure at the tip.
    double horizontal(double zt, double t) const {
        return p.force(zt) + (t - zt) * (p.forward(zt) + p.backward(t)) / 2;
    }
    double momentAboutTip(double zt, double t) const {
        const double l = t - zt;
        return t * p.force(zt) - p.moment(zt) + l * l * (2 * p.forward(zt) + p.backward(t)) / 6;
    }
    // The turn that balances the horizontal forces at tip t (the excavation level when even
    // that leaves the resistance ahead).
    double turn(double t) const {
        double lo = p.excavation(), hi = t; // horizontal(lo) >= 0 > horizontal(hi)
        if (horizontal(lo, t) < 0) return lo;
        for (int k = 0; k < kBisections; ++k) {
            const double mid = (lo + hi) / 2;
            (horizontal(mid, t) >= 0 ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    }
    // Positive while the wall overturns. Without net resistance down to the tip no turn can
    // balance the forces: the tip is too short.
    double residual(double t) const {
        const double f = p.force(t);
        if (f >= 0) return std::max(t * f - p.moment(t), std::numeric_limits<double>::min());
        return momentAboutTip(turn(t), t);
    }
};

// Moment about the support at depth a of the forward pressure from `from` to t.
double momentAbout(const NetProfile& p, double a, double from, double t) {
    return (p.moment(t) - p.moment(from)) - a * (p.force(t) - p.force(from));
}

double residual(const NetProfile& p, const Supports& s, double t) {
    switch (s.method) {
    case Method::Cantilever:
        return Cantilever{p}.residual(t);
    case Method::SingleSupport:
        return momentAbout(p, s.depth, 0, t);
    case Method::MultipleSupports:
        break;
    }
    return momentAbout(p, s.depth, s.depth, t);
}

} // namespace

TipSolution requiredTip(const NetProfile& p, const Supports& s) {
    TipSolution out;
    const double start =
        s.method == Method::Cantilever ? p.excavation() : std::max(p.excavation(), s.depth);
    const auto& z = p.depths();
    double below = start; // a tip that does not hold yet
    bool found = false;
    if (residual(p, s, start) <= 0) {
        found = true;
        out.tip = start;
    }
    // Every few nodes, and the last.
    auto next = [&](size_t k) {
        return k + 1 == z.size() ? z.size() : std::min(k + kScanStride, z.size() - 1);
    };
    for (size_t k = p.frontNode(); !found && k < z.size(); k = next(k)) {
        if (z[k] <= start) continue;
        if (residual(p, s, z[k]) <= 0) {
            double lo = below, hi = z[k];
            for (int j = 0; j < kBisections; ++j) {
                const double mid = (lo + hi) / 2;
                (residual(p, s, mid) <= 0 ? hi : lo) = mid;
            }
            out.tip = hi;
            found = true;
        }
        below = z[k];
    }
    if (!found) return out;
    out.holds = true;
    if (s.method == Method::Cantilever) out.turn = Cantilever{p}.turn(out.tip);
    if (s.method == Method::SingleSupport) out.supportForce = p.force(out.tip);
    return out;
}

double classicalMaxMoment(const NetProfile& p, const Supports& s, const TipSolution& sol) {
    if (!sol.holds) return 0;
    const double t = sol.tip;
    const bool cantilever = s.method == Method::Cantilever;
    const double from = s.method == Method::MultipleSupports ? s.depth : 0.0;
    const double turn = cantilever ? sol.turn : t;
    // The depths to sum over: the nodes, the turn, the support and the tip.
    std::vector<double> depths;
    for (double d : p.depths())
        if (d > from && d < t) depths.push_back(d);
    depths.push_back(from);
    depths.push_back(t);
    if (cantilever) depths.push_back(turn);
    if (s.method == Method::SingleSupport) depths.push_back(s.depth);
    std::sort(depths.begin(), depths.end());
    depths.erase(std::unique(depths.begin(), depths.end()), depths.end());

    const double atTurn = p.forward(turn), atTip = p.backward(t);
    auto pressure = [&](double d) {
        if (d <= turn || t <= turn) return p.forward(d);
        return atTurn + (atTip - atTurn) * (d - turn) / (t - turn);
    };
    // The support: one level carries the total; the lowest of several what lies below it.
    const double reaction = s.method == Method::Cantilever ? 0.0 : p.force(t) - p.force(from);
    const double supportDepth = s.method == Method::Cantilever ? -1.0 : s.depth;
    double shear = 0, moment = 0, largest = 0;
    double previous = pressure(depths.front());
    bool supported = false;
    for (size_t k = 1; k < depths.size(); ++k) {
        const double a = depths[k - 1], b = depths[k];
        if (!supported && s.method != Method::Cantilever && a >= supportDepth) {
            shear -= reaction;
            supported = true;
        }
        const double now = pressure(b);
        const double step = b - a;
        // Exact for a pressure linear over the step.
        moment += step * shear + step * step * (2 * previous + now) / 6;
        shear += step * (previous + now) / 2;
        previous = now;
        largest = std::max(largest, std::fabs(moment));
    }
    return largest;
}

} // namespace korvel::engine::checks
