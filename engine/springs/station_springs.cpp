#include "engine/springs/station_springs.h"

#include <algorithm>

namespace korvel::engine::springs {

std::vector<LawPiece> stationPieces(const SpringSoil& soil, int station, int ni, double h,
                                    double wa) {
    const double x = station * h;
    const double from = std::max(0.0, x - h / 2);
    const double to = std::min(ni * h, x + h / 2);
    std::vector<double> edges = {from};
    for (double d : soil.column().kinks(from, to))
        edges.push_back(d);
    edges.push_back(to);
    std::vector<LawPiece> pieces;
    for (size_t k = 0; k + 1 < edges.size(); ++k) {
        const double length = edges[k + 1] - edges[k];
        if (!(length > 0)) continue;
        const double middle = (edges[k] + edges[k + 1]) / 2;
        pieces.push_back({length * wa, soil.lawAt(WallSide::Backfill, middle),
                          soil.lawAt(WallSide::Excavation, middle)});
    }
    return pieces;
}

Curve stationCurve(const SpringSoil& soil, int station, int ni, double h, double wa, double reach) {
    const LawCurve law = netLawCurve(stationPieces(soil, station, ni, h, wa), reach);
    Curve curve;
    curve.from = curve.to = station;
    curve.flag = 0;
    curve.y = law.y;
    curve.p = law.p;
    return curve;
}

} // namespace korvel::engine::springs
