#pragma once

#include "engine/common/model_options.h"
#include "engine/springs/soil_column.h"

#include <string>

// The pressure law of one side of the wall at one depth: the pressure starts at rest and moves
// with the wall's displacement, linearly with the subgrade modulus, between the active and
// the passive limit.
namespace korvel::engine::springs {

struct SideLaw {
    double active = 0;  // sigma_a, water included (force/area)
    double atRest = 0;  // sigma_0, within the limits
    double passive = 0; // sigma_p
    double modulus = 0; // kh (force/length^3)
    bool soil = false;  // false: the side has only water (or nothing) there

    // The pressure when the wall has moved `movement` away from this side.
    double pressure(double movement) const;
};

// How the coefficients of a layer come out on one side at one depth.
struct LayerCoefficients {
    bool totalStress = false; // phi = 0: undrained, on total stress with K = 1
    double k0 = 1, ka = 1, kp = 1;
    double friction = 0;     // phi, degrees
    double wallFriction = 0; // the wall friction used, degrees (at most phi)
    bool slopeTooSteep = false;
    bool userActive = false; // the layer's own active coefficient replaces Ka (backfill side)
};

// The choices of the model that shape the laws.
struct SpringSettings {
    double activeFactor = 1; // F, on the active pressure behind the wall
    double slope = 0;        // backfill slope, degrees
    double width = 0;        // WP, the width the p-y criteria's stiffness is divided by
    ModelOptions options;    // wall friction and the spring moduli
};

// Where a layer's kh comes from.
enum class ModulusSource { EveryLayer, Layer, Criterion };

class SpringSoil {
  public:
    SpringSoil(SoilColumn column, SpringSettings settings);

    const SoilColumn& column() const { return column_; }
    const SpringSettings& settings() const { return settings_; }

    SideLaw lawAt(WallSide side, double z) const;
    LayerCoefficients coefficients(const ColumnLayer& layer, WallSide side, double z) const;
    // kh of a side at depth z (inside the soil), with the options applied.
    double modulusAt(WallSide side, double z) const;
    ModulusSource modulusSource(const ColumnLayer& layer) const;
    // How the default kh of a layer is formed, e.g. "SAND: K*X/WP".
    static std::string criterionModulusRule(int code);
    // Why a layer's default kh cannot be formed (a zero parameter); empty when it can.
    std::string defaultModulusProblem(const ColumnLayer& layer) const;

  private:
    double criterionModulus(const ColumnLayer& layer, WallSide side, double z) const;

    SoilColumn column_;
    SpringSettings settings_;
};

} // namespace korvel::engine::springs
