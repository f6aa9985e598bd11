/*
 * Adds the results part of the report from the report summary and the plot data. Each problem gets
 * a chapter with its summary, its limit-equilibrium check, its graphs and a stepped results table
 * with the largest values in bold, as the options choose. The graphs of a problem come from its
 * own block of the plot file. A running block index ties the n-th problem with results to the n-th
 * block, so problems without results take none. The p-y curves follow once, after all the
 * chapters, ten to a graph.
 */
#include "app/report/result_sections.h"

#include "app/graphs/graph_renderer.h"
#include "app/graphs/plot_style.h"
#include "app/table/units_pattern.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>

namespace korvel::app {
namespace {

// The p-y curves drawn on one graph, and the picture heights in millimetres of a result graph and
// a p-y graph.
constexpr int kCurvesPerGraph = 10;
constexpr double kGraphHeightMm = 78;
constexpr double kCurveGraphHeightMm = 105;

// "Depth" and "m" give "Depth\n(m)"; an empty unit leaves the text alone.
QString WithUnit(const QString& text, const QString& unit) {
    return unit.isEmpty() ? text : QStringLiteral("%1\n(%2)").arg(text, unit);
}

QString ChapterTitle(const TReportProblem& p) {
    return p.kind == TReportProblemKind::Single ? QStringLiteral("Results")
                                                : QStringLiteral("Results: ") + p.Name();
}

// A run that converged and stayed on the p-y curves gets the plain line. Otherwise the notes are
// joined after "converged, but " or "NOT CONVERGED: ", whichever applies.
QString ConvergenceText(const TReportProblem& p) {
    QStringList notes;
    if (p.exceedingStations > 0)
        notes << QStringLiteral("maximum allowable deflection exceeded at %1 stations")
                     .arg(p.exceedingStations);
    if (p.notClosed) notes << QStringLiteral("solution not closed within the specified tolerance");
    if (p.offCurve) notes << QStringLiteral("deflection off the p-y curves");
    if (p.Converged() && !p.offCurve)
        return QStringLiteral("converged: the deflections closed within the tolerance");
    return (p.Converged() ? QStringLiteral("converged, but ") : QStringLiteral("NOT CONVERGED: ")) +
           notes.join(QStringLiteral("; "));
}

void AddSummary(TDocument& d, const TReportProblem& p) {
    d.Heading(QStringLiteral("Summary"));
    TDocTable run;
    run.headings = {QStringLiteral("Item"), QStringLiteral("Value")};
    run.rows.append({QStringLiteral("Problem"), p.heading});
    run.rows.append({QStringLiteral("Iterations"), QString::number(p.iterations)});
    run.rows.append({QStringLiteral("Convergence"), ConvergenceText(p)});
    d.Table({}, run);

    TDocTable largest;
    largest.headings = {QStringLiteral("Result"), QStringLiteral("Largest value"),
                        QStringLiteral("Unit"), QStringLiteral("At depth"),
                        QStringLiteral("Station")};
    largest.numeric = {false, true, false, true, true};
    // Each result gets its value as printed, its unit, and the depth with the length unit and
    // station where it occurs.
    const auto add = [&](const QString& name, const TReportExtreme& e, const QString& unit) {
        largest.rows.append({name, e.value.text, unit,
                             QStringLiteral("%1 %2").arg(e.depth.text, p.lengthUnit),
                             QString::number(e.station)});
    };
    add(QStringLiteral("Deflection"), p.Deflection(), p.lengthUnit);
    add(QStringLiteral("Bending moment"), p.Moment(), p.momentUnit);
    add(QStringLiteral("Shear"), p.Shear(), p.forceUnit);
    d.Table(QStringLiteral("Largest values (as the report prints them)"), largest);

    // The tieback table appears only for problems that have tiebacks.
    if (!p.tiebacks.isEmpty()) {
        TDocTable t;
        t.headings = {QStringLiteral("Tieback"),
                      QStringLiteral("Station"),
                      WithUnit(QStringLiteral("Depth"), p.lengthUnit),
                      WithUnit(QStringLiteral("Horizontal force\nper station"), p.forceUnit),
                      WithUnit(QStringLiteral("Force per station"), p.forceUnit),
                      WithUnit(QStringLiteral("Force per tieback"), p.forceUnit)};
        t.numeric = {true, true, true, true, true, true};
        for (const TReportTieback& b : p.tiebacks)
            t.rows.append({QString::number(b.number), QString::number(b.station), b.depth.text,
                           b.horizontalPerStation.text, b.perStation.text, b.perTieback.text});
        d.Table(QStringLiteral("Support forces: tiebacks"), t);
    }

    d.Subheading(QStringLiteral("Warnings"));
    if (p.warnings.isEmpty()) d.Text(QStringLiteral("None."));
    for (const QString& warning : p.warnings)
        d.Text(warning);
}

// The graph set narrowed to the line of one block, without a legend; null when the block has
// no curve in it.
std::shared_ptr<const TGraphPlot> BlockGraph(const TGraphPlot& all, int block) {
    if (block < 0 || block >= all.Lines.Count()) return nullptr;
    // The whole plot is copied for its axes and units. The block's line is taken from `all`, so
    // shrinking the copy's list to one cannot lose it.
    auto g = std::make_shared<TGraphPlot>(all);
    TLine kept = all.Lines[block];
    g->Lines.SetLineCount(1);
    g->Lines[0] = kept;
    g->ShowLegend = false;
    g->ShowLayers = false;
    g->Title.clear();
    g->Markers = 0; // one curve needs no marks to be told apart
    ActivateLines(*g);
    if (!g->HasCurves()) return nullptr;
    return g;
}

// The graph painted for output over the area. With `legendTopRight` its legend sits in the
// plot's top right corner (where p-y curves leave room) instead of the bottom right.
TDocPicture GraphPicture(std::shared_ptr<const TGraphPlot> graph, const QString& caption,
                         bool legendTopRight = false) {
    TDocPicture picture;
    picture.caption = caption;
    // The lambda holds the shared graph, so the graph lives as long as the picture and can be
    // painted at any time.
    picture.paint = [graph, legendTopRight](QPainter& p, const QRect& area) {
        // The plot is laid out in coordinates local to the area, starting at 0,0.
        p.translate(area.topLeft());
        TPlotDevice device;
        device.Client = {0, 0, area.width(), area.height()};
        device.DpiX = p.device()->logicalDpiX();
        device.DpiY = p.device()->logicalDpiY();
        device.Kind = TDeviceKind::Picture;
        const TPlotLayout layout = LayoutPlot(*graph, device);
        TPlotView view(*graph);
        if (legendTopRight) {
            const QRect box = TGraphRenderer(*graph, view).OutputLegendBox(p, layout);
            // At 300 dpi this is 300 / 32 = 9 pixels, in integer division.
            const int inset = device.DpiX / 32;
            // The legend position is a fraction of the area. With the plot's right edge at 2000, a
            // box 400 wide, inset 9 and an area 2100 wide, the left is 1591 / 2100, about 0.76.
            view.LegendLeft = double(layout.Plot.R - box.width() - inset) / area.width();
            view.LegendTop = double(layout.Plot.T + inset) / area.height();
        }
        TGraphRenderer(*graph, view).Paint(p, layout, {true, false});
    };
    return picture;
}

void AddGraphs(TDocument& d, const TReportSource& s, const TReportProblem& p, int block) {
    const GraphKind kinds[] = {GraphKind::Deflection, GraphKind::Moment, GraphKind::Shear,
                               GraphKind::Reaction, GraphKind::Pressure};
    QList<TDocPicture> pictures;
    for (GraphKind kind : kinds) {
        const TGraphPlot& all = s.graphs.Get(kind);
        // Kinds whose line for this block has no curve are skipped.
        if (auto g = BlockGraph(all, block)) pictures << GraphPicture(g, all.Caption);
    }
    if (pictures.isEmpty()) return;
    d.Heading(QStringLiteral("Graphs: ") + p.Name());
    // Graphs are set two to a row, so the five kinds give rows of 2, 2 and 1.
    for (qsizetype i = 0; i < pictures.size(); i += 2)
        d.Pictures(pictures.mid(i, 2), kGraphHeightMm, 2);
}

// The row whose field has the largest absolute value. NaN values are skipped, and a tie keeps the
// earlier row. Starting at -1 lets a zero count. Returns -1 when there are no rows or all are NaN.
int LargestRow(const QList<TReportRow>& rows, TReportNumber TReportRow::*field) {
    int best = -1;
    double magnitude = -1;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const double m = std::fabs((rows[r].*field).value);
        if (std::isnan(m) || m <= magnitude) continue;
        magnitude = m;
        best = static_cast<int>(r);
    }
    return best;
}

void AddResultsTable(TDocument& d, const TReportProblem& p, int step) {
    TDocTable t;
    t.headings = {QStringLiteral("Station"),
                  WithUnit(QStringLiteral("Depth"), p.lengthUnit),
                  WithUnit(QStringLiteral("Deflection"), p.lengthUnit),
                  WithUnit(QStringLiteral("Moment"), p.momentUnit),
                  WithUnit(QStringLiteral("Shear"), p.forceUnit),
                  WithUnit(QStringLiteral("Soil reaction\nper station"), p.forceUnit),
                  QStringLiteral("Largest")};
    t.numeric = {true, true, true, true, true, true, false};
    // Column of each result in the table and the row of its largest magnitude.
    const struct {
        int column;
        TReportNumber TReportRow::*field;
        const char* name;
    } results[] = {{2, &TReportRow::deflection, "deflection"},
                   {3, &TReportRow::moment, "moment"},
                   {4, &TReportRow::shear, "shear"},
                   {5, &TReportRow::reaction, "reaction"}};
    QList<int> extremes;
    // A row can be the largest for several results, so it gets a list of names: for example,
    // "moment, shear".
    QMap<int, QStringList> marks;
    for (const auto& r : results) {
        const int row = LargestRow(p.rows, r.field);
        if (row < 0) continue;
        extremes << row;
        marks[row] << QString::fromLatin1(r.name);
    }
    // The rows of the largest values are always shown, whatever the step.
    for (int r : SteppedRows(static_cast<int>(p.rows.size()), step, extremes)) {
        const TReportRow& row = p.rows[r];
        const int index = static_cast<int>(t.rows.size());
        t.rows.append({QString::number(row.station), row.depth.text, row.deflection.text,
                       row.moment.text, row.shear.text, row.reaction.text,
                       marks.value(r).join(QStringLiteral(", "))});
        // Only the cells of the results that are largest on this row are set in bold.
        for (const auto& result : results)
            if (marks.value(r).contains(QString::fromLatin1(result.name)))
                t.bold.insert({index, result.column});
    }
    d.Heading(QStringLiteral("Results table: ") + p.Name());
    d.Text(step > 1 ? QStringLiteral("The stations whose number is a multiple of %1, the last "
                                     "station, and the rows of the largest values (in bold, "
                                     "named in the last column).")
                          .arg(step)
                    : QStringLiteral("Every station; the largest values are in bold and named in "
                                     "the last column."));
    d.Table({}, t);
}

void AddCurves(TDocument& d, const TReportSource& s, const QString& problem) {
    const TGraphPlot& all = s.graphs.Get(GraphKind::PY);
    // The count is taken from `all` before any grouping, so the text names the total number of
    // curves.
    const int count = all.Lines.Count();
    if (!all.HasCurves()) return;
    d.Chapter(QStringLiteral("p-y curves"));
    d.Text(QStringLiteral("The %1 p-y curves of %2, %3 to a graph, named by their depth (%4).")
               .arg(count)
               .arg(problem)
               .arg(kCurvesPerGraph)
               .arg(unitsLabel(QStringLiteral("L"), all.Units())));
    // 23 curves give the graphs 1 to 10, 11 to 20 and 21 to 23.
    for (int first = 0; first < count; first += kCurvesPerGraph) {
        const int last = std::min(count, first + kCurvesPerGraph);
        auto g = std::make_shared<TGraphPlot>(all);
        g->Lines.SetLineCount(0);
        g->Lines.SetLineCount(last - first);
        for (int i = first; i < last; ++i)
            g->Lines[i - first] = all.Lines[i];
        ActivateLines(*g);
        const QString caption =
            QStringLiteral("p-y curves %1 to %2 of %3").arg(first + 1).arg(last).arg(count);
        d.Pictures({GraphPicture(g, caption, true)}, kCurveGraphHeightMm);
    }
}

} // namespace

// Row 0 always passes, as 0 % step is 0. With 23 rows, step 5 and `always` {7}, the rows shown are
// 0, 5, 7, 10, 15, 20 and 22. A step below 1 is taken as 1.
QList<int> SteppedRows(int rows, int step, const QList<int>& always) {
    QList<int> shown;
    // Guards the modulo against a zero or negative step.
    step = std::max(1, step);
    for (int r = 0; r < rows; ++r)
        if (r % step == 0 || r == rows - 1 || always.contains(r)) shown << r;
    return shown;
}

void AddResultChapters(TDocument& d, const TReportSource& s, const TReportOptions& o) {
    const TReportSummary& summary = s.summary;
    // The plot file holds a block for every problem that reached its results.
    int block = 0;
    QString lastSolved;
    for (qsizetype k = 0; k < summary.problems.size(); ++k) {
        const TReportProblem& p = summary.problems[k];
        // The block index moves on before the section check below. A skipped problem still uses up
        // its block, and later problems keep their own blocks.
        const int own = p.HasResults() ? block++ : -1;
        // The last problem with results names the p-y curves chapter.
        if (p.HasResults()) lastSolved = p.Name();
        const bool check = o.Has(TReportSection::Check) && !p.limitEquilibrium.isEmpty();
        // A problem gets no chapter when none of its sections is chosen; a limit-equilibrium check
        // counts only when the problem has one.
        if (!o.Has(TReportSection::Summary) && !o.Has(TReportSection::Graphs) &&
            !o.Has(TReportSection::Table) && !check)
            continue;
        d.Chapter(ChapterTitle(p));
        // A problem without results gets only this note.
        if (!p.HasResults())
            d.Text(QStringLiteral("No results: the report has no results table for %1.")
                       .arg(p.Name()));
        if (p.HasResults() && o.Has(TReportSection::Summary)) AddSummary(d, p);
        if (p.HasResults() && check) {
            d.Heading(QStringLiteral("Limit-equilibrium check of the embedment"));
            d.Preformatted(p.limitEquilibrium);
        }
        if (p.HasResults() && o.Has(TReportSection::Graphs)) AddGraphs(d, s, p, own);
        if (p.HasResults() && o.Has(TReportSection::Table)) AddResultsTable(d, p, o.step);
        // The error stop and unfinished-run notes go after the last problem's sections, once.
        if (k + 1 < summary.problems.size()) continue;
        if (!summary.errorStop.isEmpty())
            d.Text(QStringLiteral("The analysis ended at an error stop:\n") + summary.errorStop);
        if (!summary.ended)
            d.Text(QStringLiteral("The report does not end with \"END OF ANALYSIS\": the run did "
                                  "not finish."));
    }
    // The p-y curves appear once, after every problem's chapter.
    if (o.Has(TReportSection::PYCurves))
        AddCurves(d, s, lastSolved.isEmpty() ? QStringLiteral("the analysis") : lastSolved);
}

} // namespace korvel::app
