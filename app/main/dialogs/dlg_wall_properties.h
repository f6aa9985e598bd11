#pragma once

#include "app/main/dialogs/dialog_window.h"

namespace korvel::app {

// "Wall Properties": increments, their length, the iteration limits, the free height, and the
// button that opens the wall stiffness table.
class TDlgWallProperties : public TDialogWindow {
    Q_OBJECT

  public:
    explicit TDlgWallProperties(TProgramData& model, QWidget* parent = nullptr);

  protected:
    void LoadValues() override;
    void StoreValues() override;

  private:
    TDataEdit* increments_;
    TDataEdit* incrementLength_;
    TDataEdit* maxDeflection_;
    TDataEdit* tolerance_;
    TDataEdit* freeHeight_;
};

} // namespace korvel::app
