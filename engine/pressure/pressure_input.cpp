/*
 * Copies the problem's header, site, surcharge and control data into the earth-pressure input. Two
 * checks stop the run through stopWithMessage. checkInputIsFinite runs before any sublayer is
 * built, so NaN or infinite values never reach the stress and pressure formulas.
 * checkSurchargeGeometry runs after the input echo, so the report shows the refused data.
 */
#include "engine/pressure/pressure_input.h"

#include "engine/common/error_stop.h"
#include "engine/common/unit_labels.h"

#include <cmath>
#include <string>

namespace korvel::engine {

EarthPressureInput earthPressureInput(const Problem& problem) {
    EarthPressureInput in;
    in.unitsCode = problem.header.unitsCode;
    in.code = problem.header.earthPressureCode;
    in.freeHeight = problem.site.freeHeight;
    in.widthActive = problem.site.widthForPressure;
    in.widthResistance = problem.site.widthForResistance;
    in.waterBackfill = problem.site.waterBackfill;
    in.waterExcavation = problem.site.waterExcavation;
    in.factor = problem.site.activeFactor;
    in.slope = problem.site.backfillSlope;
    in.uniformPressure = problem.surchargeRecord.uniformPressure;
    // The unit weight of water is not read from the data; it follows the units code.
    in.gammaWater = unitWeightOfWater(in.unitsCode);
    in.wallLength = problem.control.wallLength();
    in.tiebacks = problem.header.tiebacks;
    in.firstTiebackDepth = problem.firstSupportDepth;
    in.lastTiebackDepth = problem.lastSupportDepth;
    // The load list is copied by value along with the older single-surcharge record, and both are
    // checked below.
    in.loads = problem.surcharges;
    in.legacy = problem.surchargeRecord;
    return in;
}

void checkInputIsFinite(const EarthPressureInput& in, const std::vector<SoilLayer>& layers) {
    // Site values are gathered into one array so one loop checks them all; the message does not
    // name which value failed.
    const double site[] = {in.freeHeight,
                           in.widthActive,
                           in.widthResistance,
                           in.waterBackfill,
                           in.waterExcavation,
                           in.factor,
                           in.slope,
                           in.uniformPressure,
                           in.wallLength,
                           in.legacy.distance,
                           in.legacy.pointLoad,
                           in.legacy.lineLoad,
                           in.legacy.stripLoad,
                           in.legacy.stripWidth};
    for (double v : site)
        if (!std::isfinite(v))
            stopWithMessage("ERROR STOP -- WALL, SITE OR SURCHARGE DATA HOLD A VALUE THAT IS NOT "
                            "A NUMBER");
    for (size_t k = 0; k < in.loads.size(); ++k) {
        const auto& load = in.loads[k];
        if (!std::isfinite(load.magnitude) || !std::isfinite(load.distance) ||
            !std::isfinite(load.width))
            stopWithMessage("ERROR STOP -- SURCHARGE LOAD " + std::to_string(k + 1) +
                            " HOLDS A VALUE THAT IS NOT A NUMBER");
    }
    // A layer is checked through its bottom and every entry of its top array; any non-finite entry
    // stops the run with the 1-based layer number.
    for (size_t k = 0; k < layers.size(); ++k) {
        bool finite = std::isfinite(layers[k].bottom);
        for (double v : layers[k].top)
            finite = finite && std::isfinite(v);
        if (!finite)
            stopWithMessage("ERROR STOP -- SOIL LAYER " + std::to_string(k + 1) +
                            " HOLDS A VALUE THAT IS NOT A NUMBER");
    }
}

void checkSurchargeGeometry(const std::vector<SurchargeLoad>& loads, double freeHeight,
                            double wallLength) {
    // Without loads neither the height nor the wall length is divided by, so zero or negative
    // values are accepted here.
    if (loads.empty()) return;
    // The negated comparisons also stop on NaN.
    if (!(freeHeight > 0))
        stopWithMessage("ERROR STOP -- SURCHARGE LOADS NEED A FREE HEIGHT OF WALL GREATER THAN 0");
    if (!(wallLength > 0))
        stopWithMessage("ERROR STOP -- SURCHARGE LOADS NEED A WALL LENGTH GREATER THAN 0");
}

} // namespace korvel::engine
