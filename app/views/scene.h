#pragma once

#include "app/model/program_data.h"
#include "app/views/scene_dimensions.h"
#include "app/views/scene_mesh.h"

#include <array>
#include <vector>

// The 3-D scene of a model, computed without OpenGL: the wall units, the soil layers and water
// tables, the loads, tiebacks, springs and restraints, and the wall bent to the computed
// deflection. Coordinates: X across the wall (backfill side negative), Y along the wall, Z up
// (the ground at the wall top is Z = 0, a depth d lies at Z = -d).
namespace korvel::app {

// The items of the "Show 3DView" menu, in its order.
enum class TSceneItem {
    Wall,
    SoilLayers,
    WaterLevel,
    UniformLoad,
    AdditionalSurcharge,
    ConcentratedLoads,
    Tiebacks,
    BoundaryConditions,
    LateralSprings,
};
inline constexpr int kSceneItemCount = 9;

struct TSceneSwitches {
    std::array<bool, kSceneItemCount> items{true, true, true, true, true, true, true, true, true};
    bool axes = true;
    bool deformed = false;   // "Show Deformed Shape"
    bool undeformed = false; // "Show Undeformed Model"
    double factor = 0;       // deformation factor

    bool On(TSceneItem item) const { return items[static_cast<int>(item)]; }
    void Set(TSceneItem item, bool on) { items[static_cast<int>(item)] = on; }
};

// One point of the deflection graph as the graph holds it: depth in feet (English) or metres,
// deflection in the model's length unit (inches in English).
struct TDeflectionPoint {
    double depth = 0;
    double deflection = 0;
};

// A symbol placed in the scene, kept beside the mesh so the placement can be checked.
struct TSceneSymbol {
    enum class Shape { Arrow, HalfRing, Box, Tieback };
    TSceneItem item;
    Shape shape;
    TVec3 at;        // arrow tip, ring centre, box centre, tieback head at the wall
    TVec3 direction; // arrow direction, ring plane normal, tieback axis
    double size = 0;
};

struct TScene {
    TSceneDimensions dims;
    TMesh wall;   // display list 2: the wall and every symbol
    TMesh ground; // display list 5: soil layers and water tables
    std::vector<TSceneSymbol> symbols;
    // The bent wall axis (X offset, Z) from the top node down, when the deformed shape is on.
    std::vector<TVec3> deformedAxis;
};

// Colours of the scene.
TColor LayerColor(int layerIndex);
TColor SymbolColor(int index); // 1 blue, 2 green, 3 red, 4 magenta, 5 cyan, 6 yellow

TScene BuildScene(const TProgramData& model, const TSceneSwitches& switches,
                  const std::vector<TDeflectionPoint>& deflection);

} // namespace korvel::app
