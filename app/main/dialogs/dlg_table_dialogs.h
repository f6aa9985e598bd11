#pragma once

#include "app/main/dialogs/dialog_window.h"

#include <functional>

class QCheckBox;
class QPushButton;

// The dialogs that edit a table: a picture and a button that opens the table's window, or a
// switch of the table's option and the button.
namespace korvel::app {

class TGridTable;

// "Additional Surcharge" and "Tieback (Ground Anchor)".
class TDlgTablePicture : public TDialogWindow {
    Q_OBJECT

  public:
    TDlgTablePicture(TProgramData& model, TGridTable& table, const QString& caption,
                     const QString& picture, const QString& buttonCaption,
                     QWidget* parent = nullptr);

  protected:
    void LoadValues() override {}
    void StoreValues() override {}
};

// "Concentrated Loads" and "Lateral & Rotational Springs": the check box switches the option
// (unchecking closes the table's window); the button is enabled while it is checked.
class TDlgTableSwitch : public TDialogWindow {
    Q_OBJECT

  public:
    using Flag = bool TProgramData::*;
    using Switch = void (TProgramData::*)(bool);
    TDlgTableSwitch(TProgramData& model, TGridTable& table, Flag flag, Switch apply,
                    const QString& caption, const QString& checkCaption,
                    const QString& buttonCaption, QWidget* parent = nullptr);

  protected:
    void LoadValues() override;
    void StoreValues() override {}

  private:
    Flag flag_;
    QCheckBox* check_;
    QPushButton* edit_;
};

TDialogWindow* MakeSurchargeDialog(TProgramData& model);
TDialogWindow* MakeTiebackDialog(TProgramData& model);
TDialogWindow* MakeConcentratedLoadsDialog(TProgramData& model);
TDialogWindow* MakeSpringsDialog(TProgramData& model);

} // namespace korvel::app
