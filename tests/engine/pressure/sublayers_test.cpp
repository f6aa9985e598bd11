/*
 * Tests buildSublayers, which cuts the soil layers at the excavation level (the free height) and
 * at the water table, and records which sublayer starts at each cut. A table of cases checks the
 * sublayer tops and bottoms, the 1e-5 snapping of cuts to nearby boundaries, and the two recorded
 * indices. The remaining tests check that split parts inherit their layer's soil, that a layer not
 * reaching deeper than the one above throws ErrorStop, and that whole-part runs stop with exact
 * messages after the soil echo when no profile can be built, while exactly 20 sublayers still
 * pass.
 */
#include "engine/pressure/sublayers.h"
#include "tests/engine/pressure/pressure_test_support.h"

#include <gtest/gtest.h>

namespace korvel::engine {
namespace {

using testing::clay;
using testing::sand;
using testing::soilLayer;

// One splitting case; each sublayer's bottom is the next expected top, so only the tops are
// listed.
struct SplitCase {
    const char* name;
    std::vector<SoilLayer> layers;
    double freeHeight;
    double waterTable;
    std::vector<double> tops; // expected sublayer tops; the last bottom is the last layer's
    // Zero-based index of the sublayer whose top lies at the excavation level; 0 when H = 0.
    int excavation;
    // Zero-based index of the first sublayer at or below the water table: 0 when the table is at
    // or above the surface, and the sublayer count (2 in the case with the table at 500) when no
    // sublayer is below it.
    int waterTableIndex;
};

TEST(Sublayers, LayersAreCutAtTheExcavationLevelAndTheWaterTable) {
    // Worked example, second case: layers end at 50 and 300, H = 120, water table 80; the second
    // layer is cut at 80 and 120, giving tops 0, 50, 80, 120, with the excavation at index 3 and
    // the water table at index 2. A water table of 60.000004 lies within 1e-5 of the boundary at
    // 60, so it adds no cut.
    const SplitCase cases[] = {
        {"both cuts on layer boundaries: nothing is split",
         {sand(60), clay(120, 0.07, 5), sand(300)},
         120,
         60,
         {0, 60, 120},
         2,
         1},
        {"water table and excavation inside one layer: split twice",
         {sand(50), sand(300)},
         120,
         80,
         {0, 50, 80, 120},
         3,
         2},
        {"water table within 1e-5 of a boundary snaps to it",
         {sand(60), sand(300)},
         120,
         60.000004,
         {0, 60, 120},
         2,
         1},
        {"excavation and water table closer than 1e-5 make one cut",
         {sand(300)},
         120,
         120.000005,
         {0, 120},
         1,
         1},
        {"water table at the surface: no cut, the first sublayer is at the water table",
         {sand(300)},
         120,
         0,
         {0, 120},
         1,
         0},
        {"water table above the surface: every sublayer is below it",
         {sand(300)},
         120,
         -24,
         {0, 120},
         1,
         0},
        {"water table below the soil: no sublayer is below it",
         {sand(300)},
         120,
         500,
         {0, 120},
         1,
         2},
        {"no excavation (H = 0): the first sublayer starts at the excavation level",
         {sand(100), sand(300)},
         0,
         1000,
         {0, 100},
         0,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SoilProfile p = buildSublayers(c.layers, c.freeHeight, c.waterTable);
        ASSERT_EQ(p.layers.size(), c.tops.size());
        for (size_t l = 0; l < p.layers.size(); ++l) {
            EXPECT_NEAR(p.layers[l].top, c.tops[l], 1e-9) << "sublayer " << l + 1;
            // Splitting only adds cuts inside the profile, so the last sublayer still ends at the
            // last input layer's bottom.
            const double bottom = l + 1 < c.tops.size() ? c.tops[l + 1] : c.layers.back().bottom;
            EXPECT_NEAR(p.layers[l].bottom(), bottom, 1e-9) << "sublayer " << l + 1;
        }
        EXPECT_EQ(p.excavation, c.excavation);
        EXPECT_EQ(p.waterTable, c.waterTableIndex);
    }
}

TEST(Sublayers, SplitPartsKeepTheSoilOfTheirLayer) {
    const SoilProfile p =
        buildSublayers({clay(50, 0.06, 4, 0.4), soilLayer(6, 300, 0.09, 500, 0, 80)}, 120, 80);
    // Clay 0..50, then the second layer cut at 80 (water table) and 120 (excavation): 50..80,
    // 80..120, 120..300.
    ASSERT_EQ(p.layers.size(), 4u);
    EXPECT_EQ(p.layers[0].code, 1);
    EXPECT_FALSE(p.layers[0].drained);
    EXPECT_DOUBLE_EQ(p.layers[0].cohesion, 4);
    EXPECT_DOUBLE_EQ(p.layers[0].kOptional, 0.4);
    for (size_t l = 1; l < 4; ++l) {
        EXPECT_EQ(p.layers[l].code, 6);
        EXPECT_TRUE(p.layers[l].drained);
        EXPECT_DOUBLE_EQ(p.layers[l].unitWeight, 0.09);
        EXPECT_DOUBLE_EQ(p.layers[l].kOptional, 0) << "the rock's sixth value is not a K";
    }
}

// In the first call the second layer ends at 100, no deeper than the first; in the second the only
// layer ends at 0, the surface itself.
TEST(Sublayers, ALayerThatDoesNotGoDeeperStopsTheRun) {
    EXPECT_THROW(buildSublayers({sand(100), sand(100), sand(300)}, 120, 1000), ErrorStop);
    EXPECT_THROW(buildSublayers({sand(0)}, 120, 1000), ErrorStop);
}

// Each case takes the dry cantilever, applies one change and runs the whole part; it must stop
// with the exact message after the soil information echo but before the overburden stress table,
// and before any profile file is written.
TEST(Sublayers, DataThatLeaveNoProfileStopAfterTheEcho) {
    struct Case {
        const char* name;
        std::function<void(Problem&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"excavation level below the soil", [](Problem& p) { p.layers = {sand(100)}; },
         "     ERROR STOP -- NO SOIL SUBLAYER STARTS AT THE EXCAVATION LEVEL (FREE HEIGHT 120.0): "
         "THE SOIL LAYERS MUST REACH BELOW IT"},
        {"excavation level at the bottom of the soil",
         [](Problem& p) {
             // The soil ends at 120, the free height, so the excavation level is the bottom of the
             // soil and no sublayer can start there.
             p.layers = {sand(60), sand(120)};
         },
         "     ERROR STOP -- NO SOIL SUBLAYER STARTS AT THE EXCAVATION LEVEL (FREE HEIGHT 120.0): "
         "THE SOIL LAYERS MUST REACH BELOW IT"},
        {"more than 20 sublayers",
         [](Problem& p) {
             p.layers.clear();
             // Bottoms every 15 in, from 15 to 300, include 120, so the excavation adds no cut and
             // these 20 layers stay 20 sublayers until the water table cuts one.
             for (int k = 1; k <= 20; ++k)
                 p.layers.push_back(sand(k * 15.0));
             p.site.waterBackfill = 7; // the water table adds the 21st
         },
         "     ERROR STOP -- MORE THAN 20 SOIL SUBLAYERS AFTER SPLITTING THE LAYERS AT THE "
         "EXCAVATION LEVEL AND THE WATER TABLE"},
        {"no layers", [](Problem& p) { p.layers.clear(); },
         "     ERROR STOP -- NO SOIL LAYERS FOR THE GENERATED EARTH PRESSURE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Problem p = testing::dryCantilever();
        c.change(p);
        const auto run = testing::runPart(p);
        ASSERT_TRUE(run.errorStop);
        EXPECT_EQ(*run.errorStop, c.message);
        EXPECT_NE(run.report.find("*        SOIL INFORMATION"), std::string::npos);
        EXPECT_EQ(run.report.find("EFFECTIVE OVERBURDEN STRESS"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(run.dir->path() / kProfileFileName));
    }
}

TEST(Sublayers, TwentySublayersAreAccepted) {
    Problem p = testing::dryCantilever();
    p.layers.clear();
    for (int k = 1; k <= 20; ++k)
        p.layers.push_back(sand(k * 15.0)); // 120 is a boundary: exactly 20 sublayers
    const auto run = testing::analysePart(p);
    ASSERT_FALSE(run.errorStop) << *run.errorStop;
    // Twenty is accepted while the previous test's 21 stops the run, so the limit is inclusive.
    EXPECT_EQ(run.analysis->soil.layers.size(), 20u);
}

} // namespace
} // namespace korvel::engine
