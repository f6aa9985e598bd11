#pragma once

#include <QString>

// What the user is told after the engine has run: one box whose title says whether the
// numbers can be trusted and whose text says, problem by problem, what the report says.
namespace korvel::app {

struct TReportSummary;

inline const QString kRunCompleted = QStringLiteral("Computations Completed");
inline const QString kRunCompletedWithWarnings =
    QStringLiteral("Computations Completed with Warnings");
inline const QString kRunStopped = QStringLiteral("Computations Stopped");

struct TRunMessage {
    QString title;
    QString text;
    bool warning = false; // a warning box rather than an information box
};

// The box for a report: "Computations Stopped" at an error stop (with the report's error
// line), "Computations Completed with Warnings" when a problem did not converge or the report
// warns, else "Computations Completed"; each problem by its name with what happened, then
// where the report is.
TRunMessage DescribeRun(const TReportSummary& report, const QString& reportPath);

} // namespace korvel::app
