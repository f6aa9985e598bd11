#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a report (.kv5o) says of each analysis problem, read back from its text: the program
// runs the engine as a module and learns of the analysis only from its output files. The
// figures keep the text the report prints them with, so a summary quotes the report exactly.
namespace korvel::app {

// A number of the report with the text it was printed as ("0.114E+01").
struct TReportNumber {
    double value = 0;
    QString text;
};

// One row of a problem's results table.
struct TReportRow {
    int station = 0;
    TReportNumber depth, deflection, slope, moment, shear, reaction, stiffness;
};

// The largest magnitude of a result over the table's rows (the first row wins a tie).
struct TReportExtreme {
    TReportNumber value;
    TReportNumber depth;
    int station = 0;
};

// One row of the "TIE BACK RESULTS" table.
struct TReportTieback {
    int number = 0;
    int station = 0;
    TReportNumber depth, horizontalPerStation, perStation, perTieback;
};

enum class TReportProblemKind { Single, Stage, ShortTerm, LongTerm };

struct TReportProblem {
    TReportProblemKind kind = TReportProblemKind::Single;
    int stage = 0;   // the stage number of a stage
    QString title;   // the heading's title (the main title for stages and the long term)
    QString heading; // the heading line as printed, trimmed
    // Unit labels of the results table ("IN", "LBS", "LBS-IN"; "M", "KN", "KN-M").
    QString lengthUnit, forceUnit, momentUnit;
    int iterations = 0; // 0 when the problem has no results table (an error stop before it)
    bool offCurve = false;
    int exceedingStations = 0;
    bool notClosed = false;
    // Every warning of the problem as the report words it (one line each, trimmed): the
    // solution's, the input reader's, the generation's and the embedment check's.
    QStringList warnings;
    QList<TReportRow> rows;
    QList<TReportTieback> tiebacks;
    // The lines of the section "LIMIT-EQUILIBRIUM CHECK OF THE EMBEDMENT" as printed (right
    // blanks removed); empty when the report has none for the problem.
    QStringList limitEquilibrium;

    bool HasResults() const { return !rows.isEmpty(); }
    bool Converged() const { return HasResults() && exceedingStations == 0 && !notClosed; }
    // How messages name the problem: "Stage 2", "Short-term analysis", "Long-term analysis",
    // or the title of a single analysis.
    QString Name() const;
    TReportExtreme Deflection() const;
    TReportExtreme Moment() const;
    TReportExtreme Shear() const;
};

struct TReportSummary {
    QList<TReportProblem> problems; // in the order of the report
    QString errorStop;  // the error-stop line and its detail (trimmed); empty without one
    bool ended = false; // the report ends with "END OF ANALYSIS"

    // Every problem converged and nothing warns.
    bool Clean() const;
};

// Reads the report's text (as written: Latin-1, CR LF or LF).
TReportSummary ReadReportSummary(const QStringList& lines);
// Reads the report file; throws EInOutError when it cannot be read.
TReportSummary ReadReportFile(const QString& path);

} // namespace korvel::app
