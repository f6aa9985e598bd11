#pragma once

#include "app/graphs/graph_set.h"

#include <array>

// The eight result graphs the main window owns, with the settings each is stored with.
namespace korvel::app {

enum class GraphKind {
    PY,         // pltPY: p-y curves
    Deflection, // pltDef
    Moment,     // pltMom
    Shear,      // pltShear
    Reaction,   // pltSoil: net soil reaction
    DMS,        // pltDMS: deflection, moment and shear side by side
    Pressure,   // pltLD: earth-pressure distribution
    Combined,   // PltCombine: total earth pressure and its parts
};

inline constexpr std::array<GraphKind, 8> kAllGraphs = {
    GraphKind::PY,       GraphKind::Deflection, GraphKind::Moment,   GraphKind::Shear,
    GraphKind::Reaction, GraphKind::DMS,        GraphKind::Pressure, GraphKind::Combined};

// The graphs of the spreadsheet export, in the order of its list.
inline constexpr std::array<GraphKind, 7> kExportGraphs = {
    GraphKind::PY,       GraphKind::Deflection, GraphKind::Shear,   GraphKind::Moment,
    GraphKind::Reaction, GraphKind::Pressure,   GraphKind::Combined};

class TGraphSets {
  public:
    TGraphSets();
    TGraphSets(const TGraphSets&) = delete;
    TGraphSets& operator=(const TGraphSets&) = delete;

    TGraphPlot& Get(GraphKind kind) { return sets_[static_cast<size_t>(kind)]; }
    const TGraphPlot& Get(GraphKind kind) const { return sets_[static_cast<size_t>(kind)]; }

    TGraphPlot& pltPY() { return Get(GraphKind::PY); }
    TGraphPlot& pltDef() { return Get(GraphKind::Deflection); }
    TGraphPlot& pltMom() { return Get(GraphKind::Moment); }
    TGraphPlot& pltShear() { return Get(GraphKind::Shear); }
    TGraphPlot& pltSoil() { return Get(GraphKind::Reaction); }
    TGraphPlot& pltDMS() { return Get(GraphKind::DMS); }
    TGraphPlot& pltLD() { return Get(GraphKind::Pressure); }
    TGraphPlot& PltCombine() { return Get(GraphKind::Combined); }

    // Whether the Graphics menu may open the graph, results being loaded: a graph with
    // curves; the three-panel graph when deflection, moment and shear all have curves.
    bool Available(GraphKind kind) const;

  private:
    std::array<TGraphPlot, 8> sets_;
};

// The name of a graph on the command line ("py", "deflection", ...) and back (false when the
// name is unknown).
const char* GraphCommandName(GraphKind kind);
bool GraphFromCommandName(const QString& name, GraphKind& kind);

} // namespace korvel::app
