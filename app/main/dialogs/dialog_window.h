#pragma once

#include "app/table/widgets/editing_window.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QMdiSubWindow;

// The common behaviour of the input dialogs: they read the model when they become active and
// write it back when they are left or closed; a numeric field holding an invalid entry keeps the
// dialog open and focused; every change marks the model modified.
namespace korvel::app {

class TDataEdit;
class TProgramData;

class TDialogWindow : public QWidget, public TEditingWindow {
    Q_OBJECT

  public:
    explicit TDialogWindow(TProgramData& model, QWidget* parent = nullptr);

    TProgramData& Model() const { return *model_; }
    // The way the dialog's changes reach the model (Edit > Undo); without it they are made
    // directly.
    void SetModelEdits(TModelEdits* edits) { edits_ = edits; }

    // Reads the model into the controls: units of the numeric fields, values, check boxes.
    void Load();
    // Validates the numeric fields and stores every value into the model; false (after the
    // field has told the user and taken the focus) when an entry is invalid.
    bool CommitEdits() override;
    QSize sizeHint() const override;

  protected:
    // Closes the dialog's window (its child window inside the main window).
    void CloseWindow();
    virtual void LoadValues() = 0;
    virtual void StoreValues() = 0;
    // Runs a change of the model made by the dialog as one step named `text`.
    void Change(const QString& text, const std::function<void()>& change);

    // A numeric field with its label in the next row of a grid; the label shows the caption
    // and the units of the current unit system.
    TDataEdit* AddField(QGridLayout& grid, const QString& name, const QString& caption,
                        const QString& units);
    // Shows a value and remembers the text, so that a field the user leaves alone stores
    // nothing back (a value shown in other units would otherwise be rounded on its way back).
    void ShowValue(TDataEdit& field, double value);
    // Whether the user changed the field since it was shown, and its value.
    bool Changed(const TDataEdit& field) const;
    double ValueOf(const TDataEdit& field) const;
    // A check box whose every click marks the model modified.
    QCheckBox* AddCheckBox(const QString& name, const QString& caption);
    static QLabel* Note(const QString& text, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Activated();
    void Deactivated();
    void WatchContainer();

    TProgramData* model_;
    TModelEdits* edits_ = nullptr;
    QHash<const TDataEdit*, QString> shown_;
    QMdiSubWindow* watched_ = nullptr;
    bool active_ = false;
    bool refused_ = false;
};

// Shows a window as a modal window of its own over `owner` (input to every other window waits
// until it closes); it is deleted when closed. A window already shown comes to the front.
void ShowModalWindow(QWidget& window, QWidget* owner);

} // namespace korvel::app
