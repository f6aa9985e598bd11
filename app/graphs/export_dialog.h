#pragma once

#include "app/graphs/graph_sets.h"

#include <QDialog>

#include <functional>

class QListWidget;
class QPushButton;

// The "Export to Excel" dialog: a check list of the graphs that have results, and the button
// that writes them to a workbook the user names, which is then opened.
namespace korvel::app {

struct TExportHooks {
    // Whether the Graphics menu enables a graph now.
    std::function<bool(GraphKind)> Enabled;
    // The workbook to write; empty when the user cancelled.
    std::function<QString()> AskFileName;
    // Tells the user (a message with OK).
    std::function<void(const QString&)> Inform;
    // Opens the written workbook with the desktop's associated program.
    std::function<void(const QString&)> Open;
};

class TDlgExport : public QDialog {
    Q_OBJECT

  public:
    TDlgExport(const TGraphSets& graphs, TExportHooks hooks, QWidget* parent = nullptr);

    // Rebuilds the list: an entry is enabled, and checked, exactly when its graph is enabled.
    void Rebuild();
    void SelectAll(bool checked);
    // Writes the checked graphs, in the list's order.
    void Generate();
    QListWidget& List() const { return *list_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void UpdateGenerate();

    const TGraphSets& graphs_;
    TExportHooks hooks_;
    QListWidget* list_;
    QPushButton* generate_;
};

} // namespace korvel::app
