#include "tests/engine/checks/check_problems.h"

#include <cmath>

namespace korvel::test {

engine::Problem checkProblem(const WallData& w) {
    engine::Problem p;
    p.header.unitsCode = w.units;
    p.header.earthPressureCode = 2;
    p.header.pyCurveCode = 2;
    p.header.stages = 1;
    p.KASE.fill(1);
    p.control.increments = w.increments;
    p.control.h = w.tip / w.increments;
    p.control.freeHeight = w.freeHeight;
    p.control.widthForPressure = w.widthActive;
    p.site.freeHeight = w.freeHeight;
    p.site.widthForPressure = w.widthActive;
    p.site.widthForResistance = w.widthResistance;
    p.site.waterBackfill = w.waterBackfill;
    p.site.waterExcavation = w.waterExcavation;
    for (const LayerData& l : w.layers) {
        engine::SoilLayer s;
        s.code = l.code;
        s.bottom = l.bottom;
        s.top = {l.unitWeight,
                 l.cohesion,
                 l.phi,
                 l.code <= 3 ? 0.01 : 0.0,
                 w.units == 2 ? 20000.0 : 90.0,
                 0.0};
        s.base = s.top;
        p.layers.push_back(s);
    }
    return p;
}

void addTieback(engine::Problem& p, double depth) {
    engine::Tieback t;
    t.depth = depth;
    t.station = static_cast<int>(std::lround(depth / p.control.h));
    t.stiffness = 1e6;
    p.tiebackList.push_back(t);
    p.S[t.station] += t.stiffness;
    p.header.tiebacks = static_cast<int>(p.tiebackList.size());
}

} // namespace korvel::test
