#pragma once

#include "engine/common/problem.h"

#include <vector>

// Problems for the limit-equilibrium check, built in code: the wall, the site and the soil
// layers, everything else as the reader leaves it.
namespace korvel::test {

struct LayerData {
    int code = 4;
    double bottom = 0;
    double unitWeight = 0;
    double cohesion = 0;
    double phi = 0;
};

struct WallData {
    int units = 2;
    double freeHeight = 0;
    double tip = 0; // wall length
    int increments = 100;
    double waterBackfill = 1e4;
    double waterExcavation = 1e4;
    double widthActive = 1;
    double widthResistance = 1;
    std::vector<LayerData> layers;
};

engine::Problem checkProblem(const WallData& wall);

// A horizontal tieback at depth (engine length unit) with a stiffness that holds.
void addTieback(engine::Problem& problem, double depth);

} // namespace korvel::test
