#pragma once

#include "engine/common/fixed_format.h"
#include "engine/common/problem.h"

#include <optional>
#include <string>
#include <vector>

namespace korvel::engine {
class OutputChannel;
}

// Records of the curve file "SOILDATA" through which the generated curves reach the run
// driver. List-directed records are free format; point records are I5 and two E10.3 values,
// so the driver receives the values with exactly that rounding.
namespace korvel::engine::py {

// The first record: the number of curves in the file (user curves included).
std::string curveCountRecord(int count);

// The user curves of the combined path, first in the file: station and point count, then per
// point its number, p and y with the curve's multipliers applied.
void writeUserCurves(OutputChannel& file, const std::vector<UserCurve>& curves);

// The record before the 34 points of a curve depth: depth from the top of the wall and 34.
std::string curveDepthRecord(double depthFromTop);

// A point record: I5, then p and y in E10.3, each after `gap` blanks (y straight after p when
// gapBeforeY is false).
Line curvePointRecord(int index, double p, double y, int gap, bool gapBeforeY);

// The value that a point record gives its reader for `value`: four significant digits, as
// the curves of the file reach the solver. None when the record's field cannot hold it.
std::optional<double> curvePointValue(double value);

} // namespace korvel::engine::py
