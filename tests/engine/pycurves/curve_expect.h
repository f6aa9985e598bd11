#pragma once

#include "engine/pycurves/curve_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// Expected values worked by hand from the criteria's formulas (with their single-precision
// constants), compared to 12 significant digits.
namespace korvel::engine::py::test {

inline void expectClose(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-12 * std::max(1.0, std::fabs(expected))) << what;
}

// A point of a curve, numbered 1..17.
struct PointCheck {
    int point;
    double y;
    double p;
};

inline void expectPoints(const CurvePoints& curve, const std::vector<PointCheck>& checks,
                         const std::string& what) {
    for (const PointCheck& c : checks) {
        const size_t i = static_cast<size_t>(c.point - 1);
        expectClose(curve.y[i], c.y, what + " y" + std::to_string(c.point));
        expectClose(curve.p[i], c.p, what + " p" + std::to_string(c.point));
    }
}

} // namespace korvel::engine::py::test
