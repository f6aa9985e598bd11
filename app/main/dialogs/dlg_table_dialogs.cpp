/*
 * Builds the dialogs that lead to a table window. TDlgTablePicture shows a help picture above a
 * button, and TDlgTableSwitch shows a check box bound to a boolean model field above the same kind
 * of button. The shared helper makes each button open its table's window. The switch dialog reads
 * the check box from the model flag in LoadValues, and it calls the model's setter only when the
 * user toggles the box to a value the model does not hold yet. The four factories pair each dialog
 * with its table, flag, captions and object name.
 */
#include "app/main/dialogs/dlg_table_dialogs.h"

#include "app/model/program_data.h"
#include "app/table/widgets/help_picture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvel::app {
namespace {

// The table is captured by reference, so it must outlive the button. With auto-default off, the
// button does not become the dialog's default button when it has focus.
QPushButton* tableButton(const QString& caption, TGridTable& table, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QStringLiteral("EditTable"));
    button->setAutoDefault(false);
    // The dialog is the connection's context, so the connection goes away with the dialog.
    QObject::connect(button, &QPushButton::clicked, parent, [&table] { table.Show(); });
    return button;
}

} // namespace

TDlgTablePicture::TDlgTablePicture(TProgramData& model, TGridTable& table, const QString& caption,
                                   const QString& picture, const QString& buttonCaption,
                                   QWidget* parent)
    : TDialogWindow(model, parent) {
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Picture"));
    // The device pixel ratio is passed so the picture is made for the screen's scale.
    image->setPixmap(HelpPixmap(picture, devicePixelRatioF()));
    layout->addWidget(image);
    QPushButton* button = tableButton(buttonCaption, table, this);
    layout->addWidget(button, 0, Qt::AlignLeft);
    // Focus given to the dialog goes to the button, the dialog's only control.
    setFocusProxy(button);
}

TDlgTableSwitch::TDlgTableSwitch(TProgramData& model, TGridTable& table, Flag flag, Switch apply,
                                 const QString& caption, const QString& checkCaption,
                                 const QString& buttonCaption, QWidget* parent)
    : TDialogWindow(model, parent), flag_(flag),
      check_(AddCheckBox(QStringLiteral("Apply"), checkCaption)),
      edit_(tableButton(buttonCaption, table, this)) {
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(check_);
    setFocusProxy(check_);
    layout->addWidget(edit_, 0, Qt::AlignLeft);
    layout->addStretch();
    // The model comparison matters when LoadValues sets the box from the model. The toggled signal
    // then fires with the value the model already holds, so no change is recorded. A real toggle
    // passes Change the caption without its '&' and an action that calls the setter.
    connect(check_, &QCheckBox::toggled, this, [this, apply](bool on) {
        edit_->setEnabled(on);
        if (Model().*flag_ != on)
            Change(check_->text().remove(u'&'), [this, apply, on] { (Model().*apply)(on); });
    });
}

// The button's state is set here directly. setChecked emits toggled only when the state actually
// changes, so the handler alone could leave the button out of step.
void TDlgTableSwitch::LoadValues() {
    check_->setChecked(Model().*flag_);
    edit_->setEnabled(check_->isChecked());
}

// Each factory makes its dialog without a parent. Whoever receives the dialog handles its
// lifetime.
TDialogWindow* MakeSurchargeDialog(TProgramData& model) {
    auto* dialog = new TDlgTablePicture(
        model, model.Tables().SurchargeTable(), QStringLiteral("Additional Surcharge"),
        pictures::Surcharge(), QStringLiteral("&Edit Surcharge Loads"));
    dialog->setObjectName(QStringLiteral("DlgSurcharge"));
    return dialog;
}

TDialogWindow* MakeTiebackDialog(TProgramData& model) {
    auto* dialog = new TDlgTablePicture(model, model.Tables().TiebackTable1(),
                                        QStringLiteral("Tieback (Ground Anchor)"),
                                        pictures::Tieback(), QStringLiteral("&Enter Tieback data"));
    dialog->setObjectName(QStringLiteral("DlgTieback"));
    return dialog;
}

// Pairs the BoundCond table with the concentrated-loads flag and its setter.
TDialogWindow* MakeConcentratedLoadsDialog(TProgramData& model) {
    auto* dialog = new TDlgTableSwitch(
        model, model.Tables().BoundCond(), &TProgramData::ApplyConcentratedLoads,
        &TProgramData::SetApplyConcentratedLoads, QStringLiteral("Concentrated Loads"),
        QStringLiteral("Apply &Concentrated Loads"), QStringLiteral("&Edit Concentrated Loads"));
    dialog->setObjectName(QStringLiteral("DlgConcentratedLoads"));
    return dialog;
}

// Pairs the SoilStrength table with the springs flag and its setter.
TDialogWindow* MakeSpringsDialog(TProgramData& model) {
    auto* dialog = new TDlgTableSwitch(model, model.Tables().SoilStrength(),
                                       &TProgramData::ApplySprings, &TProgramData::SetApplySprings,
                                       QStringLiteral("Lateral & Rotational Springs"),
                                       QStringLiteral("&Lateral and Rotational Springs"),
                                       QStringLiteral("&Edit Spring Stiffness"));
    dialog->setObjectName(QStringLiteral("DlgSprings"));
    return dialog;
}

} // namespace korvel::app
