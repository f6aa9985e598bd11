// The Graphics menu, the graph tool buttons and the results read from the plot data file.
#include "app/graphs/export_dialog.h"
#include "app/graphs/graph_convergence.h"
#include "app/graphs/plot_form.h"
#include "app/graphs/plot_reader.h"
#include "app/main/main_actions.h"
#include "app/main/text_editor.h"
#include "app/main/window_geometry.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>

namespace korvel::app {
namespace {

GraphKind KindOf(int graph) {
    switch (graph) {
    case kGraphPY:
        return GraphKind::PY;
    case kGraphDeflection:
        return GraphKind::Deflection;
    case kGraphMoment:
        return GraphKind::Moment;
    case kGraphShear:
        return GraphKind::Shear;
    case kGraphReaction:
        return GraphKind::Reaction;
    case kGraphDMV:
        return GraphKind::DMS;
    case kGraphPressure:
        return GraphKind::Pressure;
    default:
        return GraphKind::Combined;
    }
}

int GraphOf(GraphKind kind) {
    for (int g = 0; g < kGraphCount; ++g)
        if (KindOf(g) == kind) return g;
    return kGraphPressureCombined;
}

// The key of a graph's window among the child windows.
QString WindowKey(GraphKind kind) {
    return QStringLiteral("graph:") + QLatin1String(GraphCommandName(kind));
}

} // namespace

void TMainForm::ConnectGraphicsCommands() {
    TActions& a = *actions_;
    for (int g = 0; g < kGraphCount; ++g)
        Connect(a.graph[static_cast<size_t>(g)], [this, g] { ShowGraph(g); });
    Connect(a.exportExcel, [this] {
        const std::unique_ptr<TDlgExport> dialog = MakeExportDialog();
        dialog->exec();
    });
    // Open graph windows follow a new read: their legends and line items list the new lines.
    // Without results (a run stopped at an error) there is nothing to show, not even a part.
    connect(this, &TMainForm::resultsChanged, this, [this] {
        if (!resultsLoaded_) DropResults();
        for (GraphKind kind : kAllGraphs) {
            auto* form = qobject_cast<TPlotForm*>(children_->Find(WindowKey(kind)));
            if (!form) continue;
            if (resultsLoaded_)
                form->ResultsChanged();
            else
                children_->Close(WindowKey(kind));
        }
    });
}

void TMainForm::ShowGraph(int graph) {
    const GraphKind kind = KindOf(graph);
    const bool open = children_->Find(WindowKey(kind)) != nullptr;
    QMdiSubWindow* sub =
        children_->Show(WindowKey(kind), [this, kind] { return new TPlotForm(graphs_.Get(kind)); });
    // A new window goes where the user left the last one of its graph.
    if (sub && !open)
        RememberChildGeometry(*sub, QStringLiteral("Graph Window ") +
                                        QLatin1String(GraphCommandName(kind)));
}

std::unique_ptr<TDlgExport> TMainForm::MakeExportDialog() {
    UpdateGraphicsItems();
    TExportHooks hooks;
    hooks.Enabled = [this](GraphKind kind) {
        return actions_->graph[static_cast<size_t>(GraphOf(kind))]->isEnabled();
    };
    hooks.AskFileName = [this] {
        const QFileInfo data(model_.DataFileName);
        return prompts_->SaveFileName(
            QStringLiteral("Export to Excel"),
            data.dir().filePath(data.completeBaseName() + QStringLiteral(".xlsx")),
            {QStringLiteral("Excel Workbook (*.xlsx)")}, QStringLiteral("xlsx"));
    };
    hooks.Inform = [this](const QString& text) { prompts_->Inform(text); };
    hooks.Open = [this](const QString& path) {
        OpenWithDesktop(path, this,
                        [this, path] { prompts_->Inform(NoDesktopProgramMessage(path)); });
    };
    return std::make_unique<TDlgExport>(graphs_, std::move(hooks), this);
}

bool TMainForm::ReadResults(const QString& plotPath, bool showErrors) {
    const TPlotReadResult result = ReadPlotFile(graphs_, plotPath, PlotModelOf(model_));
    MarkConvergenceFromReport(graphs_, RunFilesOf(plotPath).report);
    maxPressureRows_ = result.MaxPressureRows;
    if (!result.Complete && showErrors) prompts_->Inform(kPlotReadFailure);
    return result.Complete;
}

void TMainForm::DropResults(bool newModel) {
    resultsLoaded_ = false;
    maxPressureRows_ = 0;
    // Nothing of older results stays to be drawn (the views read the deflection graph too).
    for (GraphKind kind : kAllGraphs) {
        TGraphPlot& graph = graphs_.Get(kind);
        graph.Lines.SetPointCount(0);
        if (!newModel) continue;
        for (TLineList* list : {&graph.Lines, &graph.Lines2, &graph.Lines3, &graph.LayerLines})
            list->SetLineCount(0);
        graph.WallLineCount = 0;
    }
}

bool TMainForm::GraphHasData(int graph) const {
    return graphs_.Available(KindOf(graph));
}

} // namespace korvel::app
