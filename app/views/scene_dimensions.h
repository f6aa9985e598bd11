#pragma once

#include "app/model/program_data.h"

// The sizes the 3-D scene is laid out with, in the scene's length unit: feet for an English
// model (whose lengths are held in inches), metres in SI, the entered unit in "other" units.
namespace korvel::app {

// Factors from the model's units to the scene's unit.
struct TSceneUnits {
    double modelLength = 1; // inches -> feet in English
    double tableDepth = 1;  // depths of the tables are entered in feet or metres already
    double smallLength = 1; // surcharge distances: inches -> feet, millimetres -> metres
    bool siArea = false;    // tieback areas in mm^2 (SI)
    static TSceneUnits Of(int unitSystem);
};

struct TSceneDimensions {
    TSceneUnits units;
    double L = 0;         // wall length
    double increment = 0; // increment length
    double H = 0;         // free height: the excavation level
    double W = 0;         // wall width (Wa, or L/10)
    double P = 0;         // p-y width (Wp, or L/10)
    double T = 0;         // wall thickness
    double c = 0;         // reach of the surcharges from the wall
    double B = 0;         // 5 W
    double D = 0;         // max(2.5 B, c)
    double Zmax = 0;      // max(L, bottom of the last soil layer)
    double E = 0;         // max(2 Zmax, D, B)
};

// True when the model defines soil layers: its data file carries the layer records.
bool ModelHasSoilLayers(const TProgramData& model);

TSceneDimensions ComputeSceneDimensions(const TProgramData& model);

} // namespace korvel::app
