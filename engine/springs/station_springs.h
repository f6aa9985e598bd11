#pragma once

#include "engine/common/problem.h"
#include "engine/springs/net_law.h"

#include <vector>

// The springs of the wall's stations: each station carries the pressures of its own length of
// wall, half an increment either side (half of that at the top and at the tip).
namespace korvel::engine::springs {

// The pieces of station i (0..ni): its length split where a side's law changes (the
// excavation level, the layer boundaries, the water tables), each piece evaluated at its
// middle and weighted by its length times WA.
std::vector<LawPiece> stationPieces(const SpringSoil& soil, int station, int ni, double h,
                                    double wa);

// The curve the solver iterates on at station i: the net law of its pieces, in force per
// station, standing alone (flag 0). `reach`: the deflection its flat ends reach at least.
Curve stationCurve(const SpringSoil& soil, int station, int ni, double h, double wa, double reach);

} // namespace korvel::engine::springs
