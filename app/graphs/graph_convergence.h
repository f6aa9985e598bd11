#pragma once

#include "app/graphs/graph_sets.h"

#include <QList>
#include <QString>

// Which lines of the result graphs show a problem whose solution did not converge. The plot
// data file does not say; the report beside it does, problem by problem, and its problems
// with results are the plot file's blocks in order.
namespace korvel::app {

struct TReportSummary;

// Whether each block of the plot file converged, by the report's problems with results.
QList<bool> ConvergedBlocks(const TReportSummary& report);

// Marks the lines of the graphs that show the solution (deflection, moment, shear, net
// reaction and the three-panel graph) by their blocks; lines past the list count as
// converged. The p-y and earth-pressure graphs do not depend on the solution.
void MarkConvergence(TGraphSets& graphs, const QList<bool>& convergedBlocks);

// Marks the graphs from the report at `reportPath`; a report that is missing or cannot be
// read marks nothing (every line converged).
void MarkConvergenceFromReport(TGraphSets& graphs, const QString& reportPath);

} // namespace korvel::app
