// The Options menu: units, earth-pressure choice, generated curves and the long-term analysis.
#include "app/main/main_actions.h"

namespace korvel::app {

void TMainForm::SetUnits(int units) {
    // Choosing the unit system already in use returns early, so Change is not called and
    // optionsChanged is not emitted.
    if (units == model_.UnitSystem) return;
    Change(QStringLiteral("Units"), [this, units] {
        model_.SetUnitSystem(units);
        // Of the setters here, only the units change calls SetModified explicitly.
        model_.SetModified();
    });
    emit optionsChanged();
}

void TMainForm::SelectEarthPressure(int option) {
    Change(QStringLiteral("Earth-Pressure Option"),
           [this, option] { model_.SelectEarthPressure(option); });
    emit optionsChanged();
}

void TMainForm::ToggleGeneratePY() {
    Change(QStringLiteral("Generate p-y Curves"),
           [this] { model_.SetGeneratePYCurves(!model_.GeneratePYCurves); });
    emit optionsChanged();
}

void TMainForm::ToggleLongTerm() {
    Change(QStringLiteral("Short-Term and Long-Term Analyses"),
           [this] { model_.SetLongTermAnalysis(!model_.LongTermAnalysis); });
    emit optionsChanged();
}

} // namespace korvel::app
