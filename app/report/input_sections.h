#pragma once

#include "app/report/document.h"
#include "app/report/report_source.h"

// The input part of a calculation report: the model as tables in its own units, the model
// options, and the side view of the wall.
namespace korvel::app {

// The chapter "Input data": the model, its options, and per stage (or for the whole model)
// the wall, the site, the soil layers with their parameters, water tables, loads, supports and
// specified conditions; a part of a later stage that equals the stage before it says so.
void AddInputChapter(TDocument& document, const TReportSource& source);

// The side view of the wall after the input (or alone): one picture per stage.
void AddSideViewSection(TDocument& document, const TReportSource& source);

} // namespace korvel::app
