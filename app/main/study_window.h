#pragma once

#include "app/graphs/graph_set.h"
#include "app/graphs/plot_form.h"
#include "app/study/embedment_study.h"

namespace korvel::app {

// The graph set of a study window, made before the graph window that draws it and freed after.
struct TStudyGraphHolder {
    explicit TStudyGraphHolder(const TStudyResult& study);
    TGraphPlot StudyGraph;
};

// The window of an embedment study: a graph window (legend, zoom, pointer readout, Plot menu
// with printing and saving) over a graph set of its own.
class TStudyWindow : private TStudyGraphHolder, public TPlotForm {
  public:
    explicit TStudyWindow(const TStudyResult& study, QWidget* parent = nullptr);
};

// The study's outcome in words for the message after it: the lengths that failed and the
// required embedment of each problem.
QString StudyOutcomeText(const TStudyResult& study);

} // namespace korvel::app
