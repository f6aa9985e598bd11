/*
 * Tests the p- and y-multipliers for closely spaced wall elements. It covers the default
 * p-multiplier, which depends on the width ratio WA/WP and on depth against the excavation level.
 * It also covers table lookup, with interpolation and a step at a repeated depth, and the
 * rejection of tables the lookup cannot use. Last, it checks the width ratio and its
 * continuous-wall test.
 */
#include "engine/common/error_stop.h"
#include "engine/pycurves/multipliers.h"
#include "tests/engine/pycurves/curve_expect.h"

namespace korvel::engine::py::test {
namespace {

// With no table and the excavation level at 120, depth 130 and WA/WP = 2 give 0.5292 x 2^0.5659 ≈
// 0.7834. Depth 110 (above the excavation), equal widths and a ratio of 3.1 all give exactly 1.
TEST(PMultiplier, DefaultFormulaForCloselySpacedElementsBelowTheExcavation) {
    const std::vector<PyFactor> none;
    struct Case {
        const char* name;
        double depth;
        double WA;
        double WP;
        double pm;
    };
    const Case cases[] = {
        {"WA/WP = 2 below the excavation level", 130, 24, 12, 0.7833804565310297},
        {"WA/WP = 2 above the excavation level", 110, 24, 12, 1},
        {"WA = WP", 130, 12, 12, 1},
        {"WA/WP = 3.1 and wider", 130, 37.2, 12, 1},
    };
    for (const Case& c : cases)
        expectClose(pMultiplier(none, c.depth, 120, c.WA, c.WP), c.pm, c.name);
    // An empty table leaves the y-multiplier at 1, even below the excavation level.
    EXPECT_EQ(yMultiplier(none, 130), 1);
}

TEST(PMultiplier, TableLookupWithAStep) {
    // Depth 200 appears twice. At 200 exactly, the later row wins (0.25, 3.0). At 150 the value
    // interpolates toward the earlier row, giving (0.75, 1.5); at 250 it interpolates from the
    // later row, giving (0.5, 2.0). Outside 100 to 300 both factors are 1.
    const std::vector<PyFactor> table{
        {100, 1.0, 1.0}, {200, 0.5, 2.0}, {200, 0.25, 3.0}, {300, 0.75, 1.0}};
    struct Case {
        double depth;
        double pm;
        double ym;
    };
    const Case cases[] = {
        {50, 1, 1},      {100, 1, 1},      {150, 0.75, 1.5}, {200, 0.25, 3.0},
        {250, 0.5, 2.0}, {300, 0.75, 1.0}, {350, 1, 1},
    };
    for (const Case& c : cases) {
        const std::string at = "at " + std::to_string(c.depth);
        expectClose(pMultiplier(table, c.depth, 0, 24, 12), c.pm, "pm " + at);
        expectClose(yMultiplier(table, c.depth), c.ym, "ym " + at);
    }
    // One row is no table to interpolate in.
    EXPECT_EQ(pMultiplier({{100, 0.5, 2.0}}, 100, 0, 24, 12), 1);
}

TEST(PMultiplier, TablesTheLookupCannotUseAreRejected) {
    // Falling depths and a zero y-factor throw; a repeated depth or a zero p-factor passes.
    EXPECT_THROW(checkModificationFactors({{200, 1, 1}, {100, 1, 1}}), ErrorStop);
    EXPECT_THROW(checkModificationFactors({{100, 1, 1}, {200, 1, 0}}), ErrorStop);
    EXPECT_NO_THROW(checkModificationFactors({{100, 0, 1}, {100, 1, 1}}));
}

TEST(WidthRatio, RaisedToOneAndContinuousBelowOnePointOne) {
    // A ratio below one, here 6/12 = 0.5, is raised to one.
    EXPECT_EQ(widthRatio(6, 12), 1);
    EXPECT_EQ(widthRatio(24, 12), 2);
    EXPECT_TRUE(isContinuousWall(widthRatio(12, 12)));
    EXPECT_FALSE(isContinuousWall(widthRatio(24, 12)));
}

} // namespace
} // namespace korvel::engine::py::test
