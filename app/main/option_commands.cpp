// The Options menu: units, earth-pressure choice, generated curves and the long-term analysis.
#include "app/main/main_actions.h"

namespace korvel::app {

void TMainForm::SetUnits(int units) {
    if (units == model_.UnitSystem) return;
    model_.SetUnitSystem(units);
    model_.SetModified();
    emit optionsChanged();
}

void TMainForm::SelectEarthPressure(int option) {
    model_.SelectEarthPressure(option);
    emit optionsChanged();
}

void TMainForm::ToggleGeneratePY() {
    model_.SetGeneratePYCurves(!model_.GeneratePYCurves);
    emit optionsChanged();
}

void TMainForm::ToggleLongTerm() {
    model_.SetLongTermAnalysis(!model_.LongTermAnalysis);
    emit optionsChanged();
}

} // namespace korvel::app
