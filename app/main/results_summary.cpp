/*
 * A widget that reads a run's report file and shows one row per problem: iterations, convergence,
 * the largest deflection, moment and shear with their depths, tieback forces and warnings. The
 * report path and any error stop are shown above the table. Load reads the file, calls Fill to
 * rebuild the labels and table from the parsed report, and then calls FollowStage to select the
 * row of the given stage. Text serialises the labels and table as tab-separated lines for the
 * clipboard, reading back what Fill put into the table.
 */
#include "app/main/results_summary.h"

#include "app/table/general_format.h"
#include "app/table/user_error.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace korvel::app {
namespace {

// This order is shared by the table's columns and by the list Cells returns; kColumns is the count
// that sizes both.
enum Column {
    kProblem,
    kIterations,
    kConverged,
    kDeflection,
    kDeflectionDepth,
    kMoment,
    kMomentDepth,
    kShear,
    kShearDepth,
    kTiebacks,
    kWarnings,
    kColumns
};

const QString kSeparator = QStringLiteral("; ");

// The report's unit labels as the program writes units.
QString UnitName(const QString& label) {
    // A label not in this map is shown exactly as it came.
    static const QHash<QString, QString> names = {
        {QStringLiteral("IN"), QStringLiteral("in")},
        {QStringLiteral("M"), QStringLiteral("m")},
        {QStringLiteral("LBS"), QStringLiteral("lbs")},
        {QStringLiteral("KN"), QStringLiteral("kN")},
        {QStringLiteral("LBS-IN"), QStringLiteral("lbs-in")},
        {QStringLiteral("KN-M"), QStringLiteral("kN-m")}};
    return names.value(label, label);
}

// A figure of the report: its value in the general format, or as printed when it overflowed.
QString Figure(const TReportNumber& n) {
    // When the value is not finite, the trimmed text as printed in the report is shown instead.
    return std::isfinite(n.value) ? formatGeneralText(n.value, kMessageDigits) : n.text.trimmed();
}

QString WithUnit(const QString& caption, const QString& unit) {
    // An empty unit leaves the caption bare, giving "Largest Shear" rather than "Largest Shear
    // ()".
    return unit.isEmpty() ? caption : caption + QStringLiteral(" (") + unit + QLatin1Char(')');
}

struct Units {
    QString length, force, moment;
};

Units UnitsOf(const TReportSummary& report) {
    // The headings and tieback cells use the units of the first problem with results for every
    // row; when no problem has results, they carry no units.
    for (const TReportProblem& p : report.problems)
        if (p.HasResults())
            return {UnitName(p.lengthUnit), UnitName(p.forceUnit), UnitName(p.momentUnit)};
    return {};
}

QStringList Headings(const Units& u) {
    QStringList h;
    h << QStringLiteral("Problem") << QStringLiteral("Iterations") << QStringLiteral("Converged")
      << WithUnit(QStringLiteral("Largest Deflection"), u.length)
      << WithUnit(QStringLiteral("at Depth"), u.length)
      << WithUnit(QStringLiteral("Largest Moment"), u.moment)
      << WithUnit(QStringLiteral("at Depth"), u.length)
      << WithUnit(QStringLiteral("Largest Shear"), u.force)
      << WithUnit(QStringLiteral("at Depth"), u.length)
      << QStringLiteral("Tieback Forces (per tieback)") << QStringLiteral("Warnings");
    return h;
}

// The cells of one problem; a cell of several values holds them one after the other, joined
// by "; ", so that every row is one line.
QStringList Cells(const TReportProblem& p, const Units& u) {
    // The list starts with one empty string per column, so any cell a problem without results
    // leaves unfilled stays blank.
    QStringList c(kColumns);
    c[kProblem] = p.Name();
    if (!p.HasResults()) {
        // Without results, only the name, this marker, the tiebacks and the warnings are filled.
        c[kConverged] = QStringLiteral("no results");
    } else {
        c[kIterations] = QString::number(p.iterations);
        c[kConverged] = p.Converged() ? QStringLiteral("yes") : QStringLiteral("no");
        const TReportExtreme d = p.Deflection(), m = p.Moment(), v = p.Shear();
        c[kDeflection] = Figure(d.value);
        c[kDeflectionDepth] = Figure(d.depth);
        c[kMoment] = Figure(m.value);
        c[kMomentDepth] = Figure(m.depth);
        c[kShear] = Figure(v.value);
        c[kShearDepth] = Figure(v.depth);
    }
    QStringList tiebacks;
    for (const TReportTieback& t : p.tiebacks)
        tiebacks << QStringLiteral("%1: %2 %3 at %4 %5")
                        .arg(t.number)
                        .arg(Figure(t.perTieback), u.force, Figure(t.depth), u.length);
    c[kTiebacks] = tiebacks.join(kSeparator);
    c[kWarnings] = p.warnings.join(kSeparator);
    return c;
}

} // namespace

TResultsSummary::TResultsSummary(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ResultsSummary"));
    setWindowTitle(QStringLiteral("Results Summary"));
    auto* layout = new QVBoxLayout(this);
    source_ = new QLabel(this);
    source_->setObjectName(QStringLiteral("lblSource"));
    source_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(source_);
    stop_ = new QLabel(this);
    stop_->setObjectName(QStringLiteral("lblErrorStop"));
    stop_->setStyleSheet(QStringLiteral("color: #b00000;"));
    stop_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(stop_);
    // The column count is fixed here; Fill sets the rows.
    table_ = new QTableWidget(0, kColumns, this);
    table_->setObjectName(QStringLiteral("SummaryTable"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->setWordWrap(false);
    // The window opens as large as its table (the workspace permitting).
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    layout->addWidget(table_, 1);
    auto* buttons = new QHBoxLayout;
    auto* copy = new QPushButton(QStringLiteral("&Copy"), this);
    copy->setObjectName(QStringLiteral("btnCopy"));
    copy->setToolTip(QStringLiteral("Copy the summary to the clipboard as text"));
    buttons->addWidget(copy);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(copy, &QPushButton::clicked, this, &TResultsSummary::CopyToClipboard);
    auto* shortcut = new QShortcut(QKeySequence::Copy, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &TResultsSummary::CopyToClipboard);
    // Filling from the empty report shows the no-results text and sets the headings that Text
    // later reads back.
    Fill();
}

void TResultsSummary::Load(const QString& reportPath, int stage) {
    reportPath_ = reportPath;
    // Previous results and errors are cleared first, so a missing file shows as not analysed
    // instead of keeping the old rows.
    report_ = {};
    readError_.clear();
    // A path that is not a regular file is never read. Only a UserError from the reader is caught,
    // and it leaves the report empty.
    if (QFileInfo(reportPath).isFile()) {
        try {
            report_ = ReadReportFile(reportPath);
        } catch (const UserError& e) {
            readError_ = e.message();
        }
    }
    Fill();
    FollowStage(stage);
}

void TResultsSummary::Fill() {
    // The source line takes the first case that applies: a read error, then no problems and no
    // error stop, then the report path.
    if (!readError_.isEmpty())
        source_->setText(
            QStringLiteral("The report %1 could not be read: %2").arg(reportPath_, readError_));
    else if (report_.problems.isEmpty() && report_.errorStop.isEmpty())
        source_->setText(QStringLiteral("No results: the data file has not been analysed "
                                        "(Computation, Run Analysis)."));
    else
        source_->setText(QStringLiteral("Report: ") + reportPath_);
    stop_->setText(report_.errorStop.isEmpty()
                       ? QString()
                       : QStringLiteral("The analysis stopped at an error: ") +
                             report_.errorStop.split(QLatin1Char('\n')).join(QLatin1Char(' ')));
    stop_->setVisible(!report_.errorStop.isEmpty());

    const Units units = UnitsOf(report_);
    // clearContents keeps the headers. Every fill creates a new item for each cell, and the table
    // takes ownership of it.
    table_->clearContents();
    table_->setHorizontalHeaderLabels(Headings(units));
    table_->setRowCount(static_cast<int>(report_.problems.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const TReportProblem& p = report_.problems[row];
        const QStringList cells = Cells(p, units);
        for (int column = 0; column < kColumns; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The Iterations through Shear Depth columns are right-aligned; this range includes
            // the Converged text.
            if (column >= kIterations && column <= kShearDepth)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The Warnings cell is always red, empty or not; the Converged cell is red whenever
            // p.Converged() is false.
            const bool alarming = (column == kConverged && !p.Converged()) || (column == kWarnings);
            if (alarming) item->setForeground(QColor(0xb0, 0, 0));
            table_->setItem(row, column, item);
        }
    }
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
}

void TResultsSummary::FollowStage(int stage) {
    // The first stage problem with a matching stage number is selected and scrolled to; when none
    // matches, the selection is cleared.
    for (int row = 0; row < report_.problems.size(); ++row) {
        const TReportProblem& p = report_.problems[row];
        if (p.kind == TReportProblemKind::Stage && p.stage == stage) {
            table_->selectRow(row);
            table_->scrollToItem(table_->item(row, 0));
            return;
        }
    }
    table_->clearSelection();
}

QString TResultsSummary::Text() const {
    QStringList lines;
    // The first line joins the window title and the source text, for example "Results Summary -
    // Report: /w/job.out".
    lines << windowTitle() + QStringLiteral(" - ") + source_->text();
    QStringList headings;
    for (int column = 0; column < kColumns; ++column)
        headings << table_->horizontalHeaderItem(column)->text();
    lines << headings.join(QLatin1Char('\t'));
    for (int row = 0; row < table_->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < kColumns; ++column)
            cells << table_->item(row, column)->text();
        lines << cells.join(QLatin1Char('\t'));
    }
    // The error stop line is added only when there is one.
    if (!stop_->text().isEmpty()) lines << stop_->text();
    // The lines are joined with newlines, and the text ends with a newline.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TResultsSummary::CopyToClipboard() const {
    QApplication::clipboard()->setText(Text());
}

} // namespace korvel::app
