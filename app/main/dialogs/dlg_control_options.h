#pragma once

#include "app/main/dialogs/dialog_window.h"

#include <functional>

class QLineEdit;

namespace korvel::app {

// "Control Options": the text editor that opens the input, report and run-notes files. Leaving
// or closing the dialog stores the path.
class TDlgControlOptions : public TDialogWindow {
    Q_OBJECT

  public:
    TDlgControlOptions(TProgramData& model, std::function<QString()> textEditor,
                       std::function<void(const QString&)> setTextEditor,
                       QWidget* parent = nullptr);
    QLineEdit* EditorPath() const { return path_; }
    void Browse();

  protected:
    void LoadValues() override;
    void StoreValues() override;

  private:
    std::function<QString()> textEditor_;
    std::function<void(const QString&)> setTextEditor_;
    QLineEdit* path_;
};

} // namespace korvel::app
