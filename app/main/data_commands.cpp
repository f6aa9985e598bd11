// The Data menu and the input tool buttons: the table windows and the input dialogs.
#include "app/main/main_actions.h"

namespace korvel::app {

void TMainForm::ConnectDataCommands() {
    auto& a = *actions_;
    auto& t = *tables_;
    const auto show = [this](QAction* action, TGridTable& table, bool modal = false) {
        Connect(action, [&table, modal] { modal ? table.ShowModal() : table.Show(); });
    };
    show(a.restraints, t.SoilLayer());
    show(a.pyModification, t.PYMod());
    show(a.externalPY, t.PYCurves2(), true);
    show(a.momentEI, t.MEICurves2(), true);
    show(a.soilLayers, t.NewSoil());
    show(a.soilButton, t.NewSoil());
    show(a.soilShort, t.NewSoil());
    show(a.soilLong, t.LongSoil());
    show(a.distributed, t.DistLoad());
    show(a.distShort, t.DistLoad());
    show(a.distLong, t.LongDist());
}

} // namespace korvel::app
