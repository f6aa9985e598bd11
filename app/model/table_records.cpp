/*
 * Converts the rows of input grid tables to and from the numeric record rows of a data set. A
 * TRecordMap pairs each record position with a table column and a factor: RowsOf multiplies cell
 * values by that factor, and FillTable divides by it on the way back, so no factor may be zero.
 * The maps that depend on units are built per model from Feet; the others are fixed constants.
 * Soil layers, p-y curves and moment-EI sections hold a nested table in each row. Each has its own
 * pair of functions, which reuse the row conversion and clamp every row count to the rows actually
 * read.
 */
#include "app/model/table_records.h"

#include "app/model/data_set_writer.h"
#include "app/table/table_column.h"

#include <algorithm>

namespace korvel::app {
namespace {

// Every factor is 1.0, so values go to the file as entered.
TRecordMap Plain(std::vector<int> columns) {
    return {columns, std::vector<double>(columns.size(), 1.0)};
}

// Reads a cell as a double whatever its column class; integer cells widen without loss.
double Value(const TGridTable& table, int column, int row) {
    const TColumn& c = table.Column(column);
    return c.ClassId() == ColumnClass::Float ? c.GetFloat(row) : c.GetInteger(row);
}

// Integer columns get the value truncated toward zero by static_cast, so a converted 2.9 is stored
// as 2.
void Store(TGridTable& table, int column, int row, double value) {
    TColumn& c = table.Column(column);
    if (c.ClassId() == ColumnClass::Float)
        c.SetFloat(row, value);
    else
        c.SetInteger(row, static_cast<int>(value));
}

} // namespace

// Gives one record row per table row, even when the map has no columns, in which case each row is
// empty. For example, with TiebackMap in SI, a steel area of 500 in column 1 becomes 500 × 1e-6 =
// 0.0005 at record position 1.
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

// A negative count gives zero, and a count of 10 with 4 rows read gives 4.
int RowsTaken(int count, std::size_t rowsRead) {
    return std::clamp(count, 0, static_cast<int>(rowsRead));
}

// A row shorter than the map fills only its leading columns; the cells past it are not written.
// Dividing by toFile undoes RowsOf, so a value survives a round trip up to rounding.
void FillTable(TGridTable& table, int count, const TRecordRows& rows, const TRecordMap& map) {
    table.SetRowCount(RowsTaken(count, rows.size()));
    for (int row = 0; row < table.RowCount(); ++row)
        for (std::size_t i = 0; i < rows[row].size() && i < map.columns.size(); ++i)
            Store(table, map.columns[i], row, rows[row][i] / map.toFile[i]);
}

// Unit system 1 gives 12, any other system gives 1.
double Feet(const TProgramData& m) {
    return m.UnitSystem == 1 ? 12.0 : 1.0;
}

TRecordMap TiebackMap(const TProgramData& m) {
    auto map = Plain({0, 1, 2, 3, 4, 5, 6});
    if (m.UnitSystem == 2) map.toFile[1] = 1e-6; // steel area: mm² entered, m² in the file
    return map;
}

// Only record position 0 is scaled by Feet, so 10 becomes 120 in an English file.
TRecordMap PYModMap(const TProgramData& m) {
    auto map = Plain({0, 1, 2});
    map.toFile[0] = Feet(m);
    return map;
}

// The first value is scaled by Feet and the second by its inverse: in an English file, 10 becomes
// 120 and 24 becomes 24 / 12 = 2.
TRecordMap DistributedMap(const TProgramData& m) {
    return {{0, 1}, {Feet(m), 1.0 / Feet(m)}};
}

const TRecordMap kRestraintMap = Plain({0, 1, 2, 3});
const TRecordMap kStiffnessMap = Plain({0, 1, 2, 3});
const TRecordMap kLoadMap = Plain({0, 1, 2, 3, 4, 5});
// Record positions 0, 1 and 2 come from table columns 1, 2 and 0, so FillTable writes the third
// record value back into column 0.
const TRecordMap kSpringMap = Plain({1, 2, 0, 3, 4}); // the interpolation is the third value
const TRecordMap kSurchargeMap = Plain({0, 1, 2, 3});
const TRecordMap kPointMap = Plain({0, 1});

namespace {

// Soil parameter columns: the slot each fills and the English conversion of unit weights
// (lb/ft³ entered, lb/in³ in the file) and cohesive strengths (lb/ft² entered, lb/in²).
enum class TSoilUnit { None, UnitWeight, Cohesion };
// One column of a layer's parameter table: slot is the index in each line of layer.params that the
// column fills, and unit selects its English conversion.
struct TSoilSlot {
    int slot;
    TSoilUnit unit = TSoilUnit::None;
};

// Column i of a layer's parameter table fills slot slots[i].slot; slots not listed are left
// untouched. An unknown type gives no slots, so its parameters are neither read nor written.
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

// Only unit system 1 converts. A unit weight of 120 becomes 120 / 1728 ≈ 0.0694, and a cohesion of
// 288 becomes 288 / 144 = 2.
double SoilToFile(const TProgramData& m, TSoilUnit unit) {
    if (m.UnitSystem != 1) return 1.0;
    return unit == TSoilUnit::UnitWeight ? 1.0 / 1728
           : unit == TSoilUnit::Cohesion ? 1.0 / 144
                                         : 1.0;
}

} // namespace

// Reads at most two parameter lines, and only as many columns as both the type's slot list and the
// table allow. A row without a parameter table keeps the record's default params.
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

// Inverse of LayersOf: the row count is clamped to the layers read, and the bottom is divided back
// by Feet.
void FillLayers(TProgramData& m, TGridTable& soil, const TDataSetRecords& r, bool longTerm) {
    soil.SetRowCount(RowsTaken(r.layerCount, r.layers.size()));
    for (int row = 0; row < soil.RowCount(); ++row) {
        const auto& layer = r.layers[row];
        // Set before column 2 is read below, so that GetTable finds the table for this type.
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

// pointCount always equals the number of points read here, and a row without a points table gets
// zero.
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

// The points table takes the stored pointCount clamped to the points held, so a damaged count
// cannot enlarge it.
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

// Same clamping as FillCurves, applied to the section rows and then to each section's points.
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

} // namespace korvel::app
