#pragma once

#include "app/main/dialogs/dialog_window.h"

class QLineEdit;

namespace korvel::app {

// "Project Title": the one-line project description.
class TDlgTitle : public TDialogWindow {
    Q_OBJECT

  public:
    explicit TDlgTitle(TProgramData& model, QWidget* parent = nullptr);
    QLineEdit* TitleEdit() const { return title_; }

  protected:
    void LoadValues() override;
    void StoreValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* title_;
};

} // namespace korvel::app
