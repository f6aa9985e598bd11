#include "engine/driver/spring_step.h"

#include "engine/common/channel.h"
#include "engine/common/error_stop.h"
#include "engine/common/free_format.h"
#include "engine/driver/plot_writer.h"
#include "engine/driver/pressure_loads.h"
#include "engine/driver/run_context.h"
#include "engine/driver/site_records.h"
#include "engine/driver/wall_records.h"
#include "engine/springs/net_law.h"

namespace korvel::engine {
namespace {

void stopForSprings(const std::string& conflict) {
    throw ErrorStop("     ERROR STOP -- THE EARTH-PRESSURE SPRINGS (MODEL OPTION SOIL-MODEL "
                    "SPRINGS) " +
                        conflict,
                    0,
                    "     THE SPRINGS MAKE THE EARTH PRESSURE AND THE SOIL RESISTANCE THEMSELVES: "
                    "GENERATE BOTH, OR CHOOSE THE P-Y CURVES (SOIL-MODEL PY)");
}

void writePressureRows(RunContext& run, const SpringSupport& support,
                       const std::vector<MobilisedRow>& rows) {
    writePlotPressureCount(run.plot, static_cast<int>(rows.size()));
    const double wa = support.width;
    for (const MobilisedRow& r : rows) {
        const double soil = (r.backfill - r.excavation) * wa;
        const double surcharge = r.surcharge * wa;
        writePlotPressureRow(run.plot, r.depth, soil + surcharge, soil, surcharge);
    }
}

void writeCurveRecords(RunContext& run, const Problem& p, const SpringSupport& support) {
    writePlotCurveCount(run.plot, p.header.unitsCode, static_cast<int>(support.curveDepths.size()));
    for (const SpringDepth& d : support.curveDepths) {
        // The law per unit length of wall, as the p-y graph shows curves.
        const springs::LawCurve law =
            springs::netLawCurve({{support.width, d.backfill, d.excavation}}, 0.0);
        writePlotGeneratedCurveHeader(run.plot, d.depth, static_cast<int>(law.y.size()));
        for (size_t j = 0; j < law.y.size(); ++j)
            writePlotCurvePoint(run.plot, law.y[j], law.p[j]);
    }
}

} // namespace

void checkSpringData(const ProblemHeader& h) {
    if (h.earthPressureCode == 1)
        stopForSprings("CANNOT USE A USER-SPECIFIED EARTH-PRESSURE TABLE");
    if (h.userCurves > 0) stopForSprings("CANNOT USE USER-SPECIFIED P-Y CURVES");
    if (h.earthPressureCode < 2 || h.pyCurveCode != 2)
        stopForSprings("NEED THE GENERATED EARTH PRESSURE AND THE GENERATED P-Y CURVES");
}

SpringSupport runSpringStep(RunContext& run, Problem& p) {
    checkSpringData(p.header);
    readSiteRecords(run, p);
    SpringSupport support = run.parts.springs(p, run.outputs);
    p.curves = support.curves;
    for (size_t i = 0; i < support.stationLoads.size(); ++i)
        p.Q[static_cast<int>(i)] += support.stationLoads[i];
    if (hasDataBeyondEnd(p)) throw ErrorStop(kNonZeroBeyondEnd, 0, dataBeyondEndDetail(run, p));
    return support;
}

void finishSpringProblem(RunContext& run, const Problem& p, const SpringSupport& support) {
    writeMobilisedPressures(run.report, support, run.wall.w, p.control.h, p.header.unitsCode);
    std::vector<MobilisedRow> rows = mobilisedPressures(support, run.wall.w);
    writePressureRows(run, support, rows);
    writeCurveRecords(run, p, support);
    run.springBlocks.push_back({support.width, std::move(rows)});
}

void writeSpringPlotPart(OutputChannel& plot, const std::vector<SpringPlotBlock>& blocks) {
    if (blocks.empty()) return;
    plot.line(" EARTH-PRESSURE SPRINGS");
    plot.line(freeRecord(static_cast<int>(blocks.size())));
    for (const SpringPlotBlock& block : blocks) {
        plot.line(freeRecord(static_cast<int>(block.rows.size()), block.width));
        for (const MobilisedRow& r : block.rows) {
            const springs::SideLaw& b = r.laws.backfill;
            const springs::SideLaw& e = r.laws.excavation;
            plot.line(freeRecord(r.depth, b.active, b.atRest, b.passive, r.backfill, e.active,
                                 e.atRest, e.passive, r.excavation));
        }
    }
}

} // namespace korvel::engine
