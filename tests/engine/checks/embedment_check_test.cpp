// The limit-equilibrium check of the embedment against published worked examples of sheet-pile
// walls and hand calculations (tests/engine/checks/published_examples.h names the sources).
#include "engine/checks/check_report.h"
#include "engine/checks/embedment_check.h"
#include "engine/checks/py_resistance.h"
#include "engine/common/channel.h"
#include "tests/engine/checks/check_problems.h"
#include "tests/engine/checks/published_examples.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace korvel::test {
namespace {

using engine::Problem;
using engine::checks::checkEmbedment;
using engine::checks::EmbedmentCheck;
using engine::checks::Method;

EmbedmentCheck check(const Problem& p) {
    TempDir dir;
    return checkEmbedment(p, 0, dir.path());
}

// Das Ex. 9.1: 10 ft of sand (120 pcf) over 20 ft below the water table (129.4 pcf), phi 40
// degrees, water at 10 ft on both sides; English units (in, lb; one foot of wall).
WallData das91() {
    WallData w;
    w.units = 1;
    w.freeHeight = 360;
    w.tip = 696;
    w.increments = 174;
    w.waterBackfill = w.waterExcavation = 120;
    w.widthActive = w.widthResistance = 12;
    w.layers = {{4, 120, 120.0 / 1728, 0, 40}, {4, 1200, 129.4 / 1728, 0, 40}};
    return w;
}

// Das Ex. 9.2: 2 m of sand (15.9) over 3 m below the water table (19.33), phi 32 degrees,
// clay of c = 47 kPa below the excavation level; water at 2 m on both sides.
WallData das92() {
    WallData w;
    w.freeHeight = 5;
    w.tip = 8.2;
    w.increments = 82;
    w.waterBackfill = w.waterExcavation = 2;
    w.layers = {{4, 2, 15.9, 0, 32}, {4, 5, 19.33, 0, 32}, {1, 20, 19.33, 47, 0}};
    return w;
}

// Das Ex. 9.7: 3 m of sand (17) over 6 m below the water table (20), phi 35 degrees, clay of
// c = 41 kPa below the excavation level, anchored 1.5 m below the top; water at 3 m.
WallData das97() {
    WallData w;
    w.freeHeight = 9;
    w.tip = 11.3;
    w.increments = 113;
    w.waterBackfill = w.waterExcavation = 3;
    w.layers = {{4, 3, 17, 0, 35}, {4, 9, 20, 0, 35}, {1, 30, 20, 41, 0}};
    return w;
}

struct Published {
    const char* example;
    std::function<Problem()> problem;
    double embedment; // at F = 1, below the excavation level
    double moment;    // largest, per WA
    double anchor;    // per WA; 0 for a cantilever
};

class PublishedExample : public testing::TestWithParam<Published> {};

TEST_P(PublishedExample, RequiredEmbedmentMomentAndAnchorForceAtFactorOne) {
    const Published& e = GetParam();
    const EmbedmentCheck c = check(e.problem());
    ASSERT_TRUE(c.made) << c.reason;
    ASSERT_TRUE(c.required);
    EXPECT_NEAR(*c.required, e.embedment, 0.02 * e.embedment);
    EXPECT_NEAR(c.classicalMoment, e.moment, 0.03 * e.moment);
    if (e.anchor > 0) {
        ASSERT_TRUE(c.supportForce);
        EXPECT_NEAR(*c.supportForce, e.anchor, 0.03 * e.anchor);
    } else {
        EXPECT_FALSE(c.supportForce);
    }
}

Published example91() {
    const published::Expected e = published::das91();
    // ft and kip per foot of wall to in and lb per WA = 12 in.
    return {"Das 9.1", [] { return checkProblem(das91()); }, e.embedment * 12, e.moment * 1000 * 12,
            0};
}

Published example92() {
    const published::Expected e = published::das92();
    return {"Das 9.2", [] { return checkProblem(das92()); }, e.embedment, e.moment, 0};
}

Published example97() {
    const published::Expected e = published::das97();
    return {"Das 9.7",
            [] {
                Problem p = checkProblem(das97());
                addTieback(p, 1.5);
                return p;
            },
            e.embedment, e.moment, e.anchor};
}

INSTANTIATE_TEST_SUITE_P(Das, PublishedExample,
                         testing::Values(example91(), example92(), example97()),
                         [](const auto& info) {
                             std::string name = info.param.example;
                             for (char& ch : name)
                                 if (ch == ' ' || ch == '.') ch = '_';
                             return name;
                         });

// An anchored wall in sand by free earth support, worked by hand (published::anchoredSand).
TEST(EmbedmentCheck, AnchoredSandByFreeEarthSupportAsWorkedByHand) {
    WallData w = das92();
    w.layers = {{4, 2, 15.9, 0, 32}, {4, 30, 19.33, 0, 32}};
    Problem problem = checkProblem(w);
    addTieback(problem, 1.0);
    const EmbedmentCheck c = check(problem);
    ASSERT_TRUE(c.made) << c.reason;
    EXPECT_EQ(c.supports.method, Method::SingleSupport);
    const published::Expected e = published::anchoredSand();
    ASSERT_TRUE(c.required);
    EXPECT_NEAR(*c.required, e.embedment, 0.01 * e.embedment);
    ASSERT_TRUE(c.supportForce);
    EXPECT_NEAR(*c.supportForce, e.anchor, 0.02 * e.anchor);
}

// Soft clay with gamma H > 4c: the net pressure below the excavation level pushes the wall at
// every depth, so no embedment holds; the wall as built holds only with the strength raised,
// at the F that Das's clay method gives by hand.
TEST(EmbedmentCheck, SoftClayWithGammaHAboveFourCHasNoEmbedment) {
    WallData w;
    w.units = 1;
    w.freeHeight = 120;
    w.tip = 360;
    w.increments = 30;
    w.widthActive = w.widthResistance = 12;
    w.layers = {{1, 600, 120.0 / 1728, 1.5, 0}};
    const EmbedmentCheck c = check(checkProblem(w));
    ASSERT_TRUE(c.made) << c.reason;
    EXPECT_FALSE(c.required);
    EXPECT_FALSE(c.requiredAtTarget);
    ASSERT_FALSE(c.warnings.empty());
    EXPECT_EQ(c.warnings[0].rfind("NO EMBEDMENT HOLDS AT F = 1: BELOW THE EXCAVATION LEVEL THE "
                                  "NET PRESSURE PUSHES THE WALL AT EVERY DEPTH",
                                  0),
              0u)
        << c.warnings[0];
    // The numbers of the reason: gamma H = 8.333 psi against 4c = 6 psi.
    EXPECT_NE(c.warnings[0].find("GAMMA H + Q = 8.333 PSI EXCEEDS 4 CU = 6.000 PSI"),
              std::string::npos)
        << c.warnings[0];
    const double factor = published::clayCantileverFactor(1.5, 120.0 / 1728, 120, 240);
    EXPECT_LT(factor, 0.72);
    EXPECT_NEAR(c.factor, factor, 0.01 * factor);
    EXPECT_NE(c.warnings.back().find("BELOW 1"), std::string::npos);
}

// A wall built exactly at the embedment the target factor requires has that factor.
TEST(EmbedmentCheck, WallBuiltAtTheTargetEmbedmentHasTheTargetFactor) {
    for (const bool anchored : {false, true}) {
        WallData w = das92();
        if (anchored) w.layers = {{4, 2, 15.9, 0, 32}, {4, 30, 19.33, 0, 32}};
        auto build = [&] {
            Problem p = checkProblem(w);
            if (anchored) addTieback(p, 1.0);
            return p;
        };
        const EmbedmentCheck first = check(build());
        ASSERT_TRUE(first.requiredAtTarget);
        EXPECT_GT(*first.requiredAtTarget, *first.required);
        w.tip = w.freeHeight + *first.requiredAtTarget;
        const EmbedmentCheck built = check(build());
        EXPECT_NEAR(built.factor, 1.5, 0.015) << (anchored ? "anchored" : "cantilever");
        EXPECT_NEAR(built.embedment, *first.requiredAtTarget, 1e-9);
        // Just long enough: no warning that it is too short.
        for (const std::string& warning : built.warnings)
            ADD_FAILURE() << warning << " (factor " << built.factor << ")";
    }
}

// A wall at 0.65 of the embedment that F = 1 requires: F below 1 and both warnings.
TEST(EmbedmentCheck, ShortCantileverInSandWarnsTwice) {
    WallData w = das92();
    w.layers = {{4, 2, 15.9, 0, 32}, {4, 30, 19.33, 0, 32}};
    const EmbedmentCheck full = check(checkProblem(w));
    ASSERT_TRUE(full.required);
    w.tip = w.freeHeight + 0.65 * *full.required;
    const EmbedmentCheck c = check(checkProblem(w));
    EXPECT_LT(c.factor, 1);
    EXPECT_GT(c.factor, 0.5);
    ASSERT_EQ(c.warnings.size(), 2u);
    EXPECT_EQ(c.warnings[0].rfind("THE EMBEDMENT OF ", 0), 0u) << c.warnings[0];
    EXPECT_NE(c.warnings[0].find("THAT THE TARGET FACTOR F = 1.50 REQUIRES"), std::string::npos);
    EXPECT_EQ(c.warnings[1].rfind("F OF THE WALL AS BUILT IS 0.", 0), 0u) << c.warnings[1];
}

TEST(EmbedmentCheck, TheTargetFactorComesFromTheModelOptions) {
    Problem p = checkProblem(das92());
    p.options.targetFactor = 2;
    const EmbedmentCheck c = check(p);
    ASSERT_TRUE(c.requiredAtTarget);
    EXPECT_EQ(c.targetFactor, 2);
    p.options.targetFactor = 1.5;
    EXPECT_GT(*c.requiredAtTarget, *check(p).requiredAtTarget);
}

// What holds the wall besides the soil chooses the method.
TEST(EmbedmentCheck, SupportsChooseTheMethod) {
    struct Row {
        const char* what;
        std::function<void(Problem&)> add;
        Method method;
        double depth;
    };
    const Row rows[] = {
        {"nothing", [](Problem&) {}, Method::Cantilever, 0},
        {"tieback", [](Problem& p) { addTieback(p, 1.5); }, Method::SingleSupport, 1.5},
        {"spring", [](Problem& p) { p.S[20] = 5000; }, Method::SingleSupport, 2.0},
        {"specified deflection above the tip",
         [](Problem& p) {
             p.specified.push_back({1, 10, 0, 0});
         },
         Method::SingleSupport, 1.0},
        {"specified deflection at the tip",
         [](Problem& p) {
             p.specified.push_back({1, p.control.increments, 0, 0});
         },
         Method::Cantilever, 0},
        {"specified slope only",
         [](Problem& p) {
             p.specified.push_back({2, 0, 0, 0});
         },
         Method::Cantilever, 0},
        {"rotational spring", [](Problem& p) { p.R[0] = 1e6; }, Method::Cantilever, 0},
        {"tieback and spring",
         [](Problem& p) {
             addTieback(p, 1.5);
             p.S[40] += 3000;
         },
         Method::MultipleSupports, 4.0},
    };
    for (const Row& r : rows) {
        Problem p = checkProblem(das97());
        r.add(p);
        const EmbedmentCheck c = check(p);
        ASSERT_TRUE(c.made) << r.what << ": " << c.reason;
        EXPECT_EQ(c.supports.method, r.method) << r.what;
        EXPECT_NEAR(c.supports.depth, r.depth, 1e-9) << r.what;
        EXPECT_EQ(c.supportForce.has_value(), r.method == Method::SingleSupport) << r.what;
    }
}

TEST(EmbedmentCheck, IsNotMadeWithoutSoilToCheck) {
    struct Row {
        const char* what;
        std::function<void(Problem&)> change;
        const char* reason;
    };
    const Row rows[] = {
        {"user curves only",
         [](Problem& p) {
             p.header.pyCurveCode = 0;
             p.header.userCurves = 3;
         },
         "THE SOIL RESISTANCE IS GIVEN BY USER-SPECIFIED P-Y CURVES, NOT BY SOIL LAYERS"},
        {"no curves", [](Problem& p) { p.header.pyCurveCode = 0; },
         "THE MODEL HAS NO SOIL LAYERS (NO GENERATED P-Y CURVES)"},
        {"no earth pressure", [](Problem& p) { p.header.earthPressureCode = 0; },
         "THE MODEL HAS NO EARTH PRESSURE (EARTH-PRESSURE CODE 0): IT RETAINS NO SOIL"},
        {"layers above the excavation level only", [](Problem& p) { p.layers.resize(2); },
         "NO SOIL LAYER BELOW THE EXCAVATION LEVEL"},
        {"tip above the excavation level", [](Problem& p) { p.control.h = 4.0 / 82; },
         "THE WALL TIP IS NOT BELOW THE EXCAVATION LEVEL"},
    };
    for (const Row& r : rows) {
        Problem p = checkProblem(das92());
        r.change(p);
        const EmbedmentCheck c = check(p);
        EXPECT_FALSE(c.made) << r.what;
        EXPECT_EQ(c.reason, r.reason) << r.what;
        EXPECT_TRUE(c.warnings.empty()) << r.what;
    }
}

// Soldier piles (WA/WP >= 1.1) resist by the ultimate resistance of their p-y curves over the
// pile width only: piles at four widths apart need more embedment than the continuous wall of
// the same soil, and the curves' F follows the strength.
TEST(EmbedmentCheck, SoldierPilesResistByTheirCurves) {
    WallData w = das92();
    w.layers = {{4, 2, 15.9, 0, 32}, {4, 5, 19.33, 0, 32}, {3, 20, 19.33, 47, 0}};
    const EmbedmentCheck wall = check(checkProblem(w));
    w.widthResistance = 0.25;
    w.tip = 12;
    w.increments = 120;
    const EmbedmentCheck piles = check(checkProblem(w));
    ASSERT_TRUE(piles.made) << piles.reason;
    EXPECT_TRUE(piles.soldierPiles);
    EXPECT_FALSE(wall.soldierPiles);
    ASSERT_TRUE(piles.required && wall.required);
    EXPECT_GT(*piles.required, 1.2 * *wall.required);
    ASSERT_TRUE(piles.requiredAtTarget);
    EXPECT_GT(*piles.requiredAtTarget, *piles.required);
    EXPECT_GT(piles.factor, 1);
}

// The resistance of a curve file: the largest p of each side, user curves skipped, in depth
// order.
TEST(EmbedmentCheck, CurveFileResistancesAreTheLargestOfEachSide) {
    TempDir dir;
    std::string text = "3\n5 2\n1 10 0\n2 20 1\n";
    for (double depth : {9.0, 6.0}) {
        text += std::to_string(depth) + " 34\n";
        for (int j = 1; j <= 34; ++j) {
            const double p = j <= 17 ? depth * j : -depth * (35 - j) - 100;
            text += std::to_string(j) + " " + std::to_string(p) + " 0.1\n";
        }
    }
    writeFile(dir.path() / "SOILDATA", text);
    const auto rows = engine::checks::readCurveResistances(dir.path() / "SOILDATA", 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].depth, 6.0);
    EXPECT_EQ(rows[0].resistance.excavationSide, 6.0 * 17);
    EXPECT_EQ(rows[0].resistance.backfillSide, -6.0 - 100);
    const engine::checks::PyResistance r(rows);
    EXPECT_NEAR(r.at(7.5).excavationSide, (6.0 + 9.0) / 2 * 17, 1e-12);
    EXPECT_EQ(r.at(1.0).excavationSide, 6.0 * 17);
}

// The report section: its box, its lines, warnings led as the engine's other warnings.
TEST(EmbedmentCheck, ReportSectionAndSummary) {
    WallData w = das92();
    w.tip = 6.5;
    w.increments = 65;
    const EmbedmentCheck c = check(checkProblem(w));
    engine::OutputChannel out;
    out.openMemory();
    engine::checks::writeEmbedmentSection(out, c);
    const std::string text = out.memoryText();
    EXPECT_EQ(text.find("\n\n      **************************************************\n"
                        "      *    LIMIT-EQUILIBRIUM CHECK OF THE EMBEDMENT    *\n"),
              0u)
        << text;
    EXPECT_NE(text.find("      METHOD                                      = CANTILEVER, FULL "
                        "METHOD (NET PRESSURES REVERSED NEAR THE TOE)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("      EMBEDMENT BELOW THE EXCAVATION LEVEL        = 1.50 M\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\n     ***** WARNING -- THE EMBEDMENT OF 1.50 M IS SHORTER THAN THE "),
              std::string::npos)
        << text;
    const engine::LimitEquilibriumSummary s = engine::checks::summaryOf(c);
    EXPECT_TRUE(s.made);
    EXPECT_EQ(s.method, "cantilever");
    EXPECT_EQ(s.embedment, c.embedment);
    EXPECT_EQ(s.warnings, c.warnings);
    EXPECT_FALSE(s.classicalSupportForce);
}

} // namespace
} // namespace korvel::test
