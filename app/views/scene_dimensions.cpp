/*
 * Derives the scene's layout sizes from a model: unit factors per unit system, the wall length
 * from the increments, widths with L/10 fallbacks, and ground extents D and E grown to cover the
 * surcharges and the deepest soil layer.
 */
#include "app/views/scene_dimensions.h"

#include "app/model/model_records.h"

#include <algorithm>

namespace korvel::app {
namespace {

// Columns of the surcharge table.
constexpr int kSurchargeType = 0;
constexpr int kSurchargeDistance = 2;
constexpr int kSurchargeWidth = 3;
constexpr int kStripLoad = 3;

// Farthest surcharge reach, scaled by 0.9. A strip load adds half its width, so distance 120 and
// width 48 in English give 0.9 × 144 / 12 = 10.8 feet.
double SurchargeReach(const TProgramData& model, const TSceneUnits& u) {
    if (!model.ApplySurcharge) return 0;
    const TGridTable& t = model.Tables().SurchargeTable();
    double reach = 0;
    for (int r = 0; r < t.RowCount(); ++r) {
        double x = t.Cell(kSurchargeDistance, r).GetFloat();
        if (t.Cell(kSurchargeType, r).GetInteger() == kStripLoad)
            x += t.Cell(kSurchargeWidth, r).GetFloat() / 2;
        reach = std::max(reach, 0.9 * x * u.smallLength);
    }
    return reach;
}

} // namespace

TSceneUnits TSceneUnits::Of(int unitSystem) {
    switch (unitSystem) {
    // System 1 (English) turns inch lengths into feet; system 2 (SI) turns millimetre surcharge
    // distances into metres and flags tieback areas as mm^2; any other system keeps every factor
    // at 1.
    case 1:
        return {1.0 / 12, 1, 1.0 / 12, false};
    case 2:
        return {1, 1, 1.0 / 1000, true};
    default:
        return {};
    }
}

bool ModelHasSoilLayers(const TProgramData& model) {
    return DerivedEarthPressureCode(model, false) >= 2 || DerivedPYCurveCode(model) == 2;
}

TSceneDimensions ComputeSceneDimensions(const TProgramData& model) {
    TSceneDimensions d;
    d.units = TSceneUnits::Of(model.UnitSystem);
    const double f = d.units.modelLength;
    d.increment = model.IncrementLength * f;
    d.L = model.IncrementCount * d.increment;
    d.H = model.FreeHeight * f;
    d.W = model.WidthActive != 0 ? model.WidthActive * f : d.L / 10;
    d.P = model.WidthPY != 0 ? model.WidthPY * f : d.L / 10;
    // When the two widths differ, the thickness follows the p-y width; otherwise it is a tenth of
    // the wall width.
    d.T = model.WidthPY != model.WidthActive ? d.P / 4 : d.W / 10;
    d.c = SurchargeReach(model, d.units);
    d.B = 5 * d.W;
    d.D = std::max(2.5 * d.B, d.c);
    d.Zmax = d.L;
    const TGridTable& layers = model.Tables().NewSoil();
    if (ModelHasSoilLayers(model) && layers.RowCount() > 0)
        d.Zmax =
            std::max(d.L, layers.Cell(1, layers.RowCount() - 1).GetFloat() * d.units.tableDepth);
    d.E = std::max({2 * d.Zmax, d.D, d.B});
    return d;
}

} // namespace korvel::app
