#pragma once

#include "app/views/scene.h"

// The builders of the scene's parts, each adding its item to a scene under construction.
namespace korvel::app {

// Y centres of the 20 wall units: +-W (j + 1/2), j = 0..9.
std::vector<double> UnitCentres(const TSceneDimensions& d);

// Height of the backfill surface above Z = 0 at `x` (<= 0): 0 at the wall face rising to
// 2 D tan(slope) at the far edge.
double BackfillRise(const TSceneDimensions& d, double slopeDegrees, double x);

void AddSoilLayers(TScene& scene, const TProgramData& model, const TSceneSwitches& switches);
void AddWall(TScene& scene, const TSceneSwitches& switches,
             const std::vector<TDeflectionPoint>& deflection);
void AddSurfaceLoads(TScene& scene, const TProgramData& model, const TSceneSwitches& switches);
void AddWallLoads(TScene& scene, const TProgramData& model, const TSceneSwitches& switches);
void AddTiebacks(TScene& scene, const TProgramData& model);

// Offsets across a bent axis (X-Z plane) at each node, towards the excavation side, that keep
// `halfThickness` perpendicular to the neighbouring increments: the mitre of their normals.
std::vector<TVec3> MitreOffsets(const std::vector<TVec3>& axis, double halfThickness);

// Tiebacks drawn on each side of the middle for a spacing: round(10 W / spacing), none for a
// spacing that is not positive, at most the 10 wall units of a side.
int TiebacksPerSide(double W, double spacing);

} // namespace korvel::app
