#pragma once

#include "app/main/dialogs/dialog_window.h"

namespace korvel::app {

// "Wall Properties": increments, their length, the iteration limits, the free height, the
// button that opens the wall stiffness table and the one that asks for the analysis options.
class TDlgWallProperties : public TDialogWindow {
    Q_OBJECT

  public:
    explicit TDlgWallProperties(TProgramData& model, QWidget* parent = nullptr);

  signals:
    // "Analysis Options..." was pressed: the analysis controls of the model are wanted.
    void analysisOptionsRequested();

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
