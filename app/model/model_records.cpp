/*
 * Moves one data set between the model settings and tables and the record structure. BuildDataSet
 * gathers rows from the tables that are switched on, converts entered units to file units through
 * each map's factors, and sets every count from the rows gathered. ApplyDataSet does the reverse.
 * It stops at the record marked as reached, so a file cut short fills only what was read.
 * ApplyLongTermSet takes a second, long-term set into the long-term tables and names the shared
 * records that differ. ApplySaveEffects and GrowUnwrittenTables bring the tables in line with what
 * a save writes; both use the same derived header codes as BuildDataSet.
 */
#include "app/model/model_records.h"

#include "app/model/data_set_writer.h"
#include "app/table/table_column.h"

#include <algorithm>

namespace korvel::app {
namespace {

// How the values of a record row sit in a table: record position i is table column
// columns[i], and the file holds the cell value times toFile[i].
struct TRecordMap {
    std::vector<int> columns;
    std::vector<double> toFile;
};

// All factors are 1.0, so table values go to the file unchanged.
TRecordMap Plain(std::vector<int> columns) {
    return {columns, std::vector<double>(columns.size(), 1.0)};
}

double Value(const TGridTable& table, int column, int row) {
    const TColumn& c = table.Column(column);
    return c.ClassId() == ColumnClass::Float ? c.GetFloat(row) : c.GetInteger(row);
}

void Store(TGridTable& table, int column, int row, double value) {
    TColumn& c = table.Column(column);
    if (c.ClassId() == ColumnClass::Float)
        c.SetFloat(row, value);
    else
        c.SetInteger(row, static_cast<int>(value));
}

// One record row per table row, in map order. Example: with kSpringMap, the table row (1, 3, 8,
// 1e4, 0) gives the record row (3, 8, 1, 1e4, 0).
TRecordRows RowsOf(const TGridTable& table, const TRecordMap& map) {
    TRecordRows rows;
    for (int row = 0; row < table.RowCount(); ++row) {
        TRecordRow values;
        for (std::size_t i = 0; i < map.columns.size(); ++i)
            values.push_back(Value(table, map.columns[i], row) * map.toFile[i]);
        rows.push_back(values);
    }
    return rows;
}

// The rows a table takes from a record: its count, but no more than the file held (a count
// read from a damaged file must not make the program allocate without bound).
int RowsTaken(int count, std::size_t rowsRead) {
    // Example: a count of 50 with 3 rows read gives 3, and a negative count gives 0.
    return std::clamp(count, 0, static_cast<int>(rowsRead));
}

// Sizes the table to the rows read and fills in their values.
void FillTable(TGridTable& table, int count, const TRecordRows& rows, const TRecordMap& map) {
    // A short record row fills only its leading columns, and values past the map are ignored.
    // Dividing by the factor undoes the file scaling: an SI tieback area of 2.5e-4 becomes 250 in
    // the table.
    table.SetRowCount(RowsTaken(count, rows.size()));
    for (int row = 0; row < table.RowCount(); ++row)
        for (std::size_t i = 0; i < rows[row].size() && i < map.columns.size(); ++i)
            Store(table, map.columns[i], row, rows[row][i] / map.toFile[i]);
}

// English files hold depths entered in feet as inches, and loads entered per foot per inch.
double Feet(const TProgramData& m) {
    // Example in English units: a depth of 10 ft is 120 in the file, and through DistributedMap a
    // load of 1200 is written as 100.
    return m.UnitSystem == 1 ? 12.0 : 1.0;
}

TRecordMap TiebackMap(const TProgramData& m) {
    auto map = Plain({0, 1, 2, 3, 4, 5, 6});
    if (m.UnitSystem == 2) map.toFile[1] = 1e-6; // steel area: mm² entered, m² in the file
    return map;
}

TRecordMap PYModMap(const TProgramData& m) {
    auto map = Plain({0, 1, 2});
    map.toFile[0] = Feet(m);
    return map;
}

TRecordMap DistributedMap(const TProgramData& m) {
    return {{0, 1}, {Feet(m), 1.0 / Feet(m)}};
}

const TRecordMap kRestraintMap = Plain({0, 1, 2, 3});
const TRecordMap kStiffnessMap = Plain({0, 1, 2, 3});
const TRecordMap kLoadMap = Plain({0, 1, 2, 3, 4, 5});
const TRecordMap kSpringMap = Plain({1, 2, 0, 3, 4}); // the interpolation is the third value
const TRecordMap kSurchargeMap = Plain({0, 1, 2, 3});
const TRecordMap kPointMap = Plain({0, 1});

// Soil parameter columns: the slot each fills and the English conversion of unit weights
// (lb/ft³ entered, lb/in³ in the file) and cohesive strengths (lb/ft² entered, lb/in²).
enum class TSoilUnit { None, UnitWeight, Cohesion };
// Unit is None for every slot except unit weights and cohesive strengths.
struct TSoilSlot {
    int slot;
    TSoilUnit unit = TSoilUnit::None;
};

// A slot's position in the list is its column in the parameter table, and slot is its position in
// the file line of six. For silt, column 1 goes to slot 2 and column 2 to slot 1. The slots left
// out are the ones IsPlaceholderSlot marks in a short-term set. An unknown type gives an empty
// list, so no parameters are read or filled.
std::vector<TSoilSlot> SoilSlots(int type) {
    using U = TSoilUnit;
    switch (type) {
    case 1:
    case 2:
    case 3:
        return {{0, U::UnitWeight}, {1, U::Cohesion}, {3}, {4}, {5}};
    case 4:
        return {{0, U::UnitWeight}, {2}, {4}, {5}};
    case 5:
        return {{0, U::UnitWeight}, {2}, {1, U::Cohesion}, {3}, {4}, {5}};
    case 6:
        return {{0, U::UnitWeight}, {1}};
    case 7:
        return {{0, U::UnitWeight}, {1}, {3}, {4}, {5}};
    default:
        return {};
    }
}

// Example: an English unit weight of 120 lb/ft³ becomes 120/1728, about 0.069 lb/in³, and 1440
// lb/ft² becomes 10 lb/in². In other unit systems the factor is 1.
double SoilToFile(const TProgramData& m, TSoilUnit unit) {
    if (m.UnitSystem != 1) return 1.0;
    return unit == TSoilUnit::UnitWeight ? 1.0 / 1728
           : unit == TSoilUnit::Cohesion ? 1.0 / 144
                                         : 1.0;
}

// At most two parameter rows are read, and only as many columns as both the slot list and the
// table have. A row without a parameter table still gives a layer with type and bottom depth.
std::vector<TSoilLayerRecord> LayersOf(const TProgramData& m, const TGridTable& soil) {
    std::vector<TSoilLayerRecord> layers;
    for (int row = 0; row < soil.RowCount(); ++row) {
        TSoilLayerRecord layer;
        layer.type = soil.Column(0).GetInteger(row);
        layer.bottom = soil.Column(1).GetFloat(row) * Feet(m);
        if (const TGridTable* params = soil.Column(2).GetTable(row)) {
            const auto soilSlots = SoilSlots(layer.type);
            for (int line = 0; line < 2 && line < params->RowCount(); ++line)
                for (std::size_t col = 0;
                     col < soilSlots.size() && static_cast<int>(col) < params->ColumnCount(); ++col)
                    layer.params[line][soilSlots[col].slot] =
                        params->Column(static_cast<int>(col)).GetFloat(line) *
                        SoilToFile(m, soilSlots[col].unit);
        }
        layers.push_back(layer);
    }
    return layers;
}

void FillLayers(TProgramData& m, TGridTable& soil, const TDataSetRecords& r, bool longTerm) {
    soil.SetRowCount(RowsTaken(r.layerCount, r.layers.size()));
    for (int row = 0; row < soil.RowCount(); ++row) {
        const auto& layer = r.layers[row];
        soil.Column(0).SetInteger(row, layer.type); // creates the layer's parameter table
        soil.Column(1).SetFloat(row, layer.bottom / Feet(m));
        TGridTable* params = soil.Column(2).GetTable(row);
        if (!params) continue;
        const auto soilSlots = SoilSlots(layer.type);
        for (int line = 0; line < 2 && line < params->RowCount(); ++line)
            for (std::size_t col = 0;
                 col < soilSlots.size() && static_cast<int>(col) < params->ColumnCount(); ++col) {
                const int slot = soilSlots[col].slot;
                if (line * 6 + slot >= layer.valuesRead ||
                    IsPlaceholderSlot(layer.type, slot, longTerm))
                    continue;
                params->Column(static_cast<int>(col))
                    .SetFloat(line, layer.params[line][slot] / SoilToFile(m, soilSlots[col].unit));
            }
    }
}

// pointCount is taken from the rows gathered, so it always matches them. A row without a point
// table gives a curve with no points.
std::vector<TCurveRecord> CurvesOf(const TGridTable& curves) {
    std::vector<TCurveRecord> records;
    for (int row = 0; row < curves.RowCount(); ++row) {
        TCurveRecord curve;
        curve.node = curves.Column(0).GetInteger(row);
        if (const TGridTable* points = curves.Column(1).GetTable(row))
            curve.points = RowsOf(*points, kPointMap);
        curve.pointCount = static_cast<int>(curve.points.size());
        curve.pMultiplier = curves.Column(2).GetFloat(row);
        curve.yMultiplier = curves.Column(3).GetFloat(row);
        records.push_back(curve);
    }
    return records;
}

// The row count is clamped to the curves read. Each point table is filled through FillTable, so
// its rows are clamped as well.
void FillCurves(TGridTable& curves, const TDataSetRecords& r) {
    curves.SetRowCount(RowsTaken(r.curveRows, r.curves.size()));
    for (int row = 0; row < curves.RowCount(); ++row) {
        const auto& curve = r.curves[row];
        curves.Column(0).SetInteger(row, curve.node);
        curves.Column(2).SetFloat(row, curve.pMultiplier);
        curves.Column(3).SetFloat(row, curve.yMultiplier);
        if (TGridTable* points = curves.Column(1).GetTable(row))
            FillTable(*points, curve.pointCount, curve.points, kPointMap);
    }
}

// Same shape as CurvesOf, with from and to nodes in place of node and multipliers.
std::vector<TMomentEIRecord> MomentEIOf(const TGridTable& sections) {
    std::vector<TMomentEIRecord> records;
    for (int row = 0; row < sections.RowCount(); ++row) {
        TMomentEIRecord section;
        section.from = sections.Column(0).GetInteger(row);
        section.to = sections.Column(1).GetInteger(row);
        if (const TGridTable* points = sections.Column(2).GetTable(row))
            section.points = RowsOf(*points, kPointMap);
        section.pointCount = static_cast<int>(section.points.size());
        records.push_back(section);
    }
    return records;
}

void FillMomentEI(TGridTable& sections, const TDataSetRecords& r) {
    sections.SetRowCount(RowsTaken(r.momentEIRows, r.momentEI.size()));
    for (int row = 0; row < sections.RowCount(); ++row) {
        const auto& section = r.momentEI[row];
        sections.Column(0).SetInteger(row, section.from);
        sections.Column(1).SetInteger(row, section.to);
        if (TGridTable* points = sections.Column(2).GetTable(row))
            FillTable(*points, section.pointCount, section.points, kPointMap);
    }
}

// Compares enumerator values, so it relies on the TRecord values being declared in file order; any
// record at or before the one reached has been read.
bool Reached(const TDataSetRecords& r, TRecord record) {
    return static_cast<int>(r.reached) >= static_cast<int>(record);
}

// The option rules of the header.
void ApplyHeader(TProgramData& m, const TDataSetRecords& r, const TFileLayout& layout) {
    m.SetUnitSystem(r.units);
    m.ApplyRestraints = r.restraintRows > 0;
    const int ep = r.earthPressureCode;
    const int py = r.pyCurveCode;
    m.EarthPressureOption = ep;
    // Generated curves follow the p-y code alone: a file with generated curves but no earth
    // pressure keeps its site records and soil layers on the next save.
    if (ep > 1) m.GeneratedPressure = true;
    if (ep == 1) m.GeneratedPressure = false;
    if (py == 2) m.GeneratePYCurves = true;
    if (py < 2) m.GeneratePYCurves = false;
    m.LongTermAnalysis = false;
    m.UserEarthPressure = ep == 1;
    if (py == 1) m.ApplyExternalPY = true;
    if (py == 0) m.ApplyExternalPY = false;
    if (r.curveRows > 0) m.ApplyExternalPY = true;
    m.ApplyPYModification = r.pyModRows > 0;
    if (layout.stageCount) m.StageCount = std::clamp(r.stageCount, 1, 5);
    if (layout.surchargeTable) m.ApplyEICurves = r.momentEIRows > 0;
    if (layout.tiebackCount) m.ApplyTiebacks = r.tiebackRows > 0;
}

// ApplyConfiguration runs later when site records were read, and its first configuration line sets
// FreeHeight and WidthActive again, overriding the values here.
void ApplyControl(TProgramData& m, const TDataSetRecords& r, const TFileLayout& layout) {
    m.IncrementCount = r.increments;
    m.IncrementLength = r.incrementLength;
    m.MaxDeflection = r.maxDeflection;
    m.ClosureTolerance = r.closureTolerance;
    m.FreeHeight = r.freeHeight;
    // The engine takes the tieback width from this record; without site records it is the
    // only copy of the width.
    if (layout.tiebackCount) m.WidthActive = r.widthActive;
}

void ApplyConfiguration(TProgramData& m, const TDataSetRecords& r) {
    const auto& c1 = r.configuration1;
    m.FreeHeight = c1[0];
    m.WidthActive = c1[1];
    m.WidthPY = c1[2];
    m.WaterDepthBackfill = c1[3];
    m.WaterDepthExcavation = c1[4];
    // Older files held the unit weight of water (0.036 lb/in³) in this slot.
    m.ActivePressureFactor = c1[5] == 0.036 ? 1.0 : c1[5];
    m.ConfigCode = static_cast<int>(c1[6]);
    m.BackfillSlope = c1[7];
    const auto& c2 = r.configuration2;
    m.UniformSurcharge = c2[0];
    m.SurchargeDistance = c2[1];
    m.PointSurcharge = c2[2];
    m.LineSurcharge = c2[3];
    m.StripSurcharge = c2[4];
    m.StripWidth = c2[5];
}

// Older files carry one surcharge of each type in the configuration record; the surcharge
// table takes them over. Its distances are entered in mm in SI.
void ApplyLegacySurcharge(TProgramData& m) {
    // The negated test also returns when the distance is NaN. Any rows already in the table are
    // replaced by exactly three. Example in SI: a distance of 1.5 is entered as 1500.
    if (!(m.SurchargeDistance > 0)) return;
    const double toTable = m.UnitSystem == 2 ? 1000.0 : 1.0;
    auto& table = m.Tables().SurchargeTable();
    table.SetRowCount(3);
    const double magnitudes[3] = {m.PointSurcharge, m.LineSurcharge, m.StripSurcharge};
    for (int row = 0; row < 3; ++row) {
        table.Column(0).SetInteger(row, row + 1);
        table.Column(1).SetFloat(row, magnitudes[row]);
        table.Column(2).SetFloat(row, m.SurchargeDistance * toTable);
        table.Column(3).SetFloat(row, m.StripWidth * toTable);
    }
    m.ApplySurcharge = true;
}

// Doubles are compared exactly, so any difference in the last digit counts as a difference. Curve
// point counts are not compared, only the points. Records not listed here always count as the
// same.
bool SameRecords(const TDataSetRecords& a, const TDataSetRecords& b, TRecord record) {
    switch (record) {
    case TRecord::Control:
        return a.increments == b.increments && a.incrementLength == b.incrementLength &&
               a.maxDeflection == b.maxDeflection && a.closureTolerance == b.closureTolerance &&
               a.freeHeight == b.freeHeight && a.widthActive == b.widthActive;
    case TRecord::Restraints:
        return a.restraints == b.restraints;
    case TRecord::Stiffness:
        return a.stiffness == b.stiffness;
    case TRecord::Loads:
        return a.loads == b.loads;
    case TRecord::Springs:
        return a.springs == b.springs;
    case TRecord::Tiebacks:
        return a.tiebacks == b.tiebacks;
    case TRecord::PYModification:
        return a.pyMods == b.pyMods;
    case TRecord::Configuration:
        return a.configuration1 == b.configuration1 && a.configuration2 == b.configuration2;
    case TRecord::Surcharges:
        return a.surcharges == b.surcharges;
    case TRecord::Curves:
        return a.curves.size() == b.curves.size() &&
               std::equal(a.curves.begin(), a.curves.end(), b.curves.begin(),
                          [](const TCurveRecord& x, const TCurveRecord& y) {
                              return x.node == y.node && x.points == y.points &&
                                     x.pMultiplier == y.pMultiplier &&
                                     x.yMultiplier == y.yMultiplier;
                          });
    case TRecord::MomentEI:
        return a.momentEI.size() == b.momentEI.size() &&
               std::equal(a.momentEI.begin(), a.momentEI.end(), b.momentEI.begin(),
                          [](const TMomentEIRecord& x, const TMomentEIRecord& y) {
                              return x.from == y.from && x.to == y.to && x.points == y.points;
                          });
    default:
        return true;
    }
}

} // namespace

// Example: with EarthPressureOption 3 and GeneratedPressure set, a short-term set gets 3 and a
// long-term set gets 2. A user pressure always gives 1, and with neither flag the code is 0.
int DerivedEarthPressureCode(const TProgramData& m, bool longTerm) {
    int code = 0;
    if (m.UserEarthPressure)
        code = 1;
    else if (m.GeneratePYCurves || m.GeneratedPressure)
        code = m.EarthPressureOption;
    return longTerm && code >= 2 ? 2 : code;
}

// Generated curves win over external ones: with both flags set the code is 2.
int DerivedPYCurveCode(const TProgramData& m) {
    return m.GeneratePYCurves ? 2 : m.ApplyExternalPY ? 1 : 0;
}

// Every count is set from the rows actually gathered, and reached is End, so ApplyDataSet would
// take every record of a built set. The stiffness rows are always gathered; the other groups only
// when their option is on.
TDataSetRecords BuildDataSet(const TProgramData& m, bool longTerm) {
    const auto& t = m.Tables();
    TDataSetRecords r;
    r.longTerm = longTerm;
    r.title = m.Title;
    r.units = m.UnitSystem;
    r.earthPressureCode = DerivedEarthPressureCode(m, longTerm);
    r.pyCurveCode = DerivedPYCurveCode(m);
    r.stageCount = m.StageCount;
    r.increments = m.IncrementCount;
    r.incrementLength = m.IncrementLength;
    r.maxDeflection = m.MaxDeflection;
    r.closureTolerance = m.ClosureTolerance;
    r.freeHeight = m.FreeHeight;
    r.widthActive = m.WidthActive;

    if (m.ApplyRestraints) r.restraints = RowsOf(t.SoilLayer(), kRestraintMap);
    r.stiffness = RowsOf(t.PileSect(), kStiffnessMap);
    if (!r.stiffness.empty()) r.stiffness.back()[2] = 1; // the last section is always constant
    if (m.ApplyConcentratedLoads) r.loads = RowsOf(t.BoundCond(), kLoadMap);
    if (m.ApplySprings) r.springs = RowsOf(t.SoilStrength(), kSpringMap);
    if (m.ApplyTiebacks) r.tiebacks = RowsOf(t.TiebackTable1(), TiebackMap(m));
    if (m.ApplyPYModification) r.pyMods = RowsOf(t.PYMod(), PYModMap(m));
    if (r.earthPressureCode == 1)
        r.distributed = RowsOf(longTerm ? t.LongDist() : t.DistLoad(), DistributedMap(m));
    // Both codes are set before this test, and DataSetLines makes the same test on the finished
    // record, so the site block is gathered exactly when it will be written.
    if (r.HasSiteRecords()) {
        r.configuration1 = {m.FreeHeight,
                            m.WidthActive,
                            m.WidthPY,
                            m.WaterDepthBackfill,
                            m.WaterDepthExcavation,
                            m.ActivePressureFactor,
                            static_cast<double>(m.ConfigCode),
                            m.BackfillSlope};
        r.configuration2 = {m.UniformSurcharge, m.SurchargeDistance, m.PointSurcharge,
                            m.LineSurcharge,    m.StripSurcharge,    m.StripWidth};
        if (m.ApplySurcharge) r.surcharges = RowsOf(t.SurchargeTable(), kSurchargeMap);
        r.layers = LayersOf(m, longTerm ? t.LongSoil() : t.NewSoil());
    }
    if (m.ApplyExternalPY) r.curves = CurvesOf(t.PYCurves2());
    if (m.ApplyEICurves) r.momentEI = MomentEIOf(t.MEICurves2());

    r.restraintRows = static_cast<int>(r.restraints.size());
    r.stiffnessRows = static_cast<int>(r.stiffness.size());
    r.loadRows = static_cast<int>(r.loads.size());
    r.springRows = static_cast<int>(r.springs.size());
    r.tiebackRows = static_cast<int>(r.tiebacks.size());
    r.pyModRows = static_cast<int>(r.pyMods.size());
    r.distributedRows = static_cast<int>(r.distributed.size());
    r.surchargeRows = static_cast<int>(r.surcharges.size());
    r.layerCount = static_cast<int>(r.layers.size());
    r.curveRows = static_cast<int>(r.curves.size());
    r.momentEIRows = static_cast<int>(r.momentEI.size());
    r.reached = TRecord::End;
    return r;
}

// Brings the tables in line with the file just written. Tables whose option is off are emptied,
// and the last stiffness row gets choice 1, as BuildDataSet wrote it. The model is then marked
// unmodified.
void ApplySaveEffects(TProgramData& m) {
    auto& t = m.Tables();
    const std::pair<bool, TGridTable*> gated[] = {
        {m.ApplyConcentratedLoads, &t.BoundCond()}, {m.ApplyRestraints, &t.SoilLayer()},
        {m.ApplyExternalPY, &t.PYCurves2()},        {m.ApplyPYModification, &t.PYMod()},
        {m.ApplySprings, &t.SoilStrength()},        {m.ApplyTiebacks, &t.TiebackTable1()},
        {m.ApplySurcharge, &t.SurchargeTable()}};
    for (const auto& [on, table] : gated)
        if (!on) table->SetRowCount(0);
    auto& sections = t.PileSect();
    if (sections.RowCount() > 0) sections.Column(2).SetInteger(sections.RowCount() - 1, 1);
    if (m.UserEarthPressure) m.GeneratedPressure = false;
    m.ClearModified();
    m.HasSurchargeTable = true;
    m.HasTiebackCount = true;
}

// Each step runs only if reading got at least that far. Restraints and stiffness are filled
// without a check because their rows are clamped to what was read. The p-y modification flag
// follows the rows that were actually filled: a count of 5 with 2 rows read gives 2 rows and the
// flag on.
void ApplyDataSet(TProgramData& m, const TDataSetRecords& r, const TFileLayout& layout,
                  TReadKind kind) {
    auto& t = m.Tables();
    if (!Reached(r, TRecord::Title)) return;
    // A stage's own first line only names the stage; the model keeps its title.
    if (kind == TReadKind::DataFile || !r.title.contains(QStringLiteral(" Stage No :")))
        m.Title = r.title;
    if (!Reached(r, TRecord::Header)) return;
    ApplyHeader(m, r, layout);
    if (!Reached(r, TRecord::Control)) return;
    ApplyControl(m, r, layout);
    FillTable(t.SoilLayer(), r.restraintRows, r.restraints, kRestraintMap);
    FillTable(t.PileSect(), r.stiffnessRows, r.stiffness, kStiffnessMap);
    if (Reached(r, TRecord::Loads)) {
        FillTable(t.BoundCond(), r.loadRows, r.loads, kLoadMap);
        m.ApplyConcentratedLoads = r.loadRows > 0;
    }
    if (Reached(r, TRecord::Springs)) {
        FillTable(t.SoilStrength(), r.springRows, r.springs, kSpringMap);
        m.ApplySprings = r.springRows > 0;
    }
    if (layout.tiebackCount) FillTable(t.TiebackTable1(), r.tiebackRows, r.tiebacks, TiebackMap(m));
    FillTable(t.PYMod(), r.pyModRows, r.pyMods, PYModMap(m));
    m.ApplyPYModification = t.PYMod().RowCount() > 0;
    // The option is set to 1 only when rows were read, but the user-pressure flag always follows
    // the row count.
    if (Reached(r, TRecord::DistributedPressure) && r.earthPressureCode == 1) {
        FillTable(t.DistLoad(), r.distributedRows, r.distributed, DistributedMap(m));
        if (r.distributedRows > 0) m.EarthPressureOption = 1;
        m.UserEarthPressure = r.distributedRows > 0;
    }
    // A layout without a surcharge table carries its surcharges in the configuration line, so
    // ApplyLegacySurcharge turns them into table rows. Site soil layers always go to the
    // short-term layer table.
    if (Reached(r, TRecord::Configuration) && r.HasSiteRecords()) {
        ApplyConfiguration(m, r);
        if (layout.surchargeTable) {
            if (Reached(r, TRecord::Surcharges)) {
                FillTable(t.SurchargeTable(), r.surchargeRows, r.surcharges, kSurchargeMap);
                m.ApplySurcharge = r.surchargeRows > 0;
            }
        } else {
            ApplyLegacySurcharge(m);
        }
        if (Reached(r, TRecord::SoilLayers)) FillLayers(m, t.NewSoil(), r, false);
    }
    if (Reached(r, TRecord::Curves)) {
        FillCurves(t.PYCurves2(), r);
        // Read curves can switch external p-y curves on, but never switch them off here.
        if (t.PYCurves2().RowCount() > 0) m.ApplyExternalPY = true;
    }
    if (Reached(r, TRecord::MomentEI)) FillMomentEI(t.MEICurves2(), r);
    // Only a stage file whose set was read to the end sets the long-term flag, and it is set only
    // when the end key is 9.
    if (Reached(r, TRecord::End) && kind == TReadKind::StageFile)
        m.LongTermAnalysis = r.endKey == 9;
}

// s is the short-term set and l the long-term one. Only distributed pressures and soil layers come
// from l, into the long-term tables. Other records are compared only where both sets reached them.
// The names of those that differ are returned in list order; an empty list means none differed.
// The long-term flag is set in every case.
QStringList ApplyLongTermSet(TProgramData& m, const TDataSetRecords& s, const TDataSetRecords& l) {
    auto& t = m.Tables();
    m.LongTermAnalysis = true;
    if (Reached(l, TRecord::DistributedPressure) && l.earthPressureCode == 1)
        FillTable(t.LongDist(), l.distributedRows, l.distributed, DistributedMap(m));
    if (Reached(l, TRecord::SoilLayers) && l.HasSiteRecords()) FillLayers(m, t.LongSoil(), l, true);

    const std::pair<TRecord, const char*> shared[] = {
        {TRecord::Control, "solution control"},
        {TRecord::Restraints, "specified deflections and slopes"},
        {TRecord::Stiffness, "wall stiffness"},
        {TRecord::Loads, "concentrated loads"},
        {TRecord::Springs, "springs"},
        {TRecord::Tiebacks, "tiebacks"},
        {TRecord::PYModification, "p-y modification factors"},
        {TRecord::Configuration, "wall and site data"},
        {TRecord::Surcharges, "surcharge loads"},
        {TRecord::Curves, "external p-y curves"},
        {TRecord::MomentEI, "moment vs EI curves"}};
    QStringList differing;
    for (const auto& [record, name] : shared)
        if (Reached(l, record) && Reached(s, record) && !SameRecords(s, l, record))
            differing << QString::fromLatin1(name);
    return differing;
}

// Repeats the write decisions of BuildDataSet for a short-term set and grows only the tables a
// save would not write. Written tables keep their row counts. For example, with p-y modification
// off, its table is not written and grows back to its minimum of 2 rows.
void GrowUnwrittenTables(TProgramData& m) {
    auto& t = m.Tables();
    const int ep = DerivedEarthPressureCode(m, false);
    const bool site = ep >= 2 || DerivedPYCurveCode(m) == 2;
    const std::pair<bool, TGridTable*> written[] = {{true, &t.PileSect()},
                                                    {m.ApplyRestraints, &t.SoilLayer()},
                                                    {m.ApplyConcentratedLoads, &t.BoundCond()},
                                                    {m.ApplySprings, &t.SoilStrength()},
                                                    {m.ApplyTiebacks, &t.TiebackTable1()},
                                                    {m.ApplyPYModification, &t.PYMod()},
                                                    {ep == 1, &t.DistLoad()},
                                                    {ep == 1 && m.LongTermAnalysis, &t.LongDist()},
                                                    {site && m.ApplySurcharge, &t.SurchargeTable()},
                                                    {site, &t.NewSoil()},
                                                    {site && m.LongTermAnalysis, &t.LongSoil()},
                                                    {m.ApplyExternalPY, &t.PYCurves2()},
                                                    {m.ApplyEICurves, &t.MEICurves2()}};
    std::vector<TGridTable*> keep;
    for (const auto& [isWritten, table] : written)
        if (isWritten) keep.push_back(table);
    for (auto* table : t.AllTables())
        if (std::find(keep.begin(), keep.end(), table) == keep.end() &&
            table->RowCount() < table->MinRows())
            table->SetRowCount(table->MinRows());
}

} // namespace korvel::app
