#include "engine/driver/plot_writer.h"

#include "engine/common/channel.h"
#include "engine/common/fixed_format.h"
#include "engine/common/free_format.h"

namespace korvel::engine {

void writePlotPressureCount(OutputChannel& plot, int count) {
    plot.line(freeRecord(count));
}

void writePlotPressureRow(OutputChannel& plot, double depth, double total, double soil,
                          double surcharge) {
    // A soil part of exactly 0 is written as 1.0E-7.
    const double shownSoil = soil == 0.0 ? 1.0e-7 : soil;
    plot.line(Line()
                  .x(2)
                  .e(depth, 10, 3)
                  .x(2)
                  .e(total, 10, 3)
                  .x(2)
                  .e(shownSoil, 10, 3)
                  .x(2)
                  .e(surcharge, 10, 3));
}

void writePlotCurveCount(OutputChannel& plot, int unitsCode, int curves) {
    plot.line(freeRecord(unitsCode, curves));
}

void writePlotGeneratedCurveHeader(OutputChannel& plot, double depth, int points) {
    plot.line(Line().x(1).f(depth, 10, 2).x(1).i(points, 5));
}

void writePlotCurveHeader(OutputChannel& plot, int station, int points) {
    plot.line(freeRecord(station, points));
}

void writePlotCurvePoint(OutputChannel& plot, double y, double p) {
    plot.line(freeRecord(y, p));
}

void writePlotTail(OutputChannel& plot, int blockCount, int unitsCode,
                   const std::vector<ResultRow>& rows) {
    plot.line(freeRecord(blockCount, static_cast<int>(rows.size()), unitsCode));
    for (const ResultRow& r : rows)
        plot.line(Line()
                      .x(1)
                      .e(r.depth, 13, 4)
                      .x(1)
                      .e(r.deflection, 13, 4)
                      .x(1)
                      .e(r.moment, 13, 4)
                      .x(1)
                      .e(r.shear, 13, 4)
                      .x(1)
                      .e(r.reaction, 13, 4));
}

} // namespace korvel::engine
