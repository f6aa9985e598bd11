#include "engine/driver/earth_pressure_step.h"

#include "engine/common/error_stop.h"
#include "engine/driver/input_echo.h"
#include "engine/driver/plot_writer.h"
#include "engine/driver/pressure_loads.h"
#include "engine/driver/run_context.h"
#include "engine/driver/site_records.h"
#include "engine/driver/wall_records.h"

#include <climits>

namespace korvel::engine {
namespace {

void readUserPressureTable(RunContext& run, Problem& p) {
    InputReader& in = run.input;
    in.beginGroup();
    const int rows = in.readCount("NUMBER OF EARTH-PRESSURE ROWS", INT_MAX);
    writeSpecifiedPressureBox(run.report);
    writePressureHeading(run.report, run.labels);
    for (int k = 1; k <= rows; ++k) {
        in.beginGroup("EARTH-PRESSURE ROW ", k, {});
        PressureRow row;
        row.depth = in.readReal("DEPTH");
        row.soil = in.readReal("DISTRIBUTED LOAD");
        p.pressure.push_back(row);
        writePressureRow(run.report, row.depth, row.soil);
    }
}

// The user table's surcharge parts (WA x the surcharge pressure, when there are surcharge
// loads) and its totals in load per station.
void completeUserTable(RunContext& run, Problem& p) {
    const bool surcharged = !p.surcharges.empty();
    for (PressureRow& row : p.pressure) {
        row.surcharge = surcharged ? p.site.widthForPressure *
                                         run.parts.surcharge(p.surcharges, p.site.freeHeight,
                                                             p.control.wallLength(), row.depth)
                                   : 0.0;
        row.total = (row.soil + row.surcharge) * p.control.h;
    }
}

void writePlotRows(RunContext& run, const Problem& p, const std::vector<size_t>& shown) {
    writePlotPressureCount(run.plot, static_cast<int>(shown.size()));
    for (size_t k : shown) {
        const PressureRow& r = p.pressure[k];
        writePlotPressureRow(run.plot, r.depth, r.total / p.control.h, r.soil, r.surcharge);
    }
}

} // namespace

std::vector<PressureRow> readGeneratedProfile(const std::filesystem::path& file, double wa,
                                              double h) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw ErrorStop("     ERROR STOP -- THE GENERATED EARTH-PRESSURE PROFILE CANNOT BE READ: " +
                        file.string());
    InputReader in(stream, "SCRATCH FILE BMWALL.001");
    in.beginGroup();
    const int count = in.readCount("NUMBER OF PROFILE ROWS", INT_MAX);
    std::vector<PressureRow> rows;
    for (int k = 1; k <= count; ++k) {
        in.beginGroup("PROFILE ROW ", k, {});
        PressureRow row;
        row.depth = in.readReal("DEPTH");
        // The profile holds pressures per unit area; the wall carries them over its width WA.
        row.total = in.readReal("TOTAL PRESSURE") * wa * h;
        row.soil = in.readReal("SOIL PRESSURE") * wa;
        row.surcharge = in.readReal("SURCHARGE PRESSURE") * wa;
        rows.push_back(row);
    }
    return rows;
}

double runEarthPressureStep(RunContext& run, Problem& p) {
    const int kep = p.header.earthPressureCode;
    if (kep == 0) writePlotPressureCount(run.plot, 0);
    if (kep == 1) readUserPressureTable(run, p);
    if (kep >= 2 || p.header.pyCurveCode == 2) readSiteRecords(run, p);

    double sigmaExc = 0;
    if (kep >= 2) {
        const EarthPressureResult generated = run.parts.earthPressure(p, run.outputs);
        sigmaExc = generated.sigmaExc;
        p.pressure = readGeneratedProfile(run.outputs.workDir / "BMWALL.001",
                                          p.site.widthForPressure, p.control.h);
        const auto shown = shownProfileRows(p.pressure.size(), p.header.unitsCode);
        writePressureHeading(run.report, run.labels);
        for (size_t k : shown)
            writePressureRow(run.report, p.pressure[k].depth, p.pressure[k].total / p.control.h);
        writeLoadsBelowExcavationNote(run.report);
        writePlotRows(run, p, shown);
        addProfileLoads(p.Q, p.pressure, p.control.freeHeight, p.control.h,
                        p.control.increments + 3);
        addLoadsBelowExcavation(p.Q, generated.loadsBelowExcavation, p.control.freeHeight,
                                p.control.h, p.control.increments, p.site.widthForPressure);
    } else if (kep == 1) {
        completeUserTable(run, p);
        std::vector<size_t> all(p.pressure.size());
        for (size_t k = 0; k < all.size(); ++k)
            all[k] = k;
        writePlotRows(run, p, all);
        const double lastDepth = p.pressure.empty() ? 0.0 : p.pressure.back().depth;
        addProfileLoads(p.Q, p.pressure, lastDepth, p.control.h, p.control.increments + 3);
    }

    if (hasDataBeyondEnd(p)) throw ErrorStop(kNonZeroBeyondEnd, 0, dataBeyondEndDetail(run, p));
    return sigmaExc;
}

} // namespace korvel::engine
