/*
 * Fills the eight graph sets with their stored captions, curve prefixes, axis captions, units and
 * axis placement, and maps graph kinds to and from their command-line names, all through the
 * single kStored table. Whether a graph may open is judged from its own lines, except for the
 * three-panel graph, which depends on the three graphs it combines.
 */
#include "app/graphs/graph_sets.h"

namespace korvel::app {
namespace {

// One row of kStored; an empty string leaves that caption or unit empty.
struct StoredSettings {
    GraphKind kind;
    const char* caption;
    const char* curveName;
    const char* xCaption;
    const char* xUnits;
    const char* yCaption;
    const char* yUnits;
    bool xOnTop;
    const char* commandName;
};

// Captions the reader does not set; the depth captions come with the units of the file.
constexpr StoredSettings kStored[] = {
    {GraphKind::PY, "p-y Curves", "Depth ", "y", "L", "p", "F/L", false, "py"},
    {GraphKind::Deflection, "Deflection vs Depth", "Load #", "Deflection", "L", "", "", true,
     "deflection"},
    {GraphKind::Moment, "Moment vs Depth", "Load #", "", "", "", "", true, "moment"},
    {GraphKind::Shear, "Shear vs Depth", "Load #", "", "", "", "", true, "shear"},
    {GraphKind::Reaction, "Net Reaction vs Depth", "Load #", "Reaction", "F", "", "", true,
     "reaction"},
    {GraphKind::DMS, "Deflection, Moment, Shear vs Depth", "Curve #", "Deflection", "L", "Depth",
     "", true, "dms"},
    {GraphKind::Pressure, "Earth Pressure Distribution", "Curve #", "Distributed load", "F/L", "",
     "", true, "pressure"},
    {GraphKind::Combined, "Earth Pressure Combined", "Curve #", "Distributed Load", "F/L", "Depth",
     "L2", true, "combined"},
};

} // namespace

TGraphSets::TGraphSets() {
    // Every GraphKind has exactly one row, so each of the eight sets gets its settings; rows are
    // matched by kind, not by their position in the table.
    for (const StoredSettings& s : kStored) {
        TGraphPlot& g = Get(s.kind);
        g.Caption = QString::fromLatin1(s.caption);
        g.CurveName = QString::fromLatin1(s.curveName);
        g.XCaption = QString::fromLatin1(s.xCaption);
        g.XUnits = QString::fromLatin1(s.xUnits);
        g.YCaption = QString::fromLatin1(s.yCaption);
        g.YUnits = QString::fromLatin1(s.yUnits);
        g.XOnTop = s.xOnTop;
    }
}

bool TGraphSets::Available(GraphKind kind) const {
    // The three-panel graph is judged only by its three sources, never by its own lines.
    if (kind == GraphKind::DMS)
        return Available(GraphKind::Deflection) && Available(GraphKind::Moment) &&
               Available(GraphKind::Shear);
    return Get(kind).HasCurves();
}

const char* GraphCommandName(GraphKind kind) {
    for (const StoredSettings& s : kStored)
        if (s.kind == kind) return s.commandName;
    // Reached only for a value that has no row in kStored.
    return "";
}

bool GraphFromCommandName(const QString& name, GraphKind& kind) {
    // The comparison is exact and case-sensitive, so "PY" is not found; when nothing matches,
    // `kind` keeps the value it had.
    for (const StoredSettings& s : kStored)
        if (name == QLatin1String(s.commandName)) {
            kind = s.kind;
            return true;
        }
    return false;
}

} // namespace korvel::app
