#pragma once

#include "app/main/dialogs/dialog_window.h"

namespace korvel::app {

// "Wall Configuration": free height, widths, water depths, and the earth-pressure values that
// apply only while the earth pressure is generated.
class TDlgWallConfiguration : public TDialogWindow {
    Q_OBJECT

  public:
    explicit TDlgWallConfiguration(TProgramData& model, QWidget* parent = nullptr);

    // Enables the uniform load, backfill slope and active-pressure factor while the earth
    // pressure is generated; called again whenever the earth-pressure option changes.
    void UpdateEnabling();

  protected:
    void LoadValues() override;
    void StoreValues() override;

  private:
    TDataEdit* freeHeight_;
    TDataEdit* widthActive_;
    TDataEdit* waterBackfill_;
    TDataEdit* widthPY_;
    TDataEdit* waterExcavation_;
    TDataEdit* pressureFactor_;
    TDataEdit* slope_;
    TDataEdit* uniformLoad_;
};

} // namespace korvel::app
