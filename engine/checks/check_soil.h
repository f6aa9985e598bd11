#pragma once

#include "engine/common/problem.h"

#include <vector>

// The soil, water and loads of a problem as the limit-equilibrium check of the embedment sees
// them: the layers of the data set with the values of their top lines (as the earth-pressure
// part takes them), the last layer running on below its bottom, the water tables on both sides
// and the surcharges. Depths from the top of the wall, in the units of the file.
namespace korvel::engine::checks {

struct CheckLayer {
    double top = 0;
    double bottom = 0; // the last layer runs on without end
    int code = 1;
    bool drained = false;  // sand, silt and rock; clays work in total stress
    double unitWeight = 0; // total
    double cohesion = 0;   // c' or cu
    double phi = 0;        // degrees
    double kOptional = 0;  // the user's active coefficient; 0 = none
};

struct CheckSoil {
    std::vector<CheckLayer> layers;
    double freeHeight = 0;      // H, the excavation level
    double waterBackfill = 0;   // WTB
    double waterExcavation = 0; // WTE
    double gammaWater = 0.036;
    double uniformPressure = 0; // q on the backfill surface
    double slope = 0;           // backfill slope, degrees
    double activeFactor = 1;    // modification factor for active earth pressure
    double widthActive = 0;     // WA
    double widthResistance = 0; // WP
    double wallLength = 0;      // NI h
    std::vector<SurchargeLoad> surcharges;

    // The layer at depth z (the first whose bottom lies below z; the last beyond all).
    size_t layerAt(double z) const;
    // Total vertical stress behind the wall: q and the weight of the soil above z.
    double backTotal(double z) const;
    // Total vertical stress in front (z >= H): free water above the excavation level and the
    // soil between it and z.
    double frontTotal(double z) const;
    double backPore(double z) const;
    double frontPore(double z) const;
    // WA / WP >= 1.1: soldier piles, whose resistance is that of the p-y criteria.
    bool soldierPiles() const;
};

// The layers and site of `problem` (it must have soil layers).
CheckSoil checkSoil(const Problem& problem);

} // namespace korvel::engine::checks
