#pragma once

#include "engine/common/problem.h"
#include "engine/pycurves/py_generation.h"

#include <string>
#include <vector>

// Whole curve generations on small problems: the report, the diagnostic stream and the curve
// file as the run driver would read it back.
namespace korvel::engine::py::test {

// Layer lines of a soft clay (c 1000, gamma 0.06, E50 0.01) and a sand (phi 30, gamma 0.07,
// k 1000).
inline const std::array<double, 6> kClay{0.06, 1000, 0, 0.01, 0, 0};
inline const std::array<double, 6> kSand{0.07, 0, 30, 0, 1000, 0};

struct GenerationRun {
    std::vector<std::string> report;
    std::vector<std::string> curveFile;
    std::string diagnostics;
    StationCurves stations; // with curves at every station
};

// A layer line: unit weight, strength, friction angle, E50 or krm, k or Er, fourth value.
SoilLayer soilLayer(int code, double bottom, std::array<double, 6> top, std::array<double, 6> base);
SoilLayer soilLayer(int code, double bottom, std::array<double, 6> values);

// English units, H = 120 in, 40 increments of 6 in (curve limit 132 in below the excavation
// level), WA = 24, WP = 12, no water; one soft clay layer from the top of the wall to 240 in
// (c 1000, gamma 0.06, E50 0.01).
Problem clayProblem();

// Runs the generation; ErrorStop passes through.
GenerationRun generate(const Problem& problem, double sigmaExc = 0);

// What a whole generation leaves of each p-y layer for the layers below it.
struct LayerTotals {
    double resistanceSum = 0;
    double equivalentDepth = 0; // 0 in the first layer and in layers that use none
};
std::vector<LayerTotals> layerTotals(const Problem& problem);

// The message of the error stop the generation ends with (empty when it does not stop), and
// the diagnostic stream in `diagnostics`.
std::string stopMessage(const Problem& problem, std::string* diagnostics = nullptr);

// Lines of the report block of a curve depth and side: from the n-th (0-based) line that
// starts with `heading` to the line before the next empty line pair.
std::vector<std::string> reportBlock(const std::vector<std::string>& report,
                                     const std::string& heading, int n);

// True when a line holds the text.
bool contains(const std::vector<std::string>& lines, const std::string& text);

// The blank-separated numbers of a record.
std::vector<double> numbers(const std::string& record);

} // namespace korvel::engine::py::test
