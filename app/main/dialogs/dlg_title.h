#pragma once

#include "app/main/dialogs/dialog_window.h"

class QLineEdit;

namespace korvel::app {

// "Project Title": the one-line project description, in the characters a data file holds
// (Latin-1 text, written as it stands).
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
    // Takes an edit whose characters a data file can hold; refuses any other with a message
    // and gives the field back its text.
    void Edited(const QString& text);

    QLineEdit* title_;
    QString taken_; // the text as last loaded or taken
};

} // namespace korvel::app
