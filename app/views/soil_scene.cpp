#include "app/views/scene_parts.h"

#include <algorithm>

namespace korvel::app {
namespace {

constexpr int kLayerBottom = 1;
constexpr TColor kWaterColor{0, 0, 1};

// A box of soil across the full scene width in Y, from `top` to `bottom` depth, X from x0 to
// x1; the top corners at the far backfill edge are raised by `rise`.
void AddSoilBox(TMesh& mesh, const TSceneDimensions& d, double x0, double x1, double top,
                double bottom, double rise, TColor color) {
    if (bottom <= top || x1 <= x0) return;
    const double y0 = -2 * d.B, y1 = 2 * d.B;
    const double zb = -bottom, zt = -top;
    const TVec3 corner[8] = {{x0, y0, zb},        {x1, y0, zb}, {x0, y1, zb},        {x1, y1, zb},
                             {x0, y0, zt + rise}, {x1, y0, zt}, {x0, y1, zt + rise}, {x1, y1, zt}};
    AddHexahedron(mesh, corner, color.WithAlpha(0.5f), color.WithAlpha(1));
}

// A water table: a blue plane over one half of the scene with a 5 x 5 grid of symbols.
void AddWaterTable(TMesh& mesh, const TSceneDimensions& d, double x0, double x1, double depth,
                   float symbolAlpha) {
    const double z = -depth;
    const double y0 = -2 * d.B, y1 = 2 * d.B;
    const std::vector<TVec3> plane = {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
    mesh.AddTwoSided(plane, kWaterColor.WithAlpha(0.75f));
    mesh.AddLineLoop(plane, kWaterColor);
    const double size = 4 * d.increment;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            AddInvertedPyramid(mesh,
                               {x0 + (x1 - x0) * (i + 0.5) / 5, y0 + (y1 - y0) * (j + 0.5) / 5, z},
                               size, kWaterColor.WithAlpha(symbolAlpha), kWaterColor);
}

} // namespace

void AddSoilLayers(TScene& scene, const TProgramData& model, const TSceneSwitches& switches) {
    if (!switches.On(TSceneItem::SoilLayers) || !ModelHasSoilLayers(model)) return;
    const TSceneDimensions& d = scene.dims;
    const TGridTable& layers = model.Tables().NewSoil();
    const double wallFace = d.T / 2;
    const double farRise = BackfillRise(d, model.BackfillSlope, -2 * d.D);
    double top = 0;
    for (int n = 0; n < layers.RowCount(); ++n) {
        const double bottom = layers.Cell(kLayerBottom, n).GetFloat() * d.units.tableDepth;
        const TColor color = LayerColor(n);
        const double rise = n == 0 ? farRise : 0;
        // Backfill side down to the wall bottom, excavation side from the excavation level
        // down to the wall bottom, and everything below the wall across the full width.
        AddSoilBox(scene.ground, d, -2 * d.D, -wallFace, top, std::min(bottom, d.L), rise, color);
        AddSoilBox(scene.ground, d, wallFace, 2 * d.D, std::max(top, d.H), std::min(bottom, d.L), 0,
                   color);
        AddSoilBox(scene.ground, d, -2 * d.D, 2 * d.D, std::max(top, d.L), bottom,
                   top >= d.L ? rise : 0, color);
        top = bottom;
    }
    if (!switches.On(TSceneItem::WaterLevel)) return;
    // A water table deeper than the scene (a common way of saying "no water") is not drawn.
    const double backfill = model.WaterDepthBackfill * d.units.modelLength;
    const double excavation = model.WaterDepthExcavation * d.units.modelLength;
    if (backfill >= 0 && backfill <= d.Zmax)
        AddWaterTable(scene.ground, d, -2 * d.D, -wallFace, backfill, 0.5f);
    if (excavation >= 0 && excavation <= d.Zmax)
        AddWaterTable(scene.ground, d, wallFace, 2 * d.D, excavation, 0.75f);
}

} // namespace korvel::app
