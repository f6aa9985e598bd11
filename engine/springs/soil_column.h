#pragma once

#include "engine/common/problem.h"

#include <array>
#include <vector>

// The soil on both sides of the wall as the earth-pressure springs see it: the layers, their
// values at any depth, and the vertical stress and pore pressure of each side. Depths are
// measured from the top of the wall, in the units of the data file.
namespace korvel::engine::springs {

// The backfill side has soil from the top of the wall, the excavation side from the
// excavation level down.
enum class WallSide { Backfill, Excavation };

// One input layer between its top and bottom depth.
struct ColumnLayer {
    int number = 0; // 1-based, in the order of the data set
    int code = 1;   // soil criterion code
    double top = 0;
    double bottom = 0;
    std::array<double, 6> topValues{};  // the layer's top line (slots as SoilLayer)
    std::array<double, 6> baseValues{}; // its bottom line

    // A slot's value at depth z on the straight line between the layer's two lines.
    double valueAt(int slot, double z) const;
    double unitWeight() const { return topValues[0]; } // total, from the top line
    // Strength as a cohesion: c for soils, half the compressive strength qu for rock.
    double cohesionAt(double z) const;
    double frictionAt(double z) const { return valueAt(2, z); }
    // A user's active coefficient (soils only); 0 for none.
    double optionalCoefficient() const;
    bool rock() const { return code == 6 || code == 7; }
};

struct ColumnInput {
    double freeHeight = 0;      // H: the excavation level
    double wallLength = 0;      // depth of the tip
    double waterBackfill = 0;   // depth of the water table behind the wall
    double waterExcavation = 0; // in front of it
    double gammaWater = 0;
    double uniformPressure = 0; // q on the backfill surface
};

class SoilColumn {
  public:
    SoilColumn(const std::vector<SoilLayer>& layers, const ColumnInput& input);

    const std::vector<ColumnLayer>& layers() const { return layers_; }
    const ColumnInput& input() const { return in_; }
    // The depth where the soil of a side begins.
    double surface(WallSide side) const;
    // The depth where the soil ends (the bottom of the last layer).
    double soilBottom() const;
    // Whether the side has soil at depth z (from its surface to the bottom of the last layer).
    bool hasSoil(WallSide side, double z) const;
    // The layer at depth z: the one with top <= z < bottom (the last layer includes its
    // bottom); none outside the soil.
    const ColumnLayer* layerAt(double z) const;

    // Total vertical stress of a side: the uniform surcharge behind the wall, the water
    // standing in the excavation in front of it, and the weight of the soil of the side.
    double verticalStress(WallSide side, double z) const;
    // Hydrostatic pore pressure below the side's water table.
    double porePressure(WallSide side, double z) const;
    // The effective vertical stress from the soil's own weight alone (without the uniform
    // surcharge): what a p-y criterion calls the overburden.
    double soilOverburden(WallSide side, double z) const;

    // Depths in (from, to) where a side's pressure changes its law: the excavation level, the
    // layer bottoms and the two water tables.
    std::vector<double> kinks(double from, double to) const;

  private:
    double soilWeightBetween(double from, double to) const;

    std::vector<ColumnLayer> layers_;
    ColumnInput in_;
};

} // namespace korvel::engine::springs
