// The Data menu and the input tool buttons: the table windows and the input dialogs, the staged
// construction dialog and "Control Options".
#include "app/main/dialogs/dlg_control_options.h"
#include "app/main/dialogs/dlg_staged.h"
#include "app/main/dialogs/dlg_table_dialogs.h"
#include "app/main/dialogs/dlg_title.h"
#include "app/main/dialogs/dlg_wall_configuration.h"
#include "app/main/dialogs/dlg_wall_properties.h"
#include "app/main/main_actions.h"
#include "app/main/model_history.h"
#include "app/model/model_snapshot.h"
#include "app/table/widgets/help_picture.h"
#include "app/table/widgets/information.h"
#include "app/table/widgets/table_windows.h"

#include "app/table/enum_column.h"

#include <QPointer>
#include <QStatusBar>

namespace korvel::app {
namespace {

// The Options menu command and the tool button share this key, so the menu command can find a
// staged window that the button has already opened.
const QString kStagedKey = QStringLiteral("dlgStaged");

// The help picture of each input table window.
void InstallHelpPictures(TInputTables& tables) {
    // Several tables share a picture; each table is given its picture once, when the data commands
    // are connected.
    tables.PileSect().SetHelpPicture(pictures::WallNodes());
    tables.SoilLayer().SetHelpPicture(pictures::WallNodes());
    tables.BoundCond().SetHelpPicture(pictures::WallNodes());
    tables.SoilStrength().SetHelpPicture(pictures::Springs());
    tables.TiebackTable1().SetHelpPicture(pictures::Tieback());
    tables.PYMod().SetHelpPicture(pictures::PYModification());
    tables.DistLoad().SetHelpPicture(pictures::EarthPressure());
    tables.LongDist().SetHelpPicture(pictures::EarthPressure());
    tables.SurchargeTable().SetHelpPicture(pictures::Surcharge());
    tables.NewSoil().SetHelpPicture(pictures::SoilLayers());
    tables.LongSoil().SetHelpPicture(pictures::SoilLayers());
    tables.PYCurves2().SetHelpPicture(pictures::WallNodes());
    tables.MEICurves2().SetHelpPicture(pictures::WallNodes());
}

// True only when every cell of every column holds zero, so an empty table is never reported as
// replaced.
bool AllZero(const TTableSnapshot& table) {
    for (const auto& column : table.columns)
        for (const TCellSnapshot& cell : column)
            if (cell.number != 0) return false;
    return true;
}

// What choosing another soil type did to layers whose parameter tables held values, one
// sentence per layer ("Choosing Soft Clay for layer 1 replaced its Sand parameters by an empty
// table.").
QStringList ReplacedLayers(const TTableSnapshot* before, const TTableSnapshot* after,
                           const QStringList& types) {
    QStringList layers;
    // Without a third, parameter column there is nothing to inspect, so nothing is reported.
    if (!before || !after || before->columns.size() < 3 || after->columns.size() < 3) return layers;
    // Types are one-based indices into the choices. With the choices Sand and Soft Clay, the value
    // 2 names Soft Clay, and 5 falls back to "soil type 5". The cast truncates a fraction.
    const auto name = [&types](double type) {
        const int k = static_cast<int>(type);
        return k >= 1 && k <= types.size() ? types[k - 1] : QStringLiteral("soil type %1").arg(k);
    };
    const auto& typesBefore = before->columns[0];
    const auto& typesAfter = after->columns[0];
    const auto& parameters = before->columns[2];
    // Rows are compared in pairs only up to the shorter table, so layers that were added or
    // removed are not reported.
    for (std::size_t r = 0; r < typesBefore.size() && r < typesAfter.size(); ++r) {
        // A layer is reported only when its type changed and, before the change, the first table
        // in its parameter cell held a non-zero value.
        if (typesBefore[r].number == typesAfter[r].number || parameters[r].table.empty() ||
            AllZero(parameters[r].table.front()))
            continue;
        // The arguments fill %1, %2 and %3 in turn: the new type, the one-based layer number, and
        // the old type.
        layers << QStringLiteral("Choosing %1 for layer %2 replaced its %3 parameters by an empty "
                                 "table.")
                      .arg(name(typesAfter[r].number))
                      .arg(r + 1)
                      .arg(name(typesBefore[r].number));
    }
    return layers;
}

} // namespace

// The model history calls this after each change with the snapshots from before and after it, so a
// change of soil type that discards parameters is announced in the status bar.
void TMainForm::NoteSoilTypeChanges(const TModelSnapshot& before, const TModelSnapshot& after) {
    QStringList layers;
    for (TGridTable* table : {&tables_->NewSoil(), &tables_->LongSoil()}) {
        // The choice names come from the first column when it is an enum column; otherwise every
        // type gets the fallback name.
        const auto* choices = dynamic_cast<const TEnumColumn*>(&table->Column(0));
        layers += ReplacedLayers(before.TableOf(*table), after.TableOf(*table),
                                 choices ? choices->Choices() : QStringList());
    }
    // When no layer lost values, there is no message, so ordinary edits leave the status bar as it
    // is.
    if (layers.isEmpty()) return;
    statusBar()->showMessage(layers.join(u' ') +
                             QStringLiteral(" Edit \u203a Undo (Ctrl+Z) restores the old "
                                            "parameters."));
}

void TMainForm::ConnectDataCommands() {
    auto& a = *actions_;
    auto& t = *tables_;

    // Table windows are child windows of this window; modal ones stand over it.
    TTableWindowHost host;
    host.mainWindow = this;
    // Each table window is keyed by its own address, so it gets exactly one sub-window. The
    // factory returns the existing window instead of building a new one.
    host.showChild = [this](QWidget& window) {
        children_->Show(QStringLiteral("table:%1").arg(reinterpret_cast<quintptr>(&window)),
                        [&window] { return &window; });
    };
    host.openTextFile = [this](const QString& path) {
        OpenTextFile(path); // tells the user itself when the editor does not start
        return true;
    };
    host.edits = this;
    InstallTableWindows(t.PlainRegistry(), host);
    InstallTableWindows(t.ChartRegistry(), host);
    InstallHelpPictures(t);
    // This is installed once, so every change that the history records is checked for discarded
    // soil parameters.
    history_->SetOnChange([this](const TModelSnapshot& before, const TModelSnapshot& after) {
        NoteSoilTypeChanges(before, after);
    });
    // The windows' messages go through this window's prompts.
    SetInformationHandler([form = QPointer<TMainForm>(this)](QWidget* parent, const QString& text) {
        if (form) {
            form->Prompts().Inform(text);
        } else {
            SetInformationHandler({});
            ShowInformation(parent, text);
        }
    });

    const auto show = [this](QAction* action, TGridTable& table, bool modal = false) {
        // The flag chosen at connection time decides whether a table runs modal (the two curve
        // tables) or opens as a child window.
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

    // Dialogs read the model again when another command has changed it.
    const auto follow = [this](TDialogWindow* dialog) {
        // Edits go through this window so that they become undo steps. Reloading on a replaced
        // model or changed options keeps an open dialog from showing outdated values.
        dialog->SetModelEdits(this);
        connect(this, &TMainForm::modelReplaced, dialog, &TDialogWindow::Load);
        connect(this, &TMainForm::optionsChanged, dialog, &TDialogWindow::Load);
        return dialog;
    };
    const auto dialog = [this, follow](QAction* action, const QString& key,
                                       std::function<TDialogWindow*()> make) {
        // Show calls the factory only when no window exists under the key, so each dialog is built
        // once and reused until it is closed. The by-reference capture is sound because Show calls
        // the factory before it returns.
        Connect(action, [this, follow, key, make] {
            children_->Show(key, [&] { return follow(make()); });
        });
    };
    dialog(a.title, QStringLiteral("dlgTitle"), [this] { return new TDlgTitle(model_); });
    dialog(a.wallProperties, QStringLiteral("dlgWallProperties"), [this] {
        auto* properties = new TDlgWallProperties(model_);
        // The dialog's request is forwarded through RunCommand and opens the Analysis Options
        // child window.
        connect(properties, &TDlgWallProperties::analysisOptionsRequested, this,
                [this] { RunCommand([this] { ShowAnalysisOptions(); }); });
        return properties;
    });
    dialog(a.wallConfiguration, QStringLiteral("dlgWallConfiguration"),
           [this] { return new TDlgWallConfiguration(model_); });
    dialog(a.surcharge, QStringLiteral("dlgSurcharge"),
           [this] { return MakeSurchargeDialog(model_); });
    dialog(a.concentratedLoads, QStringLiteral("dlgConcentratedLoads"),
           [this] { return MakeConcentratedLoadsDialog(model_); });
    dialog(a.tiebacks, QStringLiteral("dlgTieback"), [this] { return MakeTiebackDialog(model_); });
    dialog(a.springs, QStringLiteral("dlgSprings"), [this] { return MakeSpringsDialog(model_); });
    dialog(a.textEditorOption, QStringLiteral("dlgControlOptions"), [this] {
        return new TDlgControlOptions(
            model_, [this] { return TextEditor(); },
            [this](const QString& editor) { SetTextEditor(editor); });
    });

    // The staged construction dialog: modal from the Options menu, a child window from its
    // tool button.
    const auto makeStaged = [this] {
        // The stage count chosen in the dialog is handed to SetNumberOfStages.
        auto* staged = new TDlgStaged(model_, [this](int stages) { SetNumberOfStages(stages); });
        // The edits are set here because the modal path below does not go through follow. Unlike
        // follow, this does not connect the dialog to modelReplaced or optionsChanged.
        staged->SetModelEdits(this);
        return staged;
    };
    dialog(a.stagedButton, kStagedKey, makeStaged);
    Connect(a.staged, [this, makeStaged] {
        // When the tool button has already opened the dialog as a child window, the menu command
        // brings that window forward instead of opening a second, modal one.
        if (children_->Find(kStagedKey)) {
            children_->Show(kStagedKey, {});
            return;
        }
        // Otherwise a fresh dialog runs application-modal. It is not registered under the key and
        // is deleted when closed.
        ShowModalWindow(*makeStaged(), this);
    });
}

} // namespace korvel::app
