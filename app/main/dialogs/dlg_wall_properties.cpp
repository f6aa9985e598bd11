/*
 * Edits the wall's increments, increment length, iteration limits and free height in a grid of
 * data fields. LoadValues copies the model into the fields; the free height passes through
 * FeetShown for the model's unit system. StoreValues writes back only the fields that Changed
 * reports as edited, and it converts the free height back with InchesStored. Both buttons commit
 * pending edits first, so an invalid entry stops them from opening the section table or emitting
 * analysisOptionsRequested.
 */
#include "app/main/dialogs/dlg_wall_properties.h"

#include "app/main/dialogs/display_units.h"
#include "app/model/program_data.h"
#include "app/table/widgets/data_edit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace korvel::app {

TDlgWallProperties::TDlgWallProperties(TProgramData& model, QWidget* parent)
    : TDialogWindow(model, parent) {
    setObjectName(QStringLiteral("DlgWallProperties"));
    setWindowTitle(QStringLiteral("Wall Properties"));
    auto* grid = new QGridLayout(this);
    // The increment count is a whole number from 1 to 300.
    increments_ = AddField(*grid, QStringLiteral("IncrementCount"),
                           QStringLiteral("&Increments (nodes)"), QString());
    increments_->SetIntegerOnly(true);
    increments_->SetMaxVal(300);
    increments_->SetMinVal(1);
    incrementLength_ = AddField(*grid, QStringLiteral("IncrementLength"),
                                QStringLiteral("Increment Length"), QStringLiteral("L"));
    // A wall of increments of no length, or of negative length, has no stations to solve.
    incrementLength_->SetMinVal(0);
    // Excluding the minimum makes 0 itself invalid, so only positive lengths are accepted.
    incrementLength_->SetMinExcluded(true);
    maxDeflection_ = AddField(*grid, QStringLiteral("MaxDeflection"),
                              QStringLiteral("Maximum Allowable Deflection for computation "
                                             "iteration"),
                              QStringLiteral("L"));
    // The note takes its own row below the maximum-deflection field, in the label column.
    grid->addWidget(Note(QStringLiteral("(Approx.10% of the wall height)  "), this),
                    grid->rowCount(), 0);
    tolerance_ = AddField(*grid, QStringLiteral("ClosureTolerance"),
                          QStringLiteral("Deflection Closure Tolerance"), QStringLiteral("L"));
    freeHeight_ = AddField(*grid, QStringLiteral("FreeHeight"),
                           QStringLiteral("Free Height of Wall"), QStringLiteral("L2"));
    auto* stiffness = new QLabel(QStringLiteral("Wall Stiffness (EI)"), this);
    auto* sections = new QPushButton(QStringLiteral("&Enter Section Data"), this);
    sections->setObjectName(QStringLiteral("EnterSectionData"));
    sections->setAutoDefault(false);
    // The stiffness label and the section button share one row, and the options button sits under
    // the section button. The stretch row after them keeps the fields packed at the top.
    const int row = grid->rowCount();
    grid->addWidget(stiffness, row, 0);
    grid->addWidget(sections, row, 1);
    auto* options = new QPushButton(QStringLiteral("Analysis &Options..."), this);
    options->setObjectName(QStringLiteral("AnalysisOptions"));
    options->setAutoDefault(false);
    grid->addWidget(options, row + 1, 1);
    grid->setRowStretch(row + 2, 1);
    connect(sections, &QPushButton::clicked, this, [this] {
        // When the commit fails, the entry stays in its field and no table window opens.
        if (CommitEdits()) Model().Tables().PileSect().Show();
    });
    connect(options, &QPushButton::clicked, this, [this] {
        if (CommitEdits()) emit analysisOptionsRequested();
    });
}

void TDlgWallProperties::LoadValues() {
    const TProgramData& m = Model();
    ShowValue(*increments_, m.IncrementCount);
    ShowValue(*incrementLength_, m.IncrementLength);
    ShowValue(*maxDeflection_, m.MaxDeflection);
    ShowValue(*tolerance_, m.ClosureTolerance);
    ShowValue(*freeHeight_, FeetShown(m.FreeHeight, m.UnitSystem));
}

void TDlgWallProperties::StoreValues() {
    TProgramData& m = Model();
    // The field's minimum raises a new model's 0 increments to 1; that counts as entered.
    if (Changed(*increments_) || m.IncrementCount != std::lround(ValueOf(*increments_)))
        m.IncrementCount = static_cast<int>(std::lround(ValueOf(*increments_)));
    if (Changed(*incrementLength_)) m.IncrementLength = ValueOf(*incrementLength_);
    if (Changed(*maxDeflection_)) m.MaxDeflection = ValueOf(*maxDeflection_);
    if (Changed(*tolerance_)) m.ClosureTolerance = ValueOf(*tolerance_);
    // Converts the shown value back to the unit the model stores, using the same unit system as
    // LoadValues.
    if (Changed(*freeHeight_)) m.FreeHeight = InchesStored(ValueOf(*freeHeight_), m.UnitSystem);
}

} // namespace korvel::app
