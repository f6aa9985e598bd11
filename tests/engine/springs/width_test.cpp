// The springs act per unit area, so the answer per unit width of a continuous wall does not
// depend on the width chosen for the analysis (the p-y model's does, through A(x/b)).
#include "tests/engine/springs/spring_models.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvel::test::springs {
namespace {

Outcome wallOfWidth(double width) {
    WallModel m;
    // Dry sand, 10 ft retained: 1.3 times the full method's embedment.
    m.length = 275;
    m.h = 1;
    m.width = width;
    m.ei = 2.45e9 / 12 * width;
    // kh given: the default follows the p-y criterion, whose stiffness is divided by the width.
    m.options.push_back("layer-spring-modulus 1,20,60");
    return runModel(m);
}

TEST(SpringWidth, MomentAndDeflectionPerUnitWidthDoNotDependOnTheAnalysisWidth) {
    const Outcome narrow = wallOfWidth(12);
    const Outcome wide = wallOfWidth(36);
    ASSERT_TRUE(narrow.holds()) << narrow.run.report;
    ASSERT_TRUE(wide.holds()) << wide.run.report;
    EXPECT_NEAR(wide.topDeflection(), narrow.topDeflection(), 0.01 * narrow.topDeflection());
    EXPECT_NEAR(wide.largestMoment() / 36, narrow.largestMoment() / 12,
                0.01 * narrow.largestMoment() / 12);
}

} // namespace
} // namespace korvel::test::springs
