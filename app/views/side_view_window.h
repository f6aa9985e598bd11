#pragma once

#include "app/model/program_data.h"
#include "app/views/side_view.h"

#include <QWidget>

#include <optional>

class QPrinter;

// The "Side View" window: the wall profile drawn from the model, the depth under the pointer
// in the caption, and "Print".
namespace korvel::app {

class TDlgSideView : public QWidget {
    Q_OBJECT

  public:
    explicit TDlgSideView(const TProgramData& model, QWidget* parent = nullptr);

    // Reads the model anew (on every activation). A wall-stiffness table problem shows its
    // message and closes the window; false then.
    bool Activate();
    const std::optional<TSideView>& View() const { return view_; }

    // "Print": the print dialog, or a PDF file chosen by the user when no printer is installed.
    void Print();
    // Prints on a printer already set up; throws UserError when printing cannot start.
    void PrintTo(QPrinter& printer) const;

  protected:
    // The size a new child window opens with.
    QSize sizeHint() const override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    friend class TSideViewCanvas;
    void PointerAt(int y);
    void ShowMessage(const QString& message);

    const TProgramData& model_;
    std::optional<TSideView> view_;
    bool closing_ = false; // the model could not be drawn: told once, then closed
    QWidget* canvas_;
};

} // namespace korvel::app
