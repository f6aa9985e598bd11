#include "engine/springs/net_law.h"

#include <algorithm>
#include <cmath>

namespace korvel::engine::springs {

double netForce(const std::vector<LawPiece>& pieces, double y) {
    double p = 0;
    for (const LawPiece& piece : pieces)
        p += piece.weight * (piece.backfill.pressure(y) - piece.excavation.pressure(-y));
    return p;
}

std::vector<double> kinksOf(const LawPiece& piece) {
    std::vector<double> kinks;
    const SideLaw& b = piece.backfill;
    if (b.modulus > 0) {
        kinks.push_back((b.atRest - b.active) / b.modulus);  // backfill active, y >= 0
        kinks.push_back((b.atRest - b.passive) / b.modulus); // backfill passive, y <= 0
    }
    const SideLaw& e = piece.excavation;
    if (e.modulus > 0) {
        kinks.push_back((e.active - e.atRest) / e.modulus);  // excavation active, y <= 0
        kinks.push_back((e.passive - e.atRest) / e.modulus); // excavation passive, y >= 0
    }
    return kinks;
}

LawCurve netLawCurve(const std::vector<LawPiece>& pieces, double reach) {
    std::vector<double> kinks;
    for (const LawPiece& piece : pieces)
        for (double y : kinksOf(piece))
            if (std::isfinite(y)) kinks.push_back(y);
    std::sort(kinks.begin(), kinks.end());
    const double low = kinks.empty() ? 0.0 : std::min(kinks.front(), 0.0);
    const double high = kinks.empty() ? 0.0 : std::max(kinks.back(), 0.0);
    // Kinks closer than this are one: a segment that short would carry only rounding.
    const double merge = 1e-9 * std::max(high - low, std::fabs(reach));
    std::vector<double> ys;
    for (double y : kinks)
        if (ys.empty() || y - ys.back() > merge) ys.push_back(y);
    if (ys.empty()) ys.push_back(0.0);
    const double margin = std::max({high - low, std::fabs(reach), 1e-6});
    ys.insert(ys.begin(), std::min(low, -std::fabs(reach)) - margin);
    ys.push_back(std::max(high, std::fabs(reach)) + margin);

    LawCurve curve;
    curve.y = ys;
    for (double y : ys)
        curve.p.push_back(netForce(pieces, y));
    return curve;
}

} // namespace korvel::engine::springs
