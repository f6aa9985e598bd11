#pragma once

#include "app/graphs/graph_sets.h"

#include <QString>
#include <QVector>

// Reading the engine's plot data file into the graph sets.
namespace korvel::app {

class TProgramData;

// One row of the soil layer table: its soil type (1..7) and its bottom depth as entered.
struct TPlotLayer {
    int SoilType = 0;
    double BottomDepth = 0;
};

// What the reader takes from the model. Lengths of the wall in the model's internal units
// (inches in English units).
struct TPlotModel {
    int UnitSystem = 1; // 1 English, 2 SI, 3 other
    bool LongTermAnalysis = false;
    QVector<TPlotLayer> Layers;
    int IncrementCount = 0;
    double IncrementLength = 0;
    double FreeHeight = 0;
    // False for a plot file read without its data file: no layer lines, the combined graph's
    // depths in the file's units, lines named by stage.
    bool Known = true;
};

TPlotModel PlotModelOf(const TProgramData& model);

struct TPlotReadResult {
    bool Complete = false; // the whole file was read
    QString Error;         // the token reader's or the count check's message otherwise
    int MaxPressureRows = 0;
    int Blocks = 0; // blocks read completely
};

// Message shown by callers that show reading errors.
inline const QString kPlotReadFailure =
    QStringLiteral("An error occurred in running the main program.");

// Fills the graph sets from the plot data file. The graph sets keep what was read before a
// failure. pyBlock chooses whose block's p-y curves the p-y graph keeps (0-based; -1 the last).
TPlotReadResult ReadPlotFile(TGraphSets& graphs, const QString& path, const TPlotModel& model,
                             int pyBlock = -1);
TPlotReadResult ReadPlotText(TGraphSets& graphs, const QString& text, const TPlotModel& model,
                             int pyBlock = -1);

// The largest counts a plot file of the engine can hold; larger counts mean a damaged file.
inline constexpr int kMaxPlotPressureRows = 20000; // points of a generated pressure profile
inline constexpr int kMaxPlotCurves = 63;
inline constexpr int kMaxPlotCurvePoints = 34;
inline constexpr int kMaxPlotNodes = 409; // 407 increments: stations 0 to NI + 1
inline constexpr int kMaxPlotBlocks = 99; // the widest stage number a report heading holds

} // namespace korvel::app
