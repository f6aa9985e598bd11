#pragma once

#include "app/graphs/graph_set.h"
#include "app/study/embedment_study.h"

// The picture of an embedment study: three panels side by side against the embedment below the
// excavation level (growing downward, as depth does): the tip deflection, the largest moment
// and the limit-equilibrium factor F of every problem, with the target factor and the
// embedments that F = 1 and the target require marked.
namespace korvel::app {

// Fills `graph` (its lines replaced) from the study. Lengths that did not converge have no
// deflection or moment point; F is drawn wherever the check was made.
void BuildEmbedmentGraph(const TStudyResult& study, TGraphPlot& graph);

} // namespace korvel::app
