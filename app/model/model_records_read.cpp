/*
 * Loads the records of a parsed data set into the program model and reconciles the model's option
 * flags with them. ApplyDataSet walks the records in file order and stops at the first one the
 * read did not reach, so a partial read loads the leading part and leaves the rest of the model as
 * it was. ApplyLongTermSet then adds the long-term set's own tables and reports which shared
 * records disagree between the two sets. GrowUnwrittenTables pads only the tables a save would
 * skip, using the same derived codes a save uses.
 */
#include "app/model/model_records.h"

#include "app/model/table_records.h"
#include "app/table/table_column.h"

#include <algorithm>

namespace korvel::app {
namespace {

// A record counts as read when the read got to it or past it, judged by the order of the TRecord
// enumerators.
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
    // A p-y code above 2 leaves GeneratePYCurves unchanged.
    if (py == 2) m.GeneratePYCurves = true;
    if (py < 2) m.GeneratePYCurves = false;
    m.LongTermAnalysis = false;
    m.UserEarthPressure = ep == 1;
    // ApplyExternalPY is set by code 1, cleared by 0 and left alone by 2 or more; any curve rows
    // then force it on whatever the code.
    if (py == 1) m.ApplyExternalPY = true;
    if (py == 0) m.ApplyExternalPY = false;
    if (r.curveRows > 0) m.ApplyExternalPY = true;
    m.ApplyPYModification = r.pyModRows > 0;
    // Out-of-range stage counts are pulled into 1 to 5, so 0 becomes 1 and 7 becomes 5.
    if (layout.stageCount) m.StageCount = std::clamp(r.stageCount, 1, 5);
    // Layouts without these fields leave ApplyEICurves and ApplyTiebacks at their previous values.
    if (layout.surchargeTable) m.ApplyEICurves = r.momentEIRows > 0;
    if (layout.tiebackCount) m.ApplyTiebacks = r.tiebackRows > 0;
}

// FreeHeight set here is overwritten by ApplyConfiguration when the set carries site records.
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

// Unpacks the two configuration records by slot position; the config code is truncated from its
// stored floating value.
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

// Older files carry one surcharge of each type in the configuration record, which the
// analysis does not read; the surcharge table takes them over, after any rows of its own, so
// that no load is lost: also one right at the wall (distance 0). Distances are entered in mm
// in SI.
void ApplyLegacySurcharge(TProgramData& m) {
    const double magnitudes[3] = {m.PointSurcharge, m.LineSurcharge, m.StripSurcharge};
    const bool anyLoad = std::any_of(std::begin(magnitudes), std::end(magnitudes),
                                     [](double v) { return v != 0.0; });
    // Returns only when the distance is not positive and all three magnitudes are zero.
    if (!(m.SurchargeDistance > 0) && !anyLoad) return;
    // Converts configuration distances to table units in the SI system, so a distance of 1.5 is
    // written as 1500.
    const double toTable = m.UnitSystem == 2 ? 1000.0 : 1.0;
    auto& table = m.Tables().SurchargeTable();
    // With ApplySurcharge on and 2 existing rows, the table grows to 5 and the old loads go to
    // rows 2 to 4; with it off, the table is cut to these 3 rows.
    const int first = m.ApplySurcharge ? table.RowCount() : 0;
    table.SetRowCount(first + 3);
    for (int k = 0; k < 3; ++k) {
        const int row = first + k;
        // Type codes 1, 2 and 3 follow the order of magnitudes: point, line, strip. Every row gets
        // the strip width.
        table.Column(0).SetInteger(row, k + 1);
        table.Column(1).SetFloat(row, magnitudes[k]);
        table.Column(2).SetFloat(row, m.SurchargeDistance * toTable);
        table.Column(3).SetFloat(row, m.StripWidth * toTable);
    }
    m.ApplySurcharge = true;
}

// Compares only the fields of one record kind in two sets; kinds not listed count as equal.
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
        // The size check comes first because std::equal with three iterators reads b for as many
        // elements as a has.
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

// Each early return stops loading there, so a truncated read fills the model only up to the last
// record reached.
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
    // Restraints and stiffness are filled whenever the control record was reached, with the row
    // counts from the records.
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
    // The flag follows the rows actually filled, overriding what the header rule set.
    m.ApplyPYModification = t.PYMod().RowCount() > 0;
    // A code of 1 with zero distributed rows turns UserEarthPressure off.
    if (Reached(r, TRecord::DistributedPressure) && r.earthPressureCode == 1) {
        FillTable(t.DistLoad(), r.distributedRows, r.distributed, DistributedMap(m));
        if (r.distributedRows > 0) m.EarthPressureOption = 1;
        m.UserEarthPressure = r.distributedRows > 0;
    }
    // Configuration, surcharges and soil layers are read only when the set has site records.
    if (Reached(r, TRecord::Configuration) && r.HasSiteRecords()) {
        ApplyConfiguration(m, r);
        if (layout.surchargeTable && Reached(r, TRecord::Surcharges)) {
            FillTable(t.SurchargeTable(), r.surchargeRows, r.surcharges, kSurchargeMap);
            m.ApplySurcharge = r.surchargeRows > 0;
        }
        // Every earlier generation: the current layout has no tieback count before them.
        if (!layout.tiebackCount) ApplyLegacySurcharge(m);
        // The false argument selects the short-term layer handling; ApplyLongTermSet passes true
        // for its own table.
        if (Reached(r, TRecord::SoilLayers)) FillLayers(m, t.NewSoil(), r, false);
    }
    if (Reached(r, TRecord::Curves)) {
        FillCurves(t.PYCurves2(), r);
        // Curves can switch external p-y on here but never off.
        if (t.PYCurves2().RowCount() > 0) m.ApplyExternalPY = true;
    }
    if (Reached(r, TRecord::MomentEI)) FillMomentEI(t.MEICurves2(), r);
    // Only stage files take the long-term flag from the end key; for data files it stays false
    // from ApplyHeader.
    if (Reached(r, TRecord::End) && kind == TReadKind::StageFile)
        m.LongTermAnalysis = r.endKey == 9;
}

// LongTermAnalysis is switched on even when the long-term set reached none of its own records.
QStringList ApplyLongTermSet(TProgramData& m, const TDataSetRecords& s, const TDataSetRecords& l) {
    auto& t = m.Tables();
    m.LongTermAnalysis = true;
    if (Reached(l, TRecord::DistributedPressure) && l.earthPressureCode == 1)
        FillTable(t.LongDist(), l.distributedRows, l.distributed, DistributedMap(m));
    if (Reached(l, TRecord::SoilLayers) && l.HasSiteRecords()) FillLayers(m, t.LongSoil(), l, true);

    // The label of each record kind that the two sets share, used in the returned list.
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
    // A record is compared only when both sets reached it, so a record that either set did not
    // reach is never reported.
    for (const auto& [record, name] : shared)
        if (Reached(l, record) && Reached(s, record) && !SameRecords(s, l, record))
            differing << QString::fromLatin1(name);
    return differing;
}

void GrowUnwrittenTables(TProgramData& m) {
    auto& t = m.Tables();
    // Derives the codes for the short-term set as a save would, so a table is grown exactly when
    // the save would not write it.
    const int ep = DerivedEarthPressureCode(m, false);
    // Site tables are written when the earth-pressure code is 2 or more or the p-y code is 2.
    const bool site = ep >= 2 || DerivedPYCurveCode(m) == 2;
    // The wall-stiffness table is always written and so never grown.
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
    // Skipped tables are only grown to their minimum, never shrunk; one already at or above it is
    // left alone.
    for (auto* table : t.AllTables())
        if (std::find(keep.begin(), keep.end(), table) == keep.end() &&
            table->RowCount() < table->MinRows())
            table->SetRowCount(table->MinRows());
}

} // namespace korvel::app
