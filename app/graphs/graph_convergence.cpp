/*
 * Marks which graph lines belong to problems whose solution did not converge. ConvergedBlocks
 * turns the report's problems that have results into one flag per plot-file block. MarkConvergence
 * applies the flags by line index to the solution graphs and clears them everywhere else.
 * MarkConvergenceFromReport joins the two, and it still clears the marks when the report is absent
 * or unreadable.
 */
#include "app/graphs/graph_convergence.h"

#include "app/model/report_summary.h"
#include "app/table/user_error.h"

#include <QFileInfo>

namespace korvel::app {

QList<bool> ConvergedBlocks(const TReportSummary& report) {
    QList<bool> blocks;
    for (const TReportProblem& p : report.problems)
        if (p.HasResults()) blocks << p.Converged();
    return blocks;
}

void MarkConvergence(TGraphSets& graphs, const QList<bool>& convergedBlocks) {
    for (GraphKind kind : kAllGraphs) {
        const bool solution =
            kind != GraphKind::PY && kind != GraphKind::Pressure && kind != GraphKind::Combined;
        TLineList& lines = graphs.Get(kind).Lines;
        for (int i = 0; i < lines.Count(); ++i)
            lines[i].NotConverged = solution && i < convergedBlocks.size() && !convergedBlocks[i];
    }
}

void MarkConvergenceFromReport(TGraphSets& graphs, const QString& reportPath) {
    QList<bool> blocks;
    // A missing file or a UserError leaves the list empty, so MarkConvergence still runs and
    // clears any earlier marks.
    if (QFileInfo(reportPath).isFile()) {
        try {
            blocks = ConvergedBlocks(ReadReportFile(reportPath));
        } catch (const UserError&) {
            // Without a readable report nothing is known of the convergence.
        }
    }
    MarkConvergence(graphs, blocks);
}

} // namespace korvel::app
