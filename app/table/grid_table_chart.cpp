/*
 * Adds window options and chart column indices to the grid table. CopyDefinitionFrom copies them
 * from a chart template, NewSubTable keeps sub-tables in the chart family and registry, and the
 * column stream carries the six chart parameters after the base columns, written and read in the
 * same order.
 */
#include "app/table/grid_table_chart.h"

#include "app/table/user_error.h"
#include "app/table/value_stream.h"

namespace korvel::app {

TGridTableChart::TGridTableChart(TGridTableRegistry& registry, TGridTable* owner)
    : TGridTable(registry, owner) {}

void TGridTableChart::SetChartColumns(int x, int y, int x2, int y2) {
    xColumn_ = x;
    yColumn_ = y;
    x2Column_ = x2;
    y2Column_ = y2;
}

void TGridTableChart::CopyDefinitionFrom(const TGridTable& source) {
    TGridTable::CopyDefinitionFrom(source);
    // A plain TGridTable source supplies only the base definition; the chart fields keep their
    // current values.
    const auto* chart = qobject_cast<const TGridTableChart*>(&source);
    if (!chart) return;
    getDataFromFile_ = chart->getDataFromFile_;
    okCancelButtons_ = chart->okCancelButtons_;
    invertedXAxis_ = chart->invertedXAxis_;
    invertedYAxis_ = chart->invertedYAxis_;
    chartVisible_ = chart->chartVisible_;
    segmentPlot_ = chart->segmentPlot_;
    SetChartColumns(chart->xColumn_, chart->yColumn_, chart->x2Column_, chart->y2Column_);
}

std::unique_ptr<TGridTable> TGridTableChart::NewSubTable(TGridTable& owner) const {
    return std::make_unique<TGridTableChart>(Registry(), &owner);
}

void TGridTableChart::WriteColumns(TValueStream& stream) const {
    TGridTable::WriteColumns(stream);
    stream.WriteBoolean(chartVisible_);
    stream.WriteBoolean(segmentPlot_);
    stream.WriteInteger(xColumn_);
    stream.WriteInteger(yColumn_);
    stream.WriteInteger(x2Column_);
    stream.WriteInteger(y2Column_);
}

void TGridTableChart::ReadColumns(TValueStream& stream) {
    // Errors from the base columns pass through unchanged, because this call is outside the try.
    TGridTable::ReadColumns(stream);
    // All six values are read into locals first, so a failed read leaves the chart parameters as
    // they were.
    try {
        const bool visible = stream.ReadBoolean();
        const bool segments = stream.ReadBoolean();
        const int x = stream.ReadInt32();
        const int y = stream.ReadInt32();
        const int x2 = stream.ReadInt32();
        const int y2 = stream.ReadInt32();
        chartVisible_ = visible;
        segmentPlot_ = segments;
        SetChartColumns(x, y, x2, y2);
    } catch (const UserError&) {
        // Any read failure among the six is reported with this single message.
        throw UserError(QStringLiteral("Error reading graphic parameters"));
    }
}

} // namespace korvel::app
