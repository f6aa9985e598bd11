#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QToolButton;

// The "Deformed Shape" dialog: whether the 3-D view shows the wall bent to the computed
// deflection, whether the straight wall is added as outlines, and the deformation factor.
namespace korvel::app {

class TDlgBlock;

class TDlgDeformedShape : public QDialog {
    Q_OBJECT

  public:
    TDlgDeformedShape(TDlgBlock& view, QWidget* parent = nullptr);

    // Copies the view's state into the controls (on every activation).
    void Activate();
    // One step of the up-down button.
    void Step(bool up);

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void UpdateEnabling();
    void FactorEdited(const QString& text);
    void FactorLeft();

    TDlgBlock& view_;
    double factor_ = 0; // the working copy
    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
    QCheckBox* deformed_;
    QCheckBox* undeformed_;
};

} // namespace korvel::app
