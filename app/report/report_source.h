#pragma once

#include "app/graphs/graph_sets.h"
#include "app/model/input_tables.h"
#include "app/model/program_data.h"
#include "app/model/report_summary.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

// What a calculation report is made of, read from a data file and the outputs of its last
// run beside it: the model of every stage, the report's summary and the graph sets.
namespace korvel::app {

// The model of one data set: one stage, or the whole model when it is not staged.
struct TSourceModel {
    std::unique_ptr<TInputTables> tables;
    std::unique_ptr<TProgramData> model;
};

struct TReportSource {
    QString dataPath, reportPath, plotPath;
    QDateTime analysed; // when the report was written
    std::vector<TSourceModel> stages;
    TReportSummary summary;
    TGraphSets graphs; // every block, the p-y curves of the last
    int blocks = 0;    // blocks of the plot file read

    const TProgramData& Model() const { return *stages.front().model; }
};

// Why the outputs beside the data file are not the results of the data file as it is on disk:
// a report or plot data file that is missing or older than the data file. Empty when they
// are its results.
QString OutdatedResultsReason(const QString& dataPath);

// Reads the data file (every stage), the report and the plot data file beside it. Throws
// UserError naming the file and the reason when one cannot be read, when the outputs are not
// the results of the data file (OutdatedResultsReason), or when the analysis ended at an
// error stop before it had any results.
std::unique_ptr<TReportSource> ReadReportSource(const QString& dataPath);

} // namespace korvel::app
