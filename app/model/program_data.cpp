#include "app/model/program_data.h"

#include <algorithm>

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

void TProgramData::SetUnitSystem(int units) {
    units = std::clamp(units, 1, 3);
    double b = 1; // length factor
    double c = 1; // force factor
    const bool convert = (UnitSystem == 1 && units == 2) || (UnitSystem == 2 && units == 1);
    if (UnitSystem == 1 && units == 2) {
        b = 0.0254;
        c = 0.004448222468060650624;
    } else if (UnitSystem == 2 && units == 1) {
        b = 39.3701;
        c = 224.8089;
    }
    if (convert) {
        for (double* length :
             {&IncrementLength, &MaxDeflection, &ClosureTolerance, &FreeHeight, &WaterDepthBackfill,
              &WaterDepthExcavation, &WidthActive, &WidthPY, &SurchargeDistance, &StripWidth})
            *length *= b;
        UniformSurcharge *= c / (b * b);
        StripSurcharge *= c / (b * b);
        PointSurcharge *= c;
        LineSurcharge *= c / b;
        // Subgrade moduli of the earth-pressure springs: force per length cubed.
        const double modulus = c / (b * b * b);
        if (Options.springModulus) *Options.springModulus *= modulus;
        for (auto& layer : Options.layerSpringModuli) {
            layer.top *= modulus;
            layer.bottom *= modulus;
        }
    }
    UnitSystem = units;
    tables_->SetUnits(units);
    // The magnitude's units depend on the load type of its row, which no units pattern says.
    auto& surcharges = tables_->SurchargeTable();
    for (int row = 0; row < surcharges.RowCount(); ++row) {
        const int type = surcharges.Cell(0, row).GetInteger();
        const double factor = type == 1 ? c : type == 2 ? c / b : type == 3 ? c / (b * b) : 1.0;
        if (factor != 1.0)
            surcharges.Cell(1, row).SetFloat(surcharges.Cell(1, row).GetFloat() * factor);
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
    const auto plain = tables_->PlainTables();
    return std::any_of(plain.begin(), plain.end(), [](auto* t) { return t->IsChanged(); });
}

void TProgramData::ClearModified() {
    modified_ = false;
    for (auto* table : tables_->AllTables())
        table->ResetChanged();
}

} // namespace korvel::app
