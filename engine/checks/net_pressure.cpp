#include "engine/checks/net_pressure.h"

#include "engine/pressure/earth_pressure.h"

#include <algorithm>
#include <cmath>

namespace korvel::engine::checks {
namespace {

// Effective vertical stress for a drained layer, total stress for a clay (its water is in it).
double stressFor(const CheckLayer& layer, double total, double pore) {
    return layer.drained ? total - pore : total;
}

// Above the excavation level the active pressure never pulls (the tension crack); below it
// the classical method takes the net of both sides with the cohesion terms whole, so that a
// clay gives the familiar 4c - (gamma H + q).
double active(const FactoredStrength& k, double stress, double ka, double tka, bool cut) {
    const double p = ka * stress - 2 * k.cohesion * tka;
    return cut ? std::max(0.0, p) : p;
}

double passive(const FactoredStrength& k, double stress) {
    return k.kp * stress + 2 * k.cohesion * k.tkp;
}

struct Side {
    double soil = 0;  // earth pressure
    double water = 0; // pore water acting on the wall (drained layers and free water)
};

// The driving pressures behind the wall, per unit area: active (forward) or passive (backward).
Side behind(const CheckSoil& s, const std::vector<FactoredStrength>& strength, double z,
            bool frontSoil, bool passiveState) {
    const size_t l = s.layerAt(z);
    const CheckLayer& layer = s.layers[l];
    const FactoredStrength& k = strength[l];
    const double pore = s.backPore(z);
    const double stress = stressFor(layer, s.backTotal(z), pore);
    Side side;
    side.soil = passiveState ? passive(k, stress)
                             : s.activeFactor * active(k, stress, k.ka, k.tka, !frontSoil);
    side.water = layer.drained ? pore : 0.0;
    return side;
}

// The resisting pressures in front: free water above the excavation level; below it the soil,
// passive (forward) or active (backward), with its water.
Side inFront(const CheckSoil& s, const std::vector<FactoredStrength>& strength, double z,
             bool frontSoil, bool passiveState) {
    Side side;
    if (!frontSoil) {
        side.water = s.frontPore(z);
        return side;
    }
    const size_t l = s.layerAt(z);
    const CheckLayer& layer = s.layers[l];
    const FactoredStrength& k = strength[l];
    const double pore = s.frontPore(z);
    const double stress = stressFor(layer, s.frontTotal(z), pore);
    const double kaLevel = std::pow(std::tan((45.0 - k.phi / 2) / 57.29579926), 2);
    side.soil =
        passiveState ? passive(k, stress) : active(k, stress, kaLevel, std::sqrt(kaLevel), false);
    side.water = layer.drained ? pore : 0.0;
    return side;
}

} // namespace

double surchargeAt(const CheckSoil& soil, double z) {
    if (soil.surcharges.empty()) return 0;
    return surchargePressure(soil.surcharges, soil.freeHeight, soil.wallLength, z);
}

NetPressure rankineNetPressure(const CheckSoil& s, const std::vector<FactoredStrength>& strength,
                               double z, bool frontSoil) {
    const double load = s.activeFactor * surchargeAt(s, z);
    const Side backA = behind(s, strength, z, frontSoil, false);
    const Side frontP = inFront(s, strength, z, frontSoil, true);
    NetPressure net;
    net.forward = s.widthActive * (backA.soil + backA.water + load - frontP.soil - frontP.water);
    if (frontSoil) {
        const Side backP = behind(s, strength, z, true, true);
        const Side frontA = inFront(s, strength, z, true, false);
        net.backward =
            s.widthActive * (backP.soil + backP.water + load - frontA.soil - frontA.water);
    }
    return net;
}

NetPressure soldierPileNetPressure(const CheckSoil& s,
                                   const std::vector<FactoredStrength>& strength,
                                   const PyResistance& resistance, double z, bool frontSoil) {
    if (!frontSoil) return rankineNetPressure(s, strength, z, false);
    const CheckLayer& layer = s.layers[s.layerAt(z)];
    const double water = layer.drained ? s.backPore(z) - s.frontPore(z) : 0.0;
    const double loads = s.widthActive * (s.activeFactor * surchargeAt(s, z) + water);
    const UltimateResistance r = resistance.at(z);
    return {loads - r.excavationSide, loads + r.backfillSide};
}

} // namespace korvel::engine::checks
