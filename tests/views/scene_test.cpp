/*
 * Tests the scene model behind the 3-D view without drawing anything. ComputeSceneDimensions
 * derives the scene's sizes from the wall and soil. BuildScene turns a model, item switches and an
 * optional deflection graph into ground and wall meshes plus symbols. NodeRanges, TiebacksPerSide,
 * DeflectionOf, MitreOffsets and AddBox are checked on their own. Models come from ModelFixture
 * with BuildWall or from a bundled example, and SymbolsOf picks out one item's symbols so tests
 * can count them.
 */
#include "app/views/deflection_graph.h"
#include "app/views/node_ranges.h"
#include "app/views/scene.h"
#include "app/views/scene_parts.h"
#include "tests/views/views_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>

namespace korvel::app::test {
namespace {

// Keeps the scene's order and takes each matching symbol once, so counts match the scene's own.
std::vector<TSceneSymbol> SymbolsOf(const TScene& scene, TSceneItem item) {
    std::vector<TSceneSymbol> found;
    for (const TSceneSymbol& s : scene.symbols)
        if (s.item == item) found.push_back(s);
    return found;
}

// W, P, T, D and Zmax are expected directly; B and E are checked as values derived from them.
struct DimensionCase {
    const char* name;
    std::function<void(TProgramData&)> build;
    double W, P, T, D, Zmax;
};

TEST(SceneDimensions, FollowWidthsSurchargesAndLayers) {
    // For the soldier piles B = 5 x 2.4 = 12, so D = 2.5 x 12 = 30, and T = 0.6 / 4 = 0.15.
    const DimensionCase cases[] = {
        // Wa = Wp: a continuous wall, thickness W/10; no surcharge: D = 2.5 B = 12.5 W.
        {"sheet pile", [](TProgramData& m) { BuildWall(m, 100, 0.1, 4, 1, 1, 8); }, 1, 1, 0.1, 12.5,
         10},
        // Wa != Wp: soldier piles, thickness P/4.
        {"soldier piles", [](TProgramData& m) { BuildWall(m, 100, 0.1, 4, 2.4, 0.6, 8); }, 2.4, 0.6,
         0.15, 30, 10},
        // Zero widths fall back to L/10; soil below the wall sets Zmax.
        {"zero widths", [](TProgramData& m) { BuildWall(m, 100, 0.1, 4, 0, 0, 16); }, 1, 1, 0.1,
         12.5, 16},
        // English lengths in inches become feet; layer depths are feet already.
        {"English",
         [](TProgramData& m) {
             BuildWall(m, 50, 0.1, 4, 1, 1, 8);
             m.SetUnitSystem(1);
             // 50 increments of 6 in make 300 in, a 25 ft wall.
             m.IncrementLength = 6; // 25 ft wall
             // 24 in is 2 ft, so W = P = 2, T = W/10 = 0.2, B = 10 and D = 2.5 x 10 = 25.
             m.WidthActive = m.WidthPY = 24;
             // The new soil row's value of 30 is read as feet and lies below the wall, so Zmax =
             // 30.
             m.Tables().NewSoil().Cell(1, 0).SetFloat(30);
         },
         2, 2, 0.2, 25, 30},
        // A strip load reaching 0.9 (X + W/2) behind the wall widens the scene (mm in SI).
        {"strip surcharge",
         [](TProgramData& m) {
             BuildWall(m, 100, 0.1, 4, 1, 1, 8);
             m.SetApplySurcharge(true);
             // The strip is 4000 mm wide at 14000 mm, so 0.9 x (14 + 2) = 14.4 m becomes D.
             SetRow(m.Tables().SurchargeTable(), 0, {3, 20, 14000, 4000});
         },
         1, 1, 0.1, 14.4, 10},
    };
    for (const DimensionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModelFixture f;
        c.build(f.model);
        const TSceneDimensions d = ComputeSceneDimensions(f.model);
        EXPECT_NEAR(d.W, c.W, 1e-12);
        EXPECT_NEAR(d.P, c.P, 1e-12);
        EXPECT_NEAR(d.T, c.T, 1e-12);
        EXPECT_NEAR(d.B, 5 * c.W, 1e-12);
        EXPECT_NEAR(d.D, c.D, 1e-12);
        EXPECT_NEAR(d.Zmax, c.Zmax, 1e-12);
        // E is the largest of 2 Zmax, D and B; for the sheet pile that is max(20, 12.5, 5) = 20.
        EXPECT_NEAR(d.E, std::max({2 * c.Zmax, c.D, 5 * c.W}), 1e-12);
    }
}

TEST(SceneSoil, BackfillRisesToTheFarEdgeBySlope) {
    for (double slope : {0.0, 20.0}) {
        SCOPED_TRACE(slope);
        ModelFixture f;
        BuildWall(f.model, 100, 0.1, 4, 1, 1, 8);
        f.model.BackfillSlope = slope;
        TSceneSwitches soilOnly;
        // Water is switched off so the ground mesh holds only soil.
        soilOnly.Set(TSceneItem::WaterLevel, false);
        const TScene scene = BuildScene(f.model, soilOnly, {});
        // With a 1e-9 tolerance, this check holds only if the scene also converts degrees using
        // 3.1416.
        const double rise = 2 * scene.dims.D * std::tan(slope * 3.1416 / 180);
        // The ground spans x from -2D to 2D and reaches from z = -8 up to the rise at its far
        // edge.
        EXPECT_NEAR(scene.ground.Max().z, rise, 1e-9);
        EXPECT_NEAR(scene.ground.Min().z, -8, 1e-9);
        EXPECT_NEAR(scene.ground.Min().x, -2 * scene.dims.D, 1e-9);
        EXPECT_NEAR(scene.ground.Max().x, 2 * scene.dims.D, 1e-9);
    }
}

TEST(SceneSoil, WaterTablesWithinTheSoilAreDrawnDeeperOnesAreNot) {
    // Water surfaces are picked out as pure blue polygons at alpha 0.75, each keyed by the depth
    // of its first vertex.
    auto blueLevels = [](const TScene& scene) {
        std::set<double> levels;
        for (const TPrimitive& p : scene.ground.Primitives())
            if (p.kind == TPrimitive::Kind::Polygon && p.color.b == 1 && p.color.r == 0 &&
                p.color.a == 0.75f)
                levels.insert(scene.ground.Vertices()[p.first].z);
        return levels;
    };
    ModelFixture f;
    BuildWall(f.model, 100, 0.1, 4, 1, 1, 8);
    f.model.WaterDepthBackfill = 2;
    // The excavation's water table at 500 lies below the soil, so only the backfill level at -2 is
    // drawn.
    f.model.WaterDepthExcavation = 500;
    EXPECT_EQ(blueLevels(BuildScene(f.model, {}, {})), std::set<double>{-2});
    TSceneSwitches noWater;
    noWater.Set(TSceneItem::WaterLevel, false);
    EXPECT_TRUE(blueLevels(BuildScene(f.model, noWater, {})).empty());
}

TEST(NodeRanges, InterpolatedRowsReachTheNextRowsEnd) {
    struct Case {
        const char* name;
        std::vector<std::array<int, 3>> rows; // interpolation, start, end
        std::vector<std::pair<int, int>> drawn;
    };
    // A row with interpolation 2 runs on to the next row's end: {2,2,5} then {1,8,10} gives one
    // range from 2 to 10. The last node is passed as 40, so 2147483647 is clipped to 40 and a row
    // starting at 50 is dropped.
    const Case cases[] = {
        {"constant", {{1, 2, 5}}, {{2, 5}}},
        {"interpolated to the next row, which is not drawn alone",
         {{2, 2, 5}, {1, 8, 10}, {1, 12, 12}},
         {{2, 10}, {12, 12}}},
        {"end before start: the start node only", {{1, 7, 3}}, {{7, 7}}},
        {"last row interpolated: its own end", {{2, 4, 6}}, {{4, 6}}},
        {"clipped to the wall", {{1, 30, 2147483647}}, {{30, 40}}},
        {"beyond the wall: dropped", {{1, 50, 60}, {1, 0, 0}}, {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelFixture f;
        TGridTable& t = f.tables.SoilStrength();
        // The table is emptied first, so only the case's own rows count.
        t.SetRowCount(0);
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            SetRow(t, static_cast<int>(r),
                   {static_cast<double>(c.rows[r][0]), static_cast<double>(c.rows[r][1]),
                    static_cast<double>(c.rows[r][2]), 1, 0});
        std::vector<std::pair<int, int>> drawn;
        for (const TNodeRange& range : NodeRanges(t, 0, 1, 2, 40))
            drawn.emplace_back(range.from, range.to);
        EXPECT_EQ(drawn, c.drawn);
    }
}

TEST(NodeRanges, ValuesInterpolateAcrossALinkedRange) {
    ModelFixture f;
    TGridTable& t = f.tables.BoundCond();
    SetRow(t, 0, {2, 0, 0, 10, 0, 0});
    SetRow(t, 1, {1, 4, 4, -30, 0, 0});
    const auto ranges = NodeRanges(t, 0, 1, 2, 40);
    ASSERT_EQ(ranges.size(), 1u);
    // Column 3 falls linearly from 10 at node 0 to -30 at node 4, so node 1 gets 10 - 40/4 = 0.
    EXPECT_DOUBLE_EQ(ranges[0].ValueAt(t, 3, 0), 10);
    EXPECT_DOUBLE_EQ(ranges[0].ValueAt(t, 3, 1), 0);
    EXPECT_DOUBLE_EQ(ranges[0].ValueAt(t, 3, 4), -30);
}

TEST(SceneLoads, ConcentratedLoadsActAtEveryNodeOfTheirRange) {
    ModelFixture f;
    BuildWall(f.model, 100, 0.1, 4, 1, 1, 8);
    f.model.SetApplyConcentratedLoads(true);
    SetRow(f.tables.BoundCond(), 0, {1, 2, 4, 10, 0, 0});
    SetRow(f.tables.BoundCond(), 1, {1, 20, 20, -5, 3, 7});
    const TScene scene = BuildScene(f.model, {}, {});
    const double T = scene.dims.T;
    std::map<int, int> pushesByNode; // node -> arrows towards the excavation
    int pulls = 0, moments = 0, axial = 0;
    for (const TSceneSymbol& s : SymbolsOf(scene, TSceneItem::ConcentratedLoads)) {
        // The depth is turned back into a node using the 0.1 increment, so z = -0.3 gives node 3.
        const int node = static_cast<int>(std::lround(-s.at.z / 0.1));
        if (s.shape == TSceneSymbol::Shape::HalfRing) {
            ++moments;
        } else if (s.direction.z != 0) {
            EXPECT_EQ(s.direction.z, -1); // compression points down the wall
            ++axial;
        } else if (s.direction.x > 0) {
            EXPECT_DOUBLE_EQ(s.at.x, -T / 2); // the push ends on the backfill face
            ++pushesByNode[node];
        } else {
            EXPECT_DOUBLE_EQ(s.at.x, T / 2);
            EXPECT_EQ(node, 20);
            ++pulls;
        }
    }
    // Row 0 pushes at nodes 2 to 4 with 20 arrows each. Row 1, with -5 lateral, 3 moment and 7
    // axial at node 20, gives 20 pulls, 20 moments and 20 axial arrows.
    EXPECT_EQ(pushesByNode, (std::map<int, int>{{2, 20}, {3, 20}, {4, 20}}));
    EXPECT_EQ(pulls, 20);
    EXPECT_EQ(moments, 20);
    EXPECT_EQ(axial, 20);
}

TEST(SceneTiebacks, CountFollowsSpacingWithinTheWallUnits) {
    struct Case {
        double spacing;
        int perSide;
    };
    // W = 1: round(10 W / spacing), none without a positive spacing, at most 10 a side.
    for (const Case c : {Case{2.5, 4}, Case{1, 10}, Case{0, 0}, Case{-2, 0}, Case{1e-9, 10},
                         Case{30, 0}, Case{std::nan(""), 0}}) {
        SCOPED_TRACE(c.spacing);
        // With W = 1 the count is round(10 / spacing): 2.5 gives 4 and 30 gives round(0.33) = 0. A
        // tiny spacing is capped at 10, and NaN counts as no spacing.
        EXPECT_EQ(TiebacksPerSide(1, c.spacing), c.perSide);
    }
}

TEST(SceneTiebacks, TendonsLeaveTheWallIntoTheBackfillAtTheirAngle) {
    ModelFixture f;
    BuildWall(f.model, 100, 0.1, 4, 1, 1, 8);
    ASSERT_TRUE(f.model.SetApplyTiebacks(true));
    // Depth 2 m, 900 mm^2, unbonded 6 m at 30 degrees, 2.5 m apart.
    SetRow(f.tables.TiebackTable1(), 0, {2, 900, 2e8, 6, 30, 2.5, 100});
    SetRow(f.tables.TiebackTable1(), 1, {3, 900, 2e8, 6, 30, 0, 100}); // no spacing: not drawn
    const TScene scene = BuildScene(f.model, {}, {});
    const auto tiebacks = SymbolsOf(scene, TSceneItem::Tiebacks);
    // Row 0 at spacing 2.5 gives 4 per side on two sides; row 1 adds none.
    ASSERT_EQ(tiebacks.size(), 8u);
    std::set<double> ys;
    const double a = 30 * 3.1416 / 180;
    for (const TSceneSymbol& s : tiebacks) {
        EXPECT_DOUBLE_EQ(s.at.z, -2);
        EXPECT_NEAR(s.direction.x, -std::cos(a), 1e-12);
        EXPECT_NEAR(s.direction.z, -std::sin(a), 1e-12);
        EXPECT_DOUBLE_EQ(s.size, 6);
        ys.insert(s.at.y);
    }
    // The tendons sit 2.5 apart, symmetric about y = 0, starting half a spacing out.
    EXPECT_EQ(ys, (std::set<double>{-8.75, -6.25, -3.75, -1.25, 1.25, 3.75, 6.25, 8.75}));
    // The anchor block (side 4 sqrt(area), area in mm^2) reaches an eighth of the length
    // beyond the tendon.
    const double side = std::sqrt(900 / 1e6);
    // The tendon plus an eighth is 6 x 9/8 = 6.75 m along the angle. Here side is sqrt(area) =
    // 0.03 m, so half the 4-side block adds 2 x 0.03 through sin a.
    EXPECT_NEAR(scene.wall.Min().x,
                -scene.dims.T / 2 - 6 * 9.0 / 8 * std::cos(a) - 2 * side * std::sin(a), 1e-9);
}

TEST(SceneSwitches, EachItemOffTakesOnlyItsOwnSymbolsAway) {
    ExampleModel f("user-pressure-surcharges");
    f.model.SetApplyRestraints(true);
    SetRow(f.tables.SoilLayer(), 0, {2, 0, 0, 0});
    const TSceneItem items[] = {TSceneItem::AdditionalSurcharge, TSceneItem::ConcentratedLoads,
                                TSceneItem::BoundaryConditions, TSceneItem::LateralSprings};
    const TScene all = BuildScene(f.model, {}, {});
    for (TSceneItem item : items) {
        SCOPED_TRACE(static_cast<int>(item));
        ASSERT_FALSE(SymbolsOf(all, item).empty());
        TSceneSwitches off;
        off.Set(item, false);
        const TScene scene = BuildScene(f.model, off, {});
        EXPECT_TRUE(SymbolsOf(scene, item).empty());
        // Switching one item off removes exactly that item's symbols and no others.
        EXPECT_EQ(scene.symbols.size(), all.symbols.size() - SymbolsOf(all, item).size());
    }
    TSceneSwitches noWallNoSoil;
    noWallNoSoil.Set(TSceneItem::Wall, false);
    noWallNoSoil.Set(TSceneItem::SoilLayers, false);
    const TScene bare = BuildScene(f.model, noWallNoSoil, {});
    // With wall and soil off the ground mesh is empty, though the wall mesh still keeps some
    // primitives.
    EXPECT_TRUE(bare.ground.Empty());
    EXPECT_LT(bare.wall.Primitives().size(), all.wall.Primitives().size());
}

TEST(SceneDeformed, WallFollowsTheDeflectionGraphTimesTheFactor) {
    // English: depths in feet, deflections in inches, the scene in feet.
    ModelFixture f;
    BuildWall(f.model, 4, 0.1, 4, 1, 1, 8);
    f.model.SetUnitSystem(1);
    // 4 increments of 36 in make a 12 ft wall, and the graph reaches 12 ft.
    f.model.IncrementLength = 36; // 4 x 3 ft
    const std::vector<TDeflectionPoint> graph = {
        {0, 1.2}, {3, 0.6}, {6, 0.24}, {9, 0.0}, {12, -0.06}};
    TSceneSwitches s;
    s.deformed = true;
    s.factor = 25;
    const TScene scene = BuildScene(f.model, s, graph);
    ASSERT_EQ(scene.deformedAxis.size(), graph.size());
    for (std::size_t i = 0; i < graph.size(); ++i) {
        // Inches become feet and are then scaled: the top's 1.2 in is 0.1 ft, times 25 gives 2.5
        // ft.
        EXPECT_NEAR(scene.deformedAxis[i].x, graph[i].deflection / 12 * 25, 1e-12);
        EXPECT_NEAR(scene.deformedAxis[i].z, -graph[i].depth, 1e-12);
    }
    // The bent wall reaches the top's offset plus half its thickness across the bend.
    EXPECT_GT(scene.wall.Max().x, 2.5);
    // The bent wall's outer face lies beyond that 2.5 ft offset but by less than the wall's full
    // thickness.
    EXPECT_LT(scene.wall.Max().x, 2.5 + scene.dims.T);
    // Off, or with too few points, the wall stands straight.
    s.deformed = false;
    EXPECT_TRUE(BuildScene(f.model, s, graph).deformedAxis.empty());
    s.deformed = true;
    // A single point leaves the wall straight, so its face stays at T/2.
    EXPECT_NEAR(BuildScene(f.model, s, {{0, 1}}).wall.Max().x, scene.dims.T / 2, 1e-12);
}

TEST(SceneDeformed, TheFirstLineOfTheDeflectionGraphGivesDepthAndDeflection) {
    TGraphPlot graph;
    // An empty graph and a one-point line both give no deflection.
    EXPECT_TRUE(DeflectionOf(graph).empty());
    graph.Lines.SetLineCount(2);
    graph.Lines.SetPointCount(1);
    EXPECT_TRUE(DeflectionOf(graph).empty()); // a single point is no shape
    graph.Lines.SetPointCount(3);
    for (int i = 0; i < 3; ++i) {
        // Only the first line is read, with X as deflection and Y as depth; the 9, 9 points of the
        // second line must not appear.
        graph.Lines[0].Points[i] = {0.5 - 0.2 * i, 2.0 * i}; // X deflection, Y depth
        graph.Lines[1].Points[i] = {9, 9};                   // a later stage
    }
    const auto points = DeflectionOf(graph);
    ASSERT_EQ(points.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(points[i].depth, 2.0 * i);
        EXPECT_DOUBLE_EQ(points[i].deflection, 0.5 - 0.2 * i);
    }
}

TEST(SceneDeformed, MitresKeepHalfTheThicknessFromBothIncrements) {
    // The axis bends at its middle point, where the mitred offset has to keep half the thickness
    // from both segments.
    const std::vector<TVec3> axis = {{0, 0, 0}, {0, 0, -1}, {1, 0, -2}};
    const double half = 0.05;
    const auto offsets = MitreOffsets(axis, half);
    auto distanceToLine = [](TVec3 p, TVec3 a, TVec3 b) {
        return Length(Cross(p - a, Normalized(b - a)));
    };
    const TVec3 corner = axis[1] + offsets[1];
    EXPECT_NEAR(distanceToLine(corner, axis[0], axis[1]), half, 1e-12);
    EXPECT_NEAR(distanceToLine(corner, axis[1], axis[2]), half, 1e-12);
    EXPECT_NEAR(Length(offsets[0]), half, 1e-12); // the ends are square
    EXPECT_GT(offsets[1].x, 0);                   // towards the excavation side
}

TEST(SceneMesh, BoxFacesPointOutward) {
    TMesh mesh;
    AddBox(mesh, {1, 2, 3}, {-1, -2, -3}, {1, 0, 0}, {0, 0, 0});
    int faces = 0;
    for (const TPrimitive& p : mesh.Primitives()) {
        if (p.kind != TPrimitive::Kind::Polygon) continue;
        const TVec3* v = &mesh.Vertices()[p.first];
        // Built from the first three vertices, this normal points outward when the face is wound
        // outward, so its dot product with the face centre is positive.
        const TVec3 normal = Cross(v[1] - v[0], v[2] - v[0]);
        const TVec3 centre = 0.25 * (v[0] + v[1] + v[2] + v[3]);
        EXPECT_GT(Dot(normal, centre), 0); // the box is centred on the origin
        ++faces;
    }
    EXPECT_EQ(faces, 6);
}

} // namespace
} // namespace korvel::app::test
