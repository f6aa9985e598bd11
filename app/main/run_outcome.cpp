/*
 * Builds the text of the box shown after a run from a parsed report. ProblemLines turns each
 * problem into a head line followed by its indented warnings. DescribeRun picks the title, joins
 * those lines, adds why the run stopped or what the report lacks, and ends with the report's path.
 */
#include "app/main/run_outcome.h"

#include "app/model/report_summary.h"

#include <QStringList>

namespace korvel::app {
namespace {

const QString kIndent = QStringLiteral("    ");

// One iteration takes the singular and any other count the plural: 1 gives "1 iteration", while 0
// and 3 give "0 iterations" and "3 iterations".
QString Iterations(int n) {
    return n == 1 ? QStringLiteral("1 iteration") : QStringLiteral("%1 iterations").arg(n);
}

// One problem: its name and how its solution ended, then its warnings one a line.
QStringList ProblemLines(const TReportProblem& p) {
    // The checks go from worst to best, so a problem without results never reports iterations; its
    // warnings follow the head line in every case.
    QString head = p.Name() + QStringLiteral(": ");
    if (!p.HasResults())
        head += QStringLiteral("no results (the analysis stopped before its solution).");
    else if (!p.Converged())
        head += QStringLiteral("did not converge (%1).").arg(Iterations(p.iterations));
    else if (!p.warnings.isEmpty())
        head +=
            QStringLiteral("converged in %1, with %2:")
                .arg(Iterations(p.iterations), p.warnings.size() == 1 ? QStringLiteral("a warning")
                                                                      : QStringLiteral("warnings"));
    else
        head += QStringLiteral("converged in %1.").arg(Iterations(p.iterations));
    QStringList lines{head};
    for (const QString& warning : p.warnings)
        lines << kIndent + warning;
    return lines;
}

} // namespace

TRunMessage DescribeRun(const TReportSummary& report, const QString& reportPath) {
    TRunMessage m;
    // A report with no error stop that still lacks its end mark counts as stopped too, so a
    // cut-off report is never called completed.
    const bool stopped = !report.errorStop.isEmpty() || !report.ended;
    m.title = stopped ? kRunStopped : report.Clean() ? kRunCompleted : kRunCompletedWithWarnings;
    m.warning = m.title != kRunCompleted;
    QStringList lines;
    for (const TReportProblem& p : report.problems)
        lines << ProblemLines(p);
    if (!report.errorStop.isEmpty()) {
        // The blank line separates the error from the problem lines only when there are problem
        // lines.
        if (!lines.isEmpty()) lines << QString();
        lines << QStringLiteral("The analysis stopped at an error:");
        for (const QString& line : report.errorStop.split(QLatin1Char('\n')))
            lines << kIndent + line;
    } else if (!report.ended) {
        lines << QStringLiteral("The report ends before \"END OF ANALYSIS\".");
    } else if (report.problems.isEmpty()) {
        lines << QStringLiteral("The report holds no analysis.");
    }
    lines << QString() << QStringLiteral("The report is %1").arg(reportPath);
    m.text = lines.join(QLatin1Char('\n'));
    return m;
}

} // namespace korvel::app
