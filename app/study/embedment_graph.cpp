#include "app/study/embedment_graph.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <limits>

namespace korvel::app {
namespace {

QString Figure(double value) {
    return QLocale::c().toString(value, 'g', 4);
}

// The three-panel renderer leaves out the last point of each line when a panel has several
// lines (the plot reader pads its lines so); a copy of the last point keeps every point drawn.
void Pad(TLine& line) {
    if (!line.Points.empty()) line.Points.push_back(line.Points.back());
}

struct TSpan {
    double min = std::numeric_limits<double>::max();
    double max = std::numeric_limits<double>::lowest();
    void Take(double v) {
        min = std::min(min, v);
        max = std::max(max, v);
    }
    bool Empty() const { return min > max; }
};

// The governing required embedment at a factor: the largest of the problems, or the first
// problem for which no embedment holds at that factor.
struct TRequired {
    double embedment = 0;
    QString problem;
    bool found = false;
    bool noneHolds = false;
};

TRequired GoverningEmbedment(const TStudyResult& study, bool atTarget) {
    TRequired r;
    for (size_t k = 0; k < study.ProblemCount() && !r.noneHolds; ++k) {
        if (!study.CheckMade(k)) continue;
        const auto e = study.RequiredEmbedment(k, atTarget);
        if (!e)
            r = {0, study.ProblemLabel(k), false, true};
        else if (!r.found || *e > r.embedment)
            r = {*e, study.ProblemLabel(k), true, false};
    }
    return r;
}

} // namespace

void BuildEmbedmentGraph(const TStudyResult& study, TGraphPlot& graph) {
    const TStudyPlan& plan = study.plan;
    graph.Caption = QStringLiteral("Embedment Study");
    graph.CurveName = QStringLiteral("Curve #");
    graph.ShowThree = true;
    graph.ShowLayers = false;
    graph.ShowWall = false;
    graph.XOnTop = true;
    // F grows with the embedment: the F panel's top right stays empty, its bottom right not.
    graph.LegendAtTop = true;
    graph.SetUnits(plan.wall.unitSystem);
    graph.XCaption = QStringLiteral("Tip Deflection");
    graph.XUnits = QStringLiteral("L");
    graph.XCaption2 = QStringLiteral("Maximum Moment");
    graph.XUnits2 = QStringLiteral("F-L");
    graph.XCaption3 = QStringLiteral("Factor F on Soil Strength");
    graph.XUnits3.clear();
    graph.YCaption = graph.YCaption2 = graph.YCaption3 =
        QStringLiteral("Embedment below the Excavation Level");
    graph.YUnits = graph.YUnits2 = graph.YUnits3 = QStringLiteral("L2");
    graph.NameList.clear();

    const size_t problems = study.ProblemCount();
    const int curves = static_cast<int>(problems);
    const std::array<double, 2> factors = {1.0, study.targetFactor};
    const std::array<TRequired, 2> required = {GoverningEmbedment(study, false),
                                               GoverningEmbedment(study, true)};
    // The marks of the required embedments; the second is left out when the target is 1.
    const size_t marks = factors[1] == factors[0] ? 1 : 2;
    int lineCount = curves + 1;
    for (size_t m = 0; m < marks; ++m)
        if (required[m].found || required[m].noneHolds) ++lineCount;
    for (TLineList* list : {&graph.Lines, &graph.Lines2, &graph.Lines3}) {
        list->SetLineCount(0);
        list->SetLineCount(lineCount);
    }

    std::array<TSpan, 3> x;
    TSpan y;
    for (size_t k = 0; k < problems; ++k) {
        const int i = static_cast<int>(k);
        graph.Lines[i].Name = study.ProblemLabel(k);
        for (size_t r = 0; r < study.rows.size(); ++r) {
            const engine::ProblemSummary* p = study.Problem(r, k);
            if (!p) continue;
            const double embedment = plan.ShownEmbedment(study.rows[r].increments, k);
            y.Take(embedment);
            if (p->converged()) {
                graph.Lines[i].Points.push_back({p->tipDeflection, embedment});
                graph.Lines2[i].Points.push_back({p->moment.value, embedment});
                x[0].Take(p->tipDeflection);
                x[1].Take(p->moment.value);
            }
            if (p->limitEquilibrium.made) {
                graph.Lines3[i].Points.push_back({p->limitEquilibrium.strengthFactor, embedment});
                x[2].Take(p->limitEquilibrium.strengthFactor);
            }
        }
    }
    // The target factor: a vertical line across the embedments studied in the F panel, which
    // reaches a quarter beyond it so that the line stands clear of the frame.
    const int target = curves;
    graph.Lines[target].Name = QStringLiteral("Target F = ") + Figure(study.targetFactor);
    if (!x[2].Empty()) {
        graph.Lines3[target].Points = {{study.targetFactor, y.min}, {study.targetFactor, y.max}};
        x[2].Take(study.targetFactor * 1.25);
    }
    // The embedments F = 1 and the target require: horizontal lines across every panel, named
    // in the legend; where none holds, the legend says so and no line is drawn.
    int mark = curves + 1;
    for (size_t m = 0; m < marks; ++m) {
        const TRequired& r = required[m];
        if (!r.found && !r.noneHolds) continue;
        const QString which =
            problems > 1 ? QStringLiteral(" (") + r.problem + QStringLiteral(")") : QString();
        graph.Lines[mark].Name =
            r.found
                ? QStringLiteral("Required for F = %1: %2 %3")
                          .arg(Figure(factors[m]), Figure(r.embedment), plan.LengthUnit()) +
                      which
                : QStringLiteral("No embedment holds for F = %1").arg(Figure(factors[m])) + which;
        TLineList* panels[3] = {&graph.Lines, &graph.Lines2, &graph.Lines3};
        for (int p = 0; p < 3 && r.found; ++p) {
            const TSpan& span = x[static_cast<size_t>(p)];
            const double low = span.Empty() ? 0 : std::min(0.0, span.min);
            const double high = span.Empty() ? 1 : std::max(0.0, span.max);
            (*panels[p])[mark].Points = {{low, r.embedment}, {high, r.embedment}};
        }
        ++mark;
    }
    for (TLineList* list : {&graph.Lines, &graph.Lines2, &graph.Lines3})
        for (TLine& line : *list)
            Pad(line);
}

} // namespace korvel::app
