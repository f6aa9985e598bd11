// Data the solver cannot use end as error stops with a message that says what and where.
#include "tests/engine/solver/wall_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace korvel::test {
namespace {

TEST(SolverErrors, UnusableDataStopWithAClearMessage) {
    const struct {
        std::function<void(WallBuilder&)> spoil;
        std::string message;
    } cases[] = {
        {[](WallBuilder& b) { b.problem().control.increments = 0; },
         "NUMBER OF INCREMENTS MUST BE 1 TO 407"},
        {[](WallBuilder& b) { b.problem().control.h = 0; },
         "INCREMENT LENGTH MUST BE GREATER THAN 0"},
        {[](WallBuilder& b) { b.restraint(2, -1, 0, 0); },
         "SPECIFIED SLOPE AT STATION -1 CANNOT BE HELD: ALLOWED STATIONS ARE 0 TO 10"},
        {[](WallBuilder& b) { b.restraint(1, 12, 0, 0); },
         "SPECIFIED DEFLECTION AT STATION 12 CANNOT BE HELD: ALLOWED STATIONS ARE -1 TO 11"},
        {[](WallBuilder& b) { b.curve(3, 0, {0}, {0}); }, "P-Y CURVE 1 NEEDS AT LEAST TWO POINTS"},
        {[](WallBuilder& b) { b.linearCurve(-2, 0, 1, 1); },
         "P-Y CURVE 1 AT STATION -2 LIES ABOVE THE WALL"},
        {[](WallBuilder& b) { b.section(0, 10, {0}, {1e9}); },
         "BENDING-STIFFNESS SECTION 1 NEEDS AT LEAST TWO POINTS"},
        {[](WallBuilder& b) {
             b.section(0, 11, {0, 1}, {1e9, 1e9});
         },
         "BENDING-STIFFNESS SECTION 1: STATIONS 0 TO 11 MUST LIE IN ORDER WITHIN 0 TO 10"},
        {[](WallBuilder& b) {
             b.section(6, 4, {0, 1}, {1e9, 1e9});
         },
         "BENDING-STIFFNESS SECTION 1: STATIONS 6 TO 4 MUST LIE IN ORDER WITHIN 0 TO 10"},
        // Rigidity so large that the coefficients overflow: no infinities reach the report, and
        // the station named is one of the wall's.
        {[](WallBuilder& b) { b.stiffness(0, 10, 1e308); },
         "DEFLECTION NOT FINITE AT STATION 0 IN ITERATION 1: THE WALL IS UNSUPPORTED OR ITS "
         "DATA ARE OUT OF RANGE"},
    };
    for (const auto& c : cases) {
        WallBuilder b(10, 12);
        b.stiffness(0, 10, 1e9).load(0, 1000).restraint(3, 10, 0, 0);
        c.spoil(b);
        EXPECT_EQ(errorStopOf(b.problem()), "     ERROR STOP -- " + c.message);
    }
}

} // namespace
} // namespace korvel::test
