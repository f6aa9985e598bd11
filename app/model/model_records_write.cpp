/*
 * Turns the program's model into the records of one data set, and brings the model in line with
 * what a save writes. BuildDataSet copies the scalars and works out the earth-pressure and p-y
 * codes from the switches. It fills each optional table section only when its switch is on, then
 * sets every row count from the vectors it filled. ApplySaveEffects empties the tables whose
 * switches are off, marks the last pile section constant and clears the modified marks.
 */
#include "app/model/model_records.h"

#include "app/model/table_records.h"
#include "app/table/table_column.h"

#include <algorithm>

namespace korvel::app {

// User pressure gives 1. Otherwise, generated curves or generated pressure give the chosen option
// (3 for trapezoidal). With neither, the code is 0.
int DerivedEarthPressureCode(const TProgramData& m, bool longTerm) {
    int code = 0;
    if (m.UserEarthPressure)
        code = 1;
    else if (m.GeneratePYCurves || m.GeneratedPressure)
        code = m.EarthPressureOption;
    // A long-term set caps a generated code at 2, so option 3 becomes 2; 0 and 1 pass through
    // unchanged.
    return longTerm && code >= 2 ? 2 : code;
}

int DerivedPYCurveCode(const TProgramData& m) {
    // Generation wins when both switches are on: GeneratePYCurves with ApplyExternalPY gives 2.
    return m.GeneratePYCurves ? 2 : m.ApplyExternalPY ? 1 : 0;
}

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
    // Set after RowsOf so the written value does not depend on the cell; the test guards back() on
    // an empty table.
    if (!r.stiffness.empty()) r.stiffness.back()[2] = 1; // the last section is always constant
    if (m.ApplyConcentratedLoads) r.loads = RowsOf(t.BoundCond(), kLoadMap);
    if (m.ApplySprings) r.springs = RowsOf(t.SoilStrength(), kSpringMap);
    if (m.ApplyTiebacks) r.tiebacks = RowsOf(t.TiebackTable1(), TiebackMap(m));
    if (m.ApplyPYModification) r.pyMods = RowsOf(t.PYMod(), PYModMap(m));
    // Distributed loads go out only for user-specified pressure, read from the long-term table in
    // a long-term set.
    if (r.earthPressureCode == 1)
        r.distributed = RowsOf(longTerm ? t.LongDist() : t.DistLoad(), DistributedMap(m));
    // Outside this test the configuration, surcharge and layer records keep their defaults, and
    // their counts below come out 0.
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

    // The counts are taken after all filling, so a section skipped by its switch is written with 0
    // rows.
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

void ApplySaveEffects(TProgramData& m) {
    auto& t = m.Tables();
    // Each switch is paired with its table; a table whose switch is off loses all its rows.
    const std::pair<bool, TGridTable*> gated[] = {
        {m.ApplyConcentratedLoads, &t.BoundCond()}, {m.ApplyRestraints, &t.SoilLayer()},
        {m.ApplyExternalPY, &t.PYCurves2()},        {m.ApplyPYModification, &t.PYMod()},
        {m.ApplySprings, &t.SoilStrength()},        {m.ApplyTiebacks, &t.TiebackTable1()},
        {m.ApplySurcharge, &t.SurchargeTable()}};
    for (const auto& [on, table] : gated)
        if (!on) table->SetRowCount(0);
    auto& sections = t.PileSect();
    // Mirrors what BuildDataSet writes: the last row's column 2 becomes 1, so the model matches
    // the file.
    if (sections.RowCount() > 0) sections.Column(2).SetInteger(sections.RowCount() - 1, 1);
    if (m.UserEarthPressure) m.GeneratedPressure = false;
    // Runs after the table edits above, so those edits do not leave the model marked modified.
    m.ClearModified();
    m.HasSurchargeTable = true;
    m.HasTiebackCount = true;
}

} // namespace korvel::app
