#pragma once

#include "app/graphs/graph_set.h"

#include <QString>

#include <vector>

// The spreadsheet export: a workbook (.xlsx) with a legend sheet and, for every graph, a sheet
// of its numbers and a chart sheet.
namespace korvel::app {

// The letters of spreadsheet column i (1 A .. 26 Z, 27 AA .. 702 ZZ); empty beyond.
QString ColumnLetters(int i);

// Writes the workbook of the graphs, in their order, to `path`, whole: a failure leaves an
// existing file as it was and throws UserError naming the file and the reason.
void WriteWorkbook(const QString& path, const std::vector<const TGraphPlot*>& graphs);

} // namespace korvel::app
