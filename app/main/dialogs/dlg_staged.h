#pragma once

#include "app/main/dialogs/dialog_window.h"

#include <functional>

class QCheckBox;
class QToolButton;

namespace korvel::app {

// "Staged Construction Options": switches staged construction on or off and sets the number of
// stages; OK applies it through the main window's stage algorithm, Cancel changes nothing.
class TDlgStaged : public TDialogWindow {
    Q_OBJECT

  public:
    using SetNumberOfStages = std::function<void(int stages)>;
    TDlgStaged(TProgramData& model, SetNumberOfStages apply, QWidget* parent = nullptr);

    TDataEdit* StagesField() const { return stages_; }
    void StepUp();
    void StepDown();
    void Accept();
    void Cancel();

  protected:
    void LoadValues() override;
    // The count is applied only by OK.
    void StoreValues() override {}
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int ShownCount() const;
    void SetChecked(bool on);

    SetNumberOfStages apply_;
    QCheckBox* check_;
    TDataEdit* stages_;
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace korvel::app
