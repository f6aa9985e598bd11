#pragma once

#include "app/report/document.h"
#include "app/report/report_options.h"
#include "app/report/report_source.h"

// The results part of a calculation report: a chapter per problem (stage, short or long
// term) with its summary, its limit-equilibrium check, its graphs and its results table, and
// the p-y curves once.
namespace korvel::app {

void AddResultChapters(TDocument& document, const TReportSource& source,
                       const TReportOptions& options);

// The rows of a results table of `rows` rows that a step shows: every step-th row, the first,
// the last and the `always` rows (the largest values).
QList<int> SteppedRows(int rows, int step, const QList<int>& always);

} // namespace korvel::app
