/*
 * Builds the load, restraint, spring and tieback geometry of the wall scene from the model's
 * tables. Each helper adds shapes to scene.wall and, except AddSlab, records TSceneSymbol entries.
 * AddSurfaceLoads and AddWallLoads check both a scene switch and a model flag before calling the
 * helpers, while AddTiebacks checks only the model flag. Positions use x across the wall (negative
 * behind it, in the backfill), y along it at the unit centres, and z up. Node n lies at z = -n *
 * increment. Symbol sizes are scaled from the wall dimension W.
 */
#include "app/views/node_ranges.h"
#include "app/views/scene_parts.h"

#include <algorithm>
#include <cmath>

namespace korvel::app {
namespace {

constexpr float kArrowAlpha = 0.6f;
constexpr float kSlabAlpha = 0.25f;
constexpr TColor kSpringFace{0.5f, 0.5f, 0.5f};
constexpr TColor kOrange{1, 0.5f, 0};
constexpr TColor kTiebackFace{0.5f, 0.75f, 0.75f};
// Colour indices handed to SymbolColor.
constexpr int kBlue = 1, kGreen = 2, kRed = 3;

void AddArrowSymbol(TScene& scene, TSceneItem item, TVec3 tip, TVec3 direction, double size,
                    int color) {
    const TColor c = SymbolColor(color);
    AddArrow(scene.wall, tip, direction, size, c.WithAlpha(kArrowAlpha), c);
    // The symbol stores the direction normalised, while the drawn arrow receives it as passed.
    scene.symbols.push_back({item, TSceneSymbol::Shape::Arrow, tip, Normalized(direction), size});
}

// A load on the ground at `ground`: pointing down onto it, or up from it for a negative value.
void AddGroundLoad(TScene& scene, TSceneItem item, TVec3 ground, double value, double size,
                   int color) {
    // A zero value is drawn as a downward arrow. For a negative value the tip is raised by size,
    // so the upward arrow starts at the ground point.
    if (value >= 0)
        AddArrowSymbol(scene, item, ground, {0, 0, -1}, size, color);
    else
        AddArrowSymbol(scene, item, ground + TVec3{0, 0, size}, {0, 0, 1}, size, color);
}

// A moment or slope symbol in the X-Z plane about a wall node; the sign picks the head's end.
void AddTurnSymbol(TScene& scene, TSceneItem item, TVec3 centre, double value, double size,
                   int color) {
    const TColor c = SymbolColor(color);
    // The ring lies in the plane of z and x, and value >= 0 decides which end carries the head.
    AddHalfRing(scene.wall, centre, {0, 0, 1}, {1, 0, 0}, size, value >= 0,
                c.WithAlpha(kArrowAlpha), c);
    scene.symbols.push_back({item, TSceneSymbol::Shape::HalfRing, centre, {0, 1, 0}, size});
}

// A translucent slab lying on the backfill surface between x0 and x1 (x0 < x1 <= 0).
void AddSlab(TScene& scene, double x0, double x1, double thickness, double slope, int color) {
    const TSceneDimensions& d = scene.dims;
    // The slab spans -2B to 2B along the wall, and each x end sits at its own backfill height, so
    // the slab follows the slope.
    const double y0 = -2 * d.B, y1 = 2 * d.B;
    const double z0 = BackfillRise(d, slope, x0), z1 = BackfillRise(d, slope, x1);
    // The first four corners are the underside and the last four are the same points raised by
    // thickness.
    const TVec3 corner[8] = {{x0, y0, z0},
                             {x1, y0, z1},
                             {x0, y1, z0},
                             {x1, y1, z1},
                             {x0, y0, z0 + thickness},
                             {x1, y0, z1 + thickness},
                             {x0, y1, z0 + thickness},
                             {x1, y1, z1 + thickness}};
    const TColor c = SymbolColor(color);
    AddHexahedron(scene.wall, corner, c.WithAlpha(kSlabAlpha), c);
}

// A slab from x0 to x1 behind the wall with rows of downward arrows onto it at the given
// distances, one per wall unit.
void AddLoadedStrip(TScene& scene, TSceneItem item, double x0, double x1,
                    const std::vector<double>& rows, double value, double size, double slope,
                    int color) {
    const TSceneDimensions& d = scene.dims;
    // The arrows stand on the slab's top face, which is why thickness is added to their height
    // below.
    const double thickness = d.W / 8;
    // Callers may pass the ends in either order.
    AddSlab(scene, std::min(x0, x1), std::max(x0, x1), thickness, slope, color);
    for (double x : rows)
        for (double y : UnitCentres(d))
            AddGroundLoad(scene, item, {x, y, BackfillRise(d, slope, x) + thickness}, value, size,
                          color);
}

void AddUniformLoad(TScene& scene, const TProgramData& model) {
    const TSceneDimensions& d = scene.dims;
    std::vector<double> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back(-d.T / 2 - (2 * d.D - d.T / 2) * (i + 0.5) / 3);
    AddLoadedStrip(scene, TSceneItem::UniformLoad, -2 * d.D, -d.T / 2, rows, model.UniformSurcharge,
                   2 * d.W / 3, model.BackfillSlope, kGreen);
}

void AddSurcharges(TScene& scene, const TProgramData& model) {
    const TSceneDimensions& d = scene.dims;
    const TGridTable& t = model.Tables().SurchargeTable();
    const double slope = model.BackfillSlope;
    for (int r = 0; r < t.RowCount(); ++r) {
        const int type = t.Cell(0, r).GetInteger();
        const double value = t.Cell(1, r).GetFloat();
        // The table distance is negated so the load lies behind the wall, in the backfill.
        const double x = -t.Cell(2, r).GetFloat() * d.units.smallLength;
        const double width = t.Cell(3, r).GetFloat() * d.units.smallLength;
        // Rows with a zero value draw nothing, and types other than 1 to 3 are ignored.
        if (value == 0) continue;
        // Type 1 draws one arrow at y = 0, and type 2 draws one arrow at each unit centre.
        if (type == 1) {
            AddGroundLoad(scene, TSceneItem::AdditionalSurcharge, {x, 0, BackfillRise(d, slope, x)},
                          value, 4 * d.W / 3, kRed);
        } else if (type == 2) {
            for (double y : UnitCentres(d))
                AddGroundLoad(scene, TSceneItem::AdditionalSurcharge,
                              {x, y, BackfillRise(d, slope, x)}, value, 4 * d.W / 3, kGreen);
        } else if (type == 3) {
            const double half = std::abs(width) / 2;
            // A strip has rows at both edges and at the centre. For example, width 4 at x = -10
            // gives a slab from -12 to -8 with rows at -8, -10 and -12. A zero width gives one
            // row.
            const std::vector<double> rows =
                half > 0 ? std::vector<double>{x + half, x, x - half} : std::vector<double>{x};
            AddLoadedStrip(scene, TSceneItem::AdditionalSurcharge, x - half, x + half, rows, value,
                           2 * d.W / 3, slope, kBlue);
        }
    }
}

double NodeZ(const TSceneDimensions& d, int node) {
    return -node * d.increment;
}

void AddConcentratedLoads(TScene& scene, const TProgramData& model) {
    const TSceneDimensions& d = scene.dims;
    const TGridTable& t = model.Tables().BoundCond();
    const double s = 4 * d.W / 3;
    // Column 0 chooses interpolation, columns 1 and 2 are the start and end nodes, and columns 3
    // to 5 hold the lateral, moment and axial values.
    for (const TNodeRange& range : NodeRanges(t, 0, 1, 2, model.IncrementCount))
        for (int node = range.from; node <= range.to; ++node) {
            const double lateral = range.ValueAt(t, 3, node);
            const double moment = range.ValueAt(t, 4, node);
            const double axial = range.ValueAt(t, 5, node);
            const double z = NodeZ(d, node);
            for (double y : UnitCentres(d)) {
                // A push ends at the face it pushes on.
                if (lateral > 0)
                    AddArrowSymbol(scene, TSceneItem::ConcentratedLoads, {-d.T / 2, y, z},
                                   {1, 0, 0}, s, kRed);
                if (lateral < 0)
                    AddArrowSymbol(scene, TSceneItem::ConcentratedLoads, {d.T / 2, y, z},
                                   {-1, 0, 0}, s, kRed);
                if (moment != 0)
                    AddTurnSymbol(scene, TSceneItem::ConcentratedLoads, {0, y, z}, moment, 4 * d.W,
                                  kGreen);
                // Along the wall axis, a positive (compressive) load pointing down.
                if (axial > 0)
                    AddArrowSymbol(scene, TSceneItem::ConcentratedLoads, {0, y, z}, {0, 0, -1}, s,
                                   kBlue);
                // The tip is raised by s, so the upward arrow starts at the node.
                if (axial < 0)
                    AddArrowSymbol(scene, TSceneItem::ConcentratedLoads, {0, y, z + s}, {0, 0, 1},
                                   s, kBlue);
            }
        }
}

void AddBoundaryConditions(TScene& scene, const TProgramData& model) {
    const TSceneDimensions& d = scene.dims;
    const TGridTable& t = model.Tables().SoilLayer();
    for (int r = 0; r < t.RowCount(); ++r) {
        const int node = t.Cell(1, r).GetInteger();
        // Rows naming a node outside 0..IncrementCount are skipped.
        if (node < 0 || node > model.IncrementCount) continue;
        const double z = NodeZ(d, node);
        // Type 2 draws a slope symbol using the value in column 3. Any other type draws a
        // displacement arrow whose direction is the sign of column 2.
        const bool slope = t.Cell(0, r).GetInteger() == 2;
        for (double y : UnitCentres(d)) {
            if (slope) {
                AddTurnSymbol(scene, TSceneItem::BoundaryConditions, {0, y, z},
                              t.Cell(3, r).GetFloat(), 2 * d.W, kGreen);
                continue;
            }
            // A displacement leaves the face it moves away from.
            const double s = 2 * d.W / 3;
            // Zero counts as positive. With T = 1 and s = 2, a positive arrow has its tip at x =
            // 2.5 and its tail at the face, x = 0.5.
            const double dir = t.Cell(2, r).GetFloat() >= 0 ? 1 : -1;
            AddArrowSymbol(scene, TSceneItem::BoundaryConditions, {dir * (d.T / 2 + s), y, z},
                           {dir, 0, 0}, s, kRed);
        }
    }
}

void AddSprings(TScene& scene, const TProgramData& model) {
    const TSceneDimensions& d = scene.dims;
    const TGridTable& t = model.Tables().SoilStrength();
    for (const TNodeRange& range : NodeRanges(t, 0, 1, 2, model.IncrementCount))
        for (int node = range.from; node <= range.to; ++node) {
            const double z = NodeZ(d, node);
            for (double y : UnitCentres(d)) {
                // A strut-like block on the excavation face, half an increment high.
                const TVec3 low{d.T / 2, y - d.T / 2, z - d.increment / 4};
                const TVec3 high{d.T / 2 + d.W, y + d.T / 2, z + d.increment / 4};
                AddBox(scene.wall, low, high, kSpringFace, kOrange);
                scene.symbols.push_back({TSceneItem::LateralSprings,
                                         TSceneSymbol::Shape::Box,
                                         0.5 * (low + high),
                                         {1, 0, 0},
                                         d.increment / 2});
            }
        }
}

} // namespace

void AddSurfaceLoads(TScene& scene, const TProgramData& model, const TSceneSwitches& switches) {
    // Only a positive uniform surcharge is drawn.
    if (switches.On(TSceneItem::UniformLoad) && model.UniformSurcharge > 0)
        AddUniformLoad(scene, model);
    if (switches.On(TSceneItem::AdditionalSurcharge) && model.ApplySurcharge)
        AddSurcharges(scene, model);
}

void AddWallLoads(TScene& scene, const TProgramData& model, const TSceneSwitches& switches) {
    if (switches.On(TSceneItem::ConcentratedLoads) && model.ApplyConcentratedLoads)
        AddConcentratedLoads(scene, model);
    if (switches.On(TSceneItem::BoundaryConditions) && model.ApplyRestraints)
        AddBoundaryConditions(scene, model);
    if (switches.On(TSceneItem::LateralSprings) && model.ApplySprings) AddSprings(scene, model);
}

int TiebacksPerSide(double W, double spacing) {
    // Also rejects NaN and infinite spacings.
    if (!(spacing > 0) || !std::isfinite(spacing)) return 0;
    // For example, W = 2 with spacing 4 gives 5, and spacing 1 gives 20, which is clamped to 10.
    const double n = std::round(10 * W / spacing);
    return static_cast<int>(std::clamp(n, 0.0, 10.0));
}

void AddTiebacks(TScene& scene, const TProgramData& model) {
    if (!model.ApplyTiebacks) return;
    const TSceneDimensions& d = scene.dims;
    const TGridTable& t = model.Tables().TiebackTable1();
    for (int r = 0; r < t.RowCount(); ++r) {
        const double depth = t.Cell(0, r).GetFloat() * d.units.tableDepth;
        double area = std::max(t.Cell(1, r).GetFloat(), 0.0);
        if (d.units.siArea) area /= 1e6; // mm^2 -> m^2
        // The tendon is drawn as a square of the same cross-sectional area.
        const double side = std::sqrt(area) * d.units.modelLength;
        const double length = t.Cell(3, r).GetFloat() * d.units.tableDepth;
        // Degrees to radians.
        const double angle = t.Cell(4, r).GetFloat() * 3.1416 / 180;
        const double spacing = t.Cell(5, r).GetFloat() * d.units.tableDepth;
        const int n = TiebacksPerSide(d.W, spacing);
        // The tendon leaves the wall into the backfill, inclined down by its angle.
        const TVec3 axis{-std::cos(angle), 0, -std::sin(angle)};
        const TVec3 across{0, 1, 0};
        // The tendon's square section is spanned by `across` and `normal`, both perpendicular to
        // the axis.
        const TVec3 normal = Cross(axis, across);
        for (int k = 0; k < n; ++k)
            for (double sign : {-1.0, 1.0}) {
                // Heads sit in pairs at ±spacing * (k + 0.5), giving 2n per row. For example,
                // spacing 3 and n = 2 place them at ±1.5 and ±4.5.
                const TVec3 head{-d.T / 2, sign * spacing * (k + 0.5), -depth};
                // The offset centres the square section on the head.
                AddOrientedBox(scene.wall, head - (side / 2) * (across + normal), length * axis,
                               side * across, side * normal, kTiebackFace, kOrange);
                const TVec3 anchor = head + length * axis;
                // The anchor is a block of side 4 * side and length length / 8, centred on the
                // tendon's far end.
                AddOrientedBox(scene.wall, anchor - (2 * side) * (across + normal),
                               (length / 8) * axis, 4 * side * across, 4 * side * normal,
                               kTiebackFace, kOrange);
                scene.symbols.push_back(
                    {TSceneItem::Tiebacks, TSceneSymbol::Shape::Tieback, head, axis, length});
            }
    }
}

} // namespace korvel::app
