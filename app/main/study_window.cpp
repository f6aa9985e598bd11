/*
 * Makes the window and the closing message of an embedment study. TStudyGraphHolder is
 * TStudyWindow's first base, so the graph set is built before TPlotForm receives it and is
 * destroyed after TPlotForm. StudyOutcomeText lists the range of lengths analysed, the lengths
 * that failed or had unconverged problems, and each problem's required embedment.
 */
#include "app/main/study_window.h"

#include "app/study/embedment_graph.h"

#include <QFileInfo>
#include <QLocale>

namespace korvel::app {
namespace {

// Uses the C locale and four significant digits: 12.345 gives "12.35", and 12345.6 gives
// "1.235e+04".
QString Figure(double value) {
    return QLocale::c().toString(value, 'g', 4);
}

} // namespace

TStudyGraphHolder::TStudyGraphHolder(const TStudyResult& study) {
    BuildEmbedmentGraph(study, StudyGraph);
}

TStudyWindow::TStudyWindow(const TStudyResult& study, QWidget* parent)
    : TStudyGraphHolder(study), TPlotForm(StudyGraph, parent) {
    setObjectName(QStringLiteral("StudyWindow"));
}

QString StudyOutcomeText(const TStudyResult& study) {
    const TStudyPlan& plan = study.plan;
    QStringList lines;
    // With no rows, the range reads as 0 to 0.
    lines << QStringLiteral("The embedment study analysed %1 wall lengths from %2 to %3 %4.")
                 .arg(study.rows.size())
                 .arg(Figure(study.rows.empty() ? 0 : study.rows.front().wallLength),
                      Figure(study.rows.empty() ? 0 : study.rows.back().wallLength),
                      plan.LengthUnit());
    for (const TStudyRow& row : study.rows) {
        // A row that did not complete gives only its own message; only completed rows are checked
        // for unconverged problems.
        if (row.status != TStudyRow::Status::Completed) {
            lines << QStringLiteral("%1 %2: %3")
                         .arg(Figure(row.wallLength), plan.LengthUnit(), row.message);
            continue;
        }
        for (const auto& p : row.problems)
            if (!p.converged()) {
                lines << QStringLiteral("%1 %2: %3 did not converge")
                             .arg(Figure(row.wallLength), plan.LengthUnit(), ProblemLabelOf(p));
            }
    }
    for (size_t k = 0; k < study.ProblemCount(); ++k) {
        const auto atTarget = study.RequiredEmbedment(k, true);
        const auto atOne = study.RequiredEmbedment(k, false);
        // A problem with neither embedment is left out; a problem with only one of them shows
        // "none" for the other.
        if (!atTarget && !atOne) continue;
        lines << QStringLiteral("%1: limit equilibrium requires an embedment of %2 for F = 1 "
                                "and %3 for F = %4.")
                     .arg(study.ProblemLabel(k),
                          atOne ? Figure(*atOne) + QLatin1Char(' ') + plan.LengthUnit()
                                : QStringLiteral("none"),
                          atTarget ? Figure(*atTarget) + QLatin1Char(' ') + plan.LengthUnit()
                                   : QStringLiteral("none"),
                          Figure(study.targetFactor));
    }
    if (study.cancelled) lines << QStringLiteral("The study was stopped before its end.");
    return lines.join(QLatin1Char('\n'));
}

} // namespace korvel::app
