#include "engine/pressure/earth_pressure.h"

#include "engine/common/error_stop.h"

namespace korvel::engine {

EarthPressureResult runEarthPressure(const Problem&, const RunOutputs&) {
    stopWithMessage("ERROR STOP -- GENERATED EARTH PRESSURE IS NOT AVAILABLE IN THIS BUILD");
}

double surchargePressure(const std::vector<SurchargeLoad>&, double, double, double) {
    stopWithMessage("ERROR STOP -- SURCHARGE PRESSURES ARE NOT AVAILABLE IN THIS BUILD");
}

} // namespace korvel::engine
