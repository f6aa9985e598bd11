/*
 * Edits the model-wide analysis options: the target factor of the embedment check, the choice
 * between p-y curves and earth-pressure springs with the spring settings, and where the
 * soil-resistance curves are placed. LoadValues copies Model().Options into the widgets and fills
 * the kh table with one row per row of the soil table. CommitEdits refuses the dialog while the kh
 * cells cannot be read. StoreValues then builds a new options value and marks the model modified
 * only when it differs from the old one. The loading_ flag is set during LoadValues, so that
 * changes made by the code do not count as user edits.
 */
#include "app/main/dialogs/dlg_analysis_options.h"

#include "app/model/program_data.h"
#include "app/table/enum_column.h"
#include "app/table/grid_table.h"
#include "app/table/units_pattern.h"
#include "app/table/widgets/data_edit.h"
#include "app/table/widgets/information.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace korvel::app {
namespace {

using engine::CurvePlacement;
using engine::LayerSpringModulus;
using engine::SoilModel;

const QString kModulusUnits = QStringLiteral("F/L^3");
// Column 0 of the kh table holds the layer name, and these two columns hold the kh pair that
// StoreValues saves as LayerSpringModulus top and bottom.
constexpr int kTopColumn = 1;
constexpr int kBottomColumn = 2;

// Plain text keeps characters such as "<" from being read as markup. Word wrap lets long
// explanations follow the dialog width.
QLabel* Sentence(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// Uses the C locale and 8 significant digits, which matches the C-locale parsing in ReadModulus,
// so a stored modulus shown in a cell reads back unchanged.
QString ModulusText(double value) {
    return QLocale::c().toString(value, 'g', 8);
}

// A kh cell: empty for the default of the criterion, else a modulus above 0.
bool ReadModulus(const QString& text, std::optional<double>& value) {
    // A cell holding only spaces counts as empty. For example, "  " resets value and returns true.
    if (text.trimmed().isEmpty()) {
        value.reset();
        return true;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    // Rejects unreadable text, infinity, NaN, zero and negatives. For example, "0" and "abc" both
    // return false and leave value untouched, while "1e5" gives 100000.
    if (!ok || !std::isfinite(v) || v <= 0) return false;
    value = v;
    return true;
}

// "Sand", "Soft Clay": the soil type of a layer row as its table lists it.
QString SoilName(const TGridTable& soil, int row) {
    // The soil type is taken from column 0 of the soil table, which holds a 1-based choice into
    // the enum column's list. Choice 2 gives Choices()[1].
    const auto* types = dynamic_cast<const TEnumColumn*>(&soil.Column(0));
    const int choice = soil.Column(0).GetInteger(row);
    // Gives an empty name when column 0 is not an enum column or the stored choice is outside 1 to
    // the number of choices. The row then shows only its number.
    if (!types || choice < 1 || choice > types->Choices().size()) return {};
    return types->Choices()[choice - 1].trimmed();
}

} // namespace

TDlgAnalysisOptions::TDlgAnalysisOptions(TProgramData& model, QWidget* parent)
    : TDialogWindow(model, parent) {
    setObjectName(QStringLiteral("DlgAnalysisOptions"));
    setWindowTitle(QStringLiteral("Analysis Options"));
    // The groups must be built before LoadValues runs, because EnableSpringControls and the load
    // code use the widgets they create.
    auto* column = new QVBoxLayout(this);
    column->addWidget(BuildCheckGroup());
    column->addWidget(BuildSoilModelGroup());
    column->addWidget(BuildCurvesGroup());
    column->addStretch(1);
    setFocusProxy(targetFactor_);
}

QWidget* TDlgAnalysisOptions::BuildCheckGroup() {
    auto* group = new QGroupBox(QStringLiteral("Limit-Equilibrium Check of the Embedment"), this);
    auto* grid = new QGridLayout(group);
    targetFactor_ = AddField(*grid, QStringLiteral("TargetFactor"),
                             QStringLiteral("&Target factor on soil strength"), QString());
    // The factor is limited to the range 1 to 10.
    targetFactor_->SetMinVal(1);
    targetFactor_->SetMaxVal(10);
    grid->addWidget(Sentence(QStringLiteral("The check reports the embedment this factor on "
                                            "tan φ′, c′ and cu requires, and warns when the "
                                            "wall is shorter."),
                             group),
                    grid->rowCount(), 0, 1, 2);
    return group;
}

QWidget* TDlgAnalysisOptions::BuildSoilModelGroup() {
    auto* group = new QGroupBox(QStringLiteral("Soil Resistance of a Continuous Wall"), this);
    auto* grid = new QGridLayout(group);
    auto* modelLabel = new QLabel(QStringLiteral("Soil &resistance of a continuous wall"), group);
    soilModel_ = new QComboBox(group);
    soilModel_->setObjectName(QStringLiteral("SoilModel"));
    // The item order matters: index 0 is p-y curves and index 1 is springs. LoadValues,
    // StoreValues and EnableSpringControls all test currentIndex() == 1 for springs.
    soilModel_->addItems({QStringLiteral("p-y curves"), QStringLiteral("earth-pressure springs")});
    modelLabel->setBuddy(soilModel_);
    grid->addWidget(modelLabel, 0, 0);
    grid->addWidget(soilModel_, 0, 1);
    grid->addWidget(Sentence(QStringLiteral("For sheet-pile, diaphragm and secant walls "
                                            "(Wa/Wp < 1.1). Earth-pressure springs: the soil "
                                            "pressure on each side starts at rest and moves with "
                                            "the wall, kh times its displacement, between the "
                                            "active and the passive limit."),
                             group),
                    1, 0, 1, 2);
    connect(soilModel_, &QComboBox::currentIndexChanged, this, [this] {
        // Setting the index from LoadValues also emits this signal. The loading_ check keeps that
        // from marking the model modified, but the enabled states are still updated.
        if (!loading_) Model().SetModified();
        EnableSpringControls();
    });

    wallFriction_ = AddField(*grid, QStringLiteral("WallFriction"),
                             QStringLiteral("Wall &friction angle"), QStringLiteral("DEG."));
    wallFriction_->SetMinVal(0);
    wallFriction_->SetMaxVal(45);
    oneModulus_ = AddCheckBox(QStringLiteral("OneSpringModulus"),
                              QStringLiteral("&One subgrade modulus kh for every layer"));
    grid->addWidget(oneModulus_, grid->rowCount(), 0, 1, 2);
    connect(oneModulus_, &QCheckBox::toggled, this, [this] { EnableSpringControls(); });
    springModulus_ = AddField(*grid, QStringLiteral("SpringModulus"),
                              QStringLiteral("Subgrade modulus &kh"), kModulusUnits);
    // A lower limit above zero keeps the single kh positive, like the per-layer cells that
    // ReadModulus checks.
    springModulus_->SetMinVal(1e-9);
    springModulus_->SetMaxVal(1e30);
    modulusFactor_ = AddField(*grid, QStringLiteral("SpringModulusFactor"),
                              QStringLiteral("Factor on every k&h"), QString());
    modulusFactor_->SetMinVal(1e-6);
    modulusFactor_->SetMaxVal(1e6);

    auto* tableLabel = new QLabel(QStringLiteral("kh of each soil &layer (empty: the initial "
                                                 "stiffness of the layer's p-y criterion)"),
                                  group);
    tableLabel->setWordWrap(true);
    // The table has no rows yet. LoadLayerTable sets one row per soil layer each time the values
    // are loaded.
    layerModuli_ = new QTableWidget(0, 3, group);
    layerModuli_->setObjectName(QStringLiteral("LayerSpringModuli"));
    layerModuli_->verticalHeader()->setVisible(false);
    layerModuli_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layerModuli_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Gives the table a minimum height of about four text lines plus 20 pixels for the header and
    // frame.
    layerModuli_->setMinimumHeight(4 * layerModuli_->fontMetrics().height() + 20);
    tableLabel->setBuddy(layerModuli_);
    // itemChanged also fires for every item that LoadLayerTable inserts. The loading_ check keeps
    // that from counting as an edit.
    connect(layerModuli_, &QTableWidget::itemChanged, this, [this] {
        if (!loading_) Model().SetModified();
    });
    grid->addWidget(tableLabel, grid->rowCount(), 0, 1, 2);
    grid->addWidget(layerModuli_, grid->rowCount(), 0, 1, 2);
    return group;
}

QWidget* TDlgAnalysisOptions::BuildCurvesGroup() {
    auto* group = new QGroupBox(QStringLiteral("Soil-Resistance Curves"), this);
    auto* box = new QVBoxLayout(group);
    curvesAtLayers_ =
        new QRadioButton(QStringLiteral("Curves: at five &depths per layer (as specified)"), group);
    curvesAtLayers_->setObjectName(QStringLiteral("CurvesAtLayers"));
    curvesAtStations_ = new QRadioButton(QStringLiteral("Curves: at &every station"), group);
    curvesAtStations_->setObjectName(QStringLiteral("CurvesAtStations"));
    box->addWidget(curvesAtLayers_);
    box->addWidget(curvesAtStations_);
    box->addWidget(Sentence(QStringLiteral("At every station the soil resistance comes from a "
                                           "curve made at that station's own depth, so the "
                                           "result does not depend on how a uniform soil is "
                                           "split into layers; with five depths per layer it is "
                                           "interpolated between them, which is too stiff near "
                                           "the top of a thick sand layer."),
                            group));
    for (QRadioButton* button : {curvesAtLayers_, curvesAtStations_})
        connect(button, &QRadioButton::clicked, this, [this] { Model().SetModified(); });
    return group;
}

void TDlgAnalysisOptions::EnableSpringControls() {
    // Every spring setting is enabled only for earth-pressure springs. The single kh field and the
    // per-layer table exclude each other: when the checkbox is ticked, the field is enabled and
    // the table is disabled.
    const bool springs = soilModel_->currentIndex() == 1;
    wallFriction_->setEnabled(springs);
    oneModulus_->setEnabled(springs);
    springModulus_->setEnabled(springs && oneModulus_->isChecked());
    modulusFactor_->setEnabled(springs);
    layerModuli_->setEnabled(springs && !oneModulus_->isChecked());
}

void TDlgAnalysisOptions::LoadLayerTable() {
    const engine::ModelOptions& o = Model().Options;
    const TGridTable& soil = Model().Tables().NewSoil();
    const QString units = unitsLabel(kModulusUnits, Model().UnitSystem);
    layerModuli_->setHorizontalHeaderLabels({QStringLiteral("Layer"),
                                             QStringLiteral("kh at top (%1)").arg(units),
                                             QStringLiteral("kh at bottom (%1)").arg(units)});
    // One table row per soil row. Row r shows layer r + 1, the 1-based number that
    // springModulusOfLayer and StoreValues use.
    layerModuli_->setRowCount(soil.RowCount());
    for (int r = 0; r < soil.RowCount(); ++r) {
        auto* name =
            new QTableWidgetItem(QStringLiteral("%1 %2").arg(r + 1).arg(SoilName(soil, r)));
        // With only ItemIsEnabled set, the name cell can be neither edited nor selected.
        name->setFlags(Qt::ItemIsEnabled);
        layerModuli_->setItem(r, 0, name);
        // When no kh pair is stored for the layer, both cells stay empty, meaning the default of
        // the layer's criterion.
        const LayerSpringModulus* given = o.springModulusOfLayer(r + 1);
        layerModuli_->setItem(r, kTopColumn,
                              new QTableWidgetItem(given ? ModulusText(given->top) : QString()));
        layerModuli_->setItem(r, kBottomColumn,
                              new QTableWidgetItem(given ? ModulusText(given->bottom) : QString()));
    }
    layerModuli_->resizeColumnToContents(0);
}

void TDlgAnalysisOptions::LoadValues() {
    // Stays true until the end of the method, so the signals raised while filling the widgets do
    // not mark the model modified.
    loading_ = true;
    const engine::ModelOptions& o = Model().Options;
    ShowValue(*targetFactor_, o.targetFactor);
    soilModel_->setCurrentIndex(o.soilModel == SoilModel::EarthPressureSprings ? 1 : 0);
    ShowValue(*wallFriction_, o.wallFriction);
    oneModulus_->setChecked(o.springModulus.has_value());
    // With none given the field offers nothing to keep; a value typed later counts as changed.
    if (o.springModulus)
        ShowValue(*springModulus_, *o.springModulus);
    else
        springModulus_->clear();
    ShowValue(*modulusFactor_, o.springModulusFactor);
    LoadLayerTable();
    (o.curves == CurvePlacement::Stations ? curvesAtStations_ : curvesAtLayers_)->setChecked(true);
    // Called last, after the combo box and the checkbox hold their loaded states.
    EnableSpringControls();
    loading_ = false;
}

bool TDlgAnalysisOptions::CommitEdits() {
    // A ticked single-modulus box with an empty field has no value to store, so the dialog stays
    // open with the field focused.
    if (oneModulus_->isChecked() && springModulus_->text().trimmed().isEmpty()) {
        ShowInformation(this, QStringLiteral("Enter the subgrade modulus kh for every layer, or "
                                             "clear \"One subgrade modulus kh for every layer\"."));
        springModulus_->setFocus();
        return false;
    }
    for (int r = 0; r < layerModuli_->rowCount(); ++r) {
        std::optional<double> top, bottom;
        const QTableWidgetItem* topItem = layerModuli_->item(r, kTopColumn);
        const QTableWidgetItem* bottomItem = layerModuli_->item(r, kBottomColumn);
        // The && stops early: when the top cell fails to read, the bottom cell is not read.
        const bool read = ReadModulus(topItem ? topItem->text() : QString(), top) &&
                          ReadModulus(bottomItem ? bottomItem->text() : QString(), bottom);
        if (!read || top.has_value() != bottom.has_value()) {
            ShowInformation(this, QStringLiteral("Layer %1: kh at the top and at the bottom must "
                                                 "both be moduli above 0, or both be empty for "
                                                 "the default of the layer's criterion.")
                                      .arg(r + 1));
            // Selects the top cell when a read failed or the top holds a value, and the bottom
            // cell otherwise. For example, an empty top with a bottom of "300" selects the bottom
            // cell.
            layerModuli_->setCurrentCell(r, top.has_value() || !read ? kTopColumn : kBottomColumn);
            layerModuli_->setFocus();
            return false;
        }
    }
    // The table is checked before the base class checks the fields.
    return TDialogWindow::CommitEdits();
}

void TDlgAnalysisOptions::StoreValues() {
    engine::ModelOptions o = Model().Options;
    // A field overwrites its option only when Changed reports an edit. Unedited fields keep the
    // stored value as it was.
    if (Changed(*targetFactor_)) o.targetFactor = ValueOf(*targetFactor_);
    o.soilModel =
        soilModel_->currentIndex() == 1 ? SoilModel::EarthPressureSprings : SoilModel::PyCurves;
    if (Changed(*wallFriction_)) o.wallFriction = ValueOf(*wallFriction_);
    if (!oneModulus_->isChecked())
        o.springModulus.reset();
    else if (Changed(*springModulus_) || !o.springModulus)
        o.springModulus = ValueOf(*springModulus_);
    if (Changed(*modulusFactor_)) o.springModulusFactor = ValueOf(*modulusFactor_);
    // Layers beyond the table (the soil layers were cut) keep what was given for them.
    std::vector<LayerSpringModulus> moduli;
    for (const LayerSpringModulus& m : o.layerSpringModuli)
        if (m.layer > layerModuli_->rowCount()) moduli.push_back(m);
    for (int r = 0; r < layerModuli_->rowCount(); ++r) {
        std::optional<double> top, bottom;
        ReadModulus(layerModuli_->item(r, kTopColumn)->text(), top);
        ReadModulus(layerModuli_->item(r, kBottomColumn)->text(), bottom);
        // A row with both cells empty adds nothing, so clearing a row removes that layer's stored
        // pair. CommitEdits has already refused rows with only one cell filled.
        if (top && bottom) moduli.push_back({r + 1, *top, *bottom});
    }
    // The kept entries for high layers come before the table rows, so the list is sorted by layer
    // number.
    std::sort(moduli.begin(), moduli.end(),
              [](const auto& a, const auto& b) { return a.layer < b.layer; });
    o.layerSpringModuli = moduli;
    o.curves = curvesAtStations_->isChecked() ? CurvePlacement::Stations : CurvePlacement::Layers;
    if (o != Model().Options) Model().SetModified();
    Model().Options = o;
}

} // namespace korvel::app
