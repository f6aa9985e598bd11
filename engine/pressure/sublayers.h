#pragma once

#include "engine/common/problem.h"

#include <vector>

// The retained soil as sublayers: the input layers cut at the excavation level and at the
// backfill water table.
namespace korvel::engine {

inline constexpr double kDepthTolerance = 1e-5;
inline constexpr int kMaxSublayers = 20;

struct Sublayer {
    int code = 1;   // soil criterion code of the input layer
    double top = 0; // z, depth of the top from the top of the wall
    double thickness = 0;
    double cohesion = 0;   // c
    double phi = 0;        // friction angle, degrees
    double unitWeight = 0; // total unit weight
    double kOptional = 0;  // user coefficient; 0 = none
    bool drained = false;  // sand, silt and rock
    bool wet = false;      // at or below the backfill water table
    double ka = 0, tka = 0, kp = 0, tkp = 0;
    double stress = 0; // effective vertical stress at the top

    double bottom() const { return top + thickness; }
    // A wet clay works in total stress: its pore water is in its stress, not beside it.
    bool totalStress() const { return wet && !drained; }
};

struct SoilProfile {
    std::vector<Sublayer> layers;
    int excavation = -1;     // L_exc: the sublayer whose top is the excavation level; -1 if none
    int waterTable = 0;      // L_wt: the first sublayer at or below the water table (size if none)
    double bottomStress = 0; // effective vertical stress at the bottom of the last sublayer
    double sigmaExc = 0;     // effective vertical stress at the excavation level
};

// The distinct cut depths (H, WTB, H) in increasing order, without those at or above the
// surface.
std::vector<double> cutDepths(double freeHeight, double waterTable);

// Splits the layers at the cut depths and finds L_exc and L_wt. Stops the run when a layer's
// bottom is not below the one above it.
SoilProfile buildSublayers(const std::vector<SoilLayer>& layers, double freeHeight,
                           double waterTable);

} // namespace korvel::engine
