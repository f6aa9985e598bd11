#pragma once

#include "engine/common/problem.h"
#include "engine/common/results.h"

#include <vector>

// The records of one plot-file block.
namespace korvel::engine {

class OutputChannel;

// Record 1: the number of earth-pressure rows.
void writePlotPressureCount(OutputChannel& plot, int count);
// Record 2: one row of depth, total, soil part and surcharge part, all per unit depth.
void writePlotPressureRow(OutputChannel& plot, double depth, double total, double soil,
                          double surcharge);
// Record 3: the units code and the number of curves.
void writePlotCurveCount(OutputChannel& plot, int unitsCode, int curves);
// Curve header of a generated-only run: depth below the top (F10.2) and 33.
void writePlotGeneratedCurveHeader(OutputChannel& plot, double depth, int points);
// Curve header of the other paths: station and point count.
void writePlotCurveHeader(OutputChannel& plot, int station, int points);
void writePlotCurvePoint(OutputChannel& plot, double y, double p);
// Records 5 and 6: the block count, NP and the units code, then the NP result rows.
void writePlotTail(OutputChannel& plot, int blockCount, int unitsCode,
                   const std::vector<ResultRow>& rows);

} // namespace korvel::engine
