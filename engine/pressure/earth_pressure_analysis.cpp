/*
 * Drives the earth-pressure part in a fixed order. The input is copied and checked for non-finite
 * values, the sublayers are built, and the input is echoed. Sublayers, surcharge geometry and, for
 * code 3, tieback supports are then checked before any coefficient is computed. applyCoefficients
 * sets the wet flag and Ka that later steps read. The overburden table is printed from effective
 * stresses before restoreTotalStress adds pore pressure back. Forces and the profile therefore use
 * the restored stresses.
 */
#include "engine/pressure/earth_pressure_analysis.h"

#include "engine/common/error_stop.h"
#include "engine/common/free_format.h"
#include "engine/pressure/coefficients.h"
#include "engine/pressure/input_echo.h"
#include "engine/pressure/overburden.h"

#include <string>

namespace korvel::engine {
namespace {

void checkSublayers(const SoilProfile& profile, const EarthPressureInput& in) {
    if (profile.layers.empty())
        stopWithMessage("ERROR STOP -- NO SOIL LAYERS FOR THE GENERATED EARTH PRESSURE");
    // A negative excavation index means the sublayers do not reach the free height.
    if (profile.excavation < 0)
        stopWithMessage("ERROR STOP -- NO SOIL SUBLAYER STARTS AT THE EXCAVATION LEVEL (FREE "
                        "HEIGHT " +
                        freeReal(in.freeHeight) + "): THE SOIL LAYERS MUST REACH BELOW IT");
    // The limit applies after splitting at the excavation level and the water table, so fewer
    // input layers can still exceed it.
    if (profile.layers.size() > static_cast<size_t>(kMaxSublayers))
        stopWithMessage("ERROR STOP -- MORE THAN 20 SOIL SUBLAYERS AFTER SPLITTING THE LAYERS AT "
                        "THE EXCAVATION LEVEL AND THE WATER TABLE");
}

} // namespace

EarthPressureAnalysis analyseEarthPressure(const Problem& problem, const RunOutputs& outputs) {
    EarthPressureAnalysis a;
    a.input = earthPressureInput(problem);
    const EarthPressureInput& in = a.input;
    checkInputIsFinite(in, problem.layers);
    a.soil = buildSublayers(problem.layers, in.freeHeight, in.waterBackfill);

    writeWallInformation(in, outputs);
    writeSurchargeInformation(in, outputs);
    writeSoilInformation(a.soil, in.unitsCode, outputs);
    // Checked after the echo, so the report shows the data that were refused.
    checkSublayers(a.soil, in);
    checkSurchargeGeometry(in.loads, in.freeHeight, in.wallLength);
    const bool trapezoidal = in.code == 3;
    if (trapezoidal) checkTrapezoidSupports(in);

    applyCoefficients(a.soil, in, outputs);
    computeOverburden(a.soil, in);
    writeOverburdenTable(a.soil, in.unitsCode, outputs);
    restoreTotalStress(a.soil, in);

    a.forces = activeForces(a.soil, in);
    writeActiveForces(a.soil, a.forces, in, outputs);

    a.profile = layeredProfile(a.soil, in);
    // The trapezoid is sized from the active force the generated profile summed above the
    // excavation level.
    if (trapezoidal) a.trapezoid = apparentPressureTrapezoid(in, a.profile.activeForce);
    return a;
}

} // namespace korvel::engine
