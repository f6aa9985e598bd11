#pragma once

#include "engine/pycurves/py_layers.h"

#include <optional>
#include <vector>

// The piecewise-linear soil property profiles below the excavation level and the functions
// the criteria evaluate on them. Depths are measured downwards from the excavation level.
namespace korvel::engine::py {

// A point of the strength profile: two per p-y layer, at its top and its bottom.
struct StrengthPoint {
    double depth = 0;
    double strength = 0; // c, or qu for rock
    double friction = 0; // radians
    double strain = 0;   // E50 or krm
    double fourth = 0;   // K or RQD
};

// A point of the effective unit-weight profile.
struct UnitWeightPoint {
    double depth = 0;
    double weight = 0;
};

enum class SoilValue { Strength, Friction, Strain, Fourth };

// Friction angles in radians, converted with pi as 3.1416.
std::vector<StrengthPoint> buildStrengthProfile(const std::vector<PyLayer>& layers);

// Two points per layer with the water-table rules, plus two appended points when the water
// table lies inside the last layer. waterDepth is measured from the top of the wall.
std::vector<UnitWeightPoint> buildUnitWeightProfile(const std::vector<PyLayer>& layers,
                                                    double freeHeight, double waterDepth,
                                                    double waterUnitWeight,
                                                    double lastStrengthDepth);

// V(x): the profile value at x, the mean of both layers at a boundary (a value below 1e-20 on
// one side gives the other side's). Empty when no point lies at or below x.
std::optional<double> profileValue(const std::vector<StrengthPoint>& profile, SoilValue which,
                                   double x);

// The values on the straight line through layer L's (0-based) own two points at x: V(x) inside
// the layer, and the layer's own values at its top and bottom.
StrengthPoint layerLineValues(const std::vector<StrengthPoint>& profile, int layer, double x);

// C(x, L): mean of layer L's (0-based) top strength and its own line's strength at x.
double layerAverageStrength(const std::vector<StrengthPoint>& profile, int layer, double x);

// Gamma(x): mean effective unit weight of the profile from its first point down to x.
// Empty when x lies below the last point.
std::optional<double> averageUnitWeight(const std::vector<UnitWeightPoint>& profile, double x);

} // namespace korvel::engine::py
