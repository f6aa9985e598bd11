#include "app/model/program_data.h"

#include <algorithm>
#include <cmath>

namespace korvel::app {

engine::ModelOptions NewModelOptions() {
    engine::ModelOptions options;
    options.curves = engine::CurvePlacement::Stations;
    return options;
}

TProgramData::TProgramData(TInputTables& tables) : tables_(&tables) {
    tables.SetUnits(1);
    tables.Reset();
    ClearModified();
}

namespace {

// Metres per inch and kN per pound. The way back divides by the same factors, so a model
// switched to SI and back holds the values it had.
constexpr double kMetresPerInch = 0.0254;
constexpr double kKilonewtonsPerPound = 0.004448222468060650624;

} // namespace

void TProgramData::SetUnitSystem(int units) {
    units = std::clamp(units, 1, 3);
    const bool toSI = UnitSystem == 1 && units == 2;
    const bool toEnglish = UnitSystem == 2 && units == 1;
    // A quantity of force^f length^l takes one factor, c^f b^l, multiplied on the way to SI and
    // divided on the way back.
    const auto factor = [](int force, int length) {
        return std::pow(kKilonewtonsPerPound, force) * std::pow(kMetresPerInch, length);
    };
    const auto convert = [&](double& value, int force, int length) {
        if (toSI) value *= factor(force, length);
        if (toEnglish) value /= factor(force, length);
    };
    for (double* length :
         {&IncrementLength, &MaxDeflection, &ClosureTolerance, &FreeHeight, &WaterDepthBackfill,
          &WaterDepthExcavation, &WidthActive, &WidthPY, &SurchargeDistance, &StripWidth})
        convert(*length, 0, 1);
    convert(UniformSurcharge, 1, -2);
    convert(StripSurcharge, 1, -2);
    convert(PointSurcharge, 1, 0);
    convert(LineSurcharge, 1, -1);
    // Subgrade moduli of the earth-pressure springs: force per length cubed.
    if (Options.springModulus) convert(*Options.springModulus, 1, -3);
    for (auto& layer : Options.layerSpringModuli) {
        convert(layer.top, 1, -3);
        convert(layer.bottom, 1, -3);
    }
    UnitSystem = units;
    tables_->SetUnits(units);
    // The magnitude's units depend on the load type of its row, which no units pattern says:
    // a point load is a force, a line load force per length, a strip load force per area.
    auto& surcharges = tables_->SurchargeTable();
    for (int row = 0; row < surcharges.RowCount(); ++row) {
        const int type = surcharges.Cell(0, row).GetInteger();
        if (type < 1 || type > 3) continue;
        double magnitude = surcharges.Cell(1, row).GetFloat();
        convert(magnitude, 1, 1 - type);
        surcharges.Cell(1, row).SetFloat(magnitude);
    }
}

void TProgramData::SetGeneratePYCurves(bool on) {
    GeneratePYCurves = on;
    if (!on) {
        EarthPressureOption = 1;
        ApplySurcharge = false;
        ApplyTiebacks = false;
        ApplyExternalPY = true;
        tables_->SurchargeTable().HideWindow();
        tables_->TiebackTable1().HideWindow();
    }
    SetModified();
}

bool TProgramData::SelectEarthPressure(int option) {
    if (option < 1 || option > 3 || (option > 1 && !CanSelectGeneratedPressure())) return false;
    EarthPressureOption = option;
    if (option == 1) {
        ApplySurcharge = false;
        tables_->SurchargeTable().HideWindow();
    }
    RefreshUserEarthPressure();
    SetModified();
    return true;
}

bool TProgramData::SetLongTermAnalysis(bool on) {
    if (!CanSwitchLongTerm()) return false;
    LongTermAnalysis = on;
    SetModified();
    return true;
}

bool TProgramData::SetApplyTiebacks(bool on) {
    if (!CanSwitchTiebacks()) return false;
    ApplyTiebacks = on;
    if (!on) tables_->TiebackTable1().HideWindow();
    SetModified();
    return true;
}

bool TProgramData::SetApplySurcharge(bool on) {
    if (on && !CanApplySurcharge()) return false;
    ApplySurcharge = on;
    if (!on) tables_->SurchargeTable().HideWindow();
    SetModified();
    return true;
}

namespace {
void Switch(bool& option, bool on, TGridTable& table, TProgramData& model) {
    option = on;
    if (!on) table.HideWindow();
    model.SetModified();
}
} // namespace

void TProgramData::SetApplyRestraints(bool on) {
    Switch(ApplyRestraints, on, tables_->SoilLayer(), *this);
}
void TProgramData::SetApplyConcentratedLoads(bool on) {
    Switch(ApplyConcentratedLoads, on, tables_->BoundCond(), *this);
}
void TProgramData::SetApplySprings(bool on) {
    Switch(ApplySprings, on, tables_->SoilStrength(), *this);
}
void TProgramData::SetApplyExternalPY(bool on) {
    Switch(ApplyExternalPY, on, tables_->PYCurves2(), *this);
}
void TProgramData::SetApplyEICurves(bool on) {
    Switch(ApplyEICurves, on, tables_->MEICurves2(), *this);
}
void TProgramData::SetApplyPYModification(bool on) {
    Switch(ApplyPYModification, on, tables_->PYMod(), *this);
}

bool TProgramData::IsModified() const {
    if (modified_) return true;
    // Both families: the external p-y curves and the moment-EI curves are model data as much
    // as the soil layers are.
    const auto tables = tables_->AllTables();
    return std::any_of(tables.begin(), tables.end(), [](auto* t) { return t->IsChanged(); });
}

void TProgramData::ClearModified() {
    modified_ = false;
    for (auto* table : tables_->AllTables())
        table->ResetChanged();
}

void TProgramData::KeepBookkeeping(TProgramData& copy) const {
    copy.tables_ = tables_;
    copy.modified_ = modified_;
    copy.DataFileName = DataFileName;
    copy.StageCount = StageCount;
    copy.CurrentStage = CurrentStage;
    copy.HasSurchargeTable = HasSurchargeTable;
    copy.HasTiebackCount = HasTiebackCount;
}

bool TProgramData::SameDataAs(const TProgramData& other) const {
    TProgramData data = other;
    KeepBookkeeping(data);
    return data == *this;
}

void TProgramData::TakeDataFrom(const TProgramData& other) {
    TProgramData data = other;
    KeepBookkeeping(data);
    *this = data;
}

} // namespace korvel::app
