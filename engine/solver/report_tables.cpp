/*
 * Writes the solver's fixed-column text output: one monitor line per pass, the results table with
 * its warnings, and the tieback table. Each row chains Line fields whose widths are given as
 * arguments. The heading strings and unit-label spacings are laid out to sit over those widths, so
 * they must change together.
 */
#include "engine/solver/report_tables.h"

#include "engine/common/channel.h"
#include "engine/common/fixed_format.h"
#include "engine/common/unit_labels.h"
#include "engine/solver/tieback.h"
#include "engine/solver/wall_solver.h"

namespace korvel::engine {

void writeMonitorLine(OutputChannel& notes, int iteration, bool offCurve, int notClosed,
                      const std::array<double, 5>& deflections) {
    Line line;
    line.x(3).i(iteration, 4).x(7);
    // YES is one character longer than NO, so the padding after it is one shorter: 3 + 6 and 2 + 7
    // both make 9, and the count column stays in place.
    if (offCurve)
        line.text("YES").x(6);
    else
        line.text("NO").x(7);
    line.i(notClosed, 4).x(2);
    // Five deflection fields are always written; monitorDeflections leaves zeros for stations past
    // NI.
    for (double w : deflections)
        line.e(w, 10, 3);
    notes.line(line);
}

namespace {

// Each warning is preceded by a blank line and is written only when its condition holds. The order
// is fixed: off-curve, then exceeding, then not closed.
void writeWarnings(OutputChannel& report, const SolveOutcome& outcome) {
    if (outcome.offCurve) {
        report.blank();
        report.line("     ***** DEFLECTION OFF Q - W CURVES *****");
    }
    if (outcome.exceedingStations > 0) {
        report.blank();
        report.line(Line()
                        .text("     ***** MAX ALLOWABLE DEFLECTION EXCEEDED AT ***")
                        .i(outcome.exceedingStations, 4)
                        .text("  *** STATIONS *****"));
    }
    if (outcome.notClosedStations > 0) {
        report.blank();
        report.line("     ***** SOLUTION NOT CLOSED WITHIN SPECIFIED'TOLERANCE *****");
    }
}

} // namespace

// Rows come from results.rows and results.slope, indexed by station, so both must hold at least
// NI+1 entries. The EI column prints the problem's stored table, which at a free end station holds
// the half value unless a section set it.
void writeResultsTable(OutputChannel& report, const Problem& problem, const SolveOutcome& outcome,
                       const WallResults& results) {
    const UnitLabels u = unitLabels(problem.header.unitsCode);
    report.blank(2);
    report.line(Line().text("     RESULTS -- ITERATION").i(outcome.iterations, 3));
    report.line("     --------------------");
    writeWarnings(report, outcome);
    report.blank();
    report.line("   STA I      X         DEFL.       SLOPE"
                "      MOMENT      SHEAR    NET REACT/STA    EI ");
    report.line(Line()
                    .x(12)
                    .text(u.L3)
                    .x(9)
                    .text(u.L3)
                    .x(19)
                    .text(u.MU())
                    .x(7)
                    .text(u.F4)
                    .x(8)
                    .text(u.F4)
                    .x(7)
                    .text(u.EIR()));
    report.line("   ------    ----        ----       -----"
                "      ------      ------    ---------    ----------");
    for (int i = 0; i <= problem.control.increments; ++i) {
        const ResultRow& row = results.rows[static_cast<size_t>(i)];
        report.line(Line()
                        .x(2)
                        .i(i, 4)
                        .x(2)
                        .e(row.depth, 10, 3)
                        .e(row.deflection, 12, 3)
                        .e(results.slope[static_cast<size_t>(i)], 12, 3)
                        .e(row.moment, 12, 3)
                        .e(row.shear, 12, 3)
                        .e(row.reaction, 12, 3)
                        .e(problem.EI[i], 12, 3));
    }
}

// Forces are recomputed from each tieback's deflection in state.w at its station, using the
// control record's width for pressure. Tiebacks are numbered from 1 in list order.
void writeTiebackResults(const Problem& problem, const WallState& state, OutputChannel& report) {
    const UnitLabels u = unitLabels(problem.header.unitsCode);
    const double wa = problem.control.widthForPressure;
    report.blank(2);
    report.line("     TIE BACK RESULTS");
    report.line("     ----------------");
    report.blank();
    report.line("     N     STA         X       "
                " HOR.FORCE/STA.     FORCE/STA.     FORCE/TIE BACK");
    // The three force columns share the force label F3, and the depth column uses L3.
    report.line(Line().x(21).text(u.L3).x(12).text(u.F3).x(15).text(u.F3).x(15).text(u.F3));
    report.line("   -----  -----    --------    "
                " --------------   --------------   --------------");
    int number = 0;
    for (const Tieback& t : problem.tiebackList) {
        const TiebackForces f = tiebackForces(t, state.w[t.station], wa);
        report.line(Line()
                        .x(1)
                        .i(++number, 5)
                        .x(2)
                        .i(t.station, 5)
                        .x(2)
                        .e(t.depth, 12, 3)
                        .x(2)
                        .e(f.horizontalPerStation, 15, 4)
                        .x(2)
                        .e(f.perStation, 15, 4)
                        .x(2)
                        .e(f.perTieback, 15, 4));
    }
}

} // namespace korvel::engine
