#pragma once

#include "engine/common/problem.h"

#include <vector>

// The inputs of the earth-pressure part, copied from the problem in the part's own terms.
namespace korvel::engine {

struct EarthPressureInput {
    int unitsCode = 1;
    int code = 2;                 // 2 triangular, 3 trapezoidal
    double freeHeight = 0;        // H
    double widthActive = 0;       // WA
    double widthResistance = 0;   // WP
    double waterBackfill = 0;     // WTB
    double waterExcavation = 0;   // WTE
    double factor = 1;            // F, modification factor for active earth pressure
    double slope = 0;             // beta, degrees
    double uniformPressure = 0;   // q
    double gammaWater = 0.036;    // unit weight of water
    double wallLength = 0;        // Lw = NI*h
    int tiebacks = 0;             // NT
    double firstTiebackDepth = 0; // d1
    double lastTiebackDepth = 0;  // dn
    std::vector<SurchargeLoad> loads;
    SurchargeRecord legacy; // the single surcharge of older files

    bool si() const { return unitsCode == 2; }
};

EarthPressureInput earthPressureInput(const Problem& problem);

// Stops the run when a value the part computes with is not a finite number.
void checkInputIsFinite(const EarthPressureInput& in, const std::vector<SoilLayer>& layers);

// Stops the run when there are surcharge loads but the free height or the wall length is not
// positive: the surcharge formulas divide by H and the grid by the wall length.
void checkSurchargeGeometry(const std::vector<SurchargeLoad>& loads, double freeHeight,
                            double wallLength);

} // namespace korvel::engine
