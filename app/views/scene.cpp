/*
 * Builds the 3-D scene of a model: the dimensions are computed first because every part builder
 * lays itself out from them, then soil, wall, surface loads, wall loads and, when switched on,
 * tiebacks are added; also supplies the layer and symbol palettes and the unit-centre and
 * backfill-slope helpers.
 */
#include "app/views/scene.h"

#include "app/views/scene_parts.h"

#include <cmath>

namespace korvel::app {

TColor LayerColor(int layerIndex) {
    static constexpr TColor kColors[10] = {
        {0.8f, 0.55f, 0.0f},   {0.55f, 0.4f, 0.2f}, {0.4f, 0.4f, 0.2f}, {0.4f, 0.4f, 0.55f},
        {0.0f, 0.5f, 0.5f},    {0.2f, 0.2f, 0.55f}, {0.8f, 0.0f, 0.8f}, {0.4f, 0.4f, 0.55f},
        {0.15f, 0.15f, 0.45f}, {0.65f, 0.4f, 0.2f}};
    // The % operator keeps the dividend's sign, so layer -3 gives -3, which is shifted to 7;
    // colours repeat every ten layers.
    const int n = layerIndex % 10;
    return kColors[n < 0 ? n + 10 : n];
}

TColor SymbolColor(int index) {
    static constexpr TColor kColors[7] = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0},
                                          {1, 0, 1}, {0, 1, 1}, {1, 1, 0}};
    // Index 0 and any out-of-range index give black.
    return index >= 1 && index <= 6 ? kColors[index] : kColors[0];
}

std::vector<double> UnitCentres(const TSceneDimensions& d) {
    std::vector<double> y;
    for (int j = 0; j < 10; ++j) {
        y.push_back(-d.W * (j + 0.5));
        y.push_back(d.W * (j + 0.5));
    }
    return y;
}

double BackfillRise(const TSceneDimensions& d, double slopeDegrees, double x) {
    if (slopeDegrees <= 0) return 0;
    const double face = -d.T / 2;
    const double farEdge = -2 * d.D;
    if (farEdge >= face) return 0;
    // 0 at the wall face and 1 at the far edge, clamped beyond both, so the surface is flat in
    // front of the face and behind the far edge.
    const double t = std::clamp((x - face) / (farEdge - face), 0.0, 1.0);
    return t * 2 * d.D * std::tan(slopeDegrees * 3.1416 / 180);
}

TScene BuildScene(const TProgramData& model, const TSceneSwitches& switches,
                  const std::vector<TDeflectionPoint>& deflection) {
    TScene scene;
    scene.dims = ComputeSceneDimensions(model);
    AddSoilLayers(scene, model, switches);
    AddWall(scene, switches, deflection);
    AddSurfaceLoads(scene, model, switches);
    AddWallLoads(scene, model, switches);
    if (switches.On(TSceneItem::Tiebacks)) AddTiebacks(scene, model);
    return scene;
}

} // namespace korvel::app
