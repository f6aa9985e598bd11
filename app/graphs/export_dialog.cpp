/*
 * Dialog that lists the exportable graphs with check boxes and writes the checked ones to a
 * workbook. Rebuild fills the list from kExportGraphs, asking hooks_.Enabled about each graph, and
 * UpdateGenerate keeps the Generate button enabled only while at least one entry is checked.
 * Generate gets a path from hooks_.AskFileName, writes with WriteWorkbook, and then reports
 * through hooks_.Inform and opens the file through hooks_.Open. Every hook may be empty, and each
 * call site checks for that first.
 */
#include "app/graphs/export_dialog.h"

#include "app/graphs/dialog_parts.h"
#include "app/graphs/workbook_export.h"
#include "app/table/user_error.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvel::app {
// graphs_ is kept as a reference, so the TGraphSets object must outlive the dialog.
TDlgExport::TDlgExport(const TGraphSets& graphs, TExportHooks hooks, QWidget* parent)
    : QDialog(parent), graphs_(graphs), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("DlgExport"));
    setWindowTitle(QStringLiteral("Export to Excel"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Available &Plots"), this);
    layout->addWidget(heading);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstPlots"));
    heading->setBuddy(list_);
    layout->addWidget(list_);
    for (const char* text : {"A workbook (.xlsx) will be written to the file you choose ",
                             "and opened with its associated program.",
                             "Please wait until all the data has been exported."})
        layout->addWidget(new QLabel(QString::fromLatin1(text), this));
    auto* selection = new QHBoxLayout;
    QPushButton* all = NamedButton(QStringLiteral("&Select All"), "btnSelectAll", this);
    QPushButton* none = NamedButton(QStringLiteral("&Unselect All"), "btnUnselectAll", this);
    selection->addWidget(all);
    selection->addWidget(none);
    layout->addLayout(selection);
    auto* actions = new QHBoxLayout;
    generate_ = NamedButton(QStringLiteral("&Generate Excel File"), "btnGenerate", this);
    QPushButton* close = NamedButton(QStringLiteral("&Close Window"), "btnClose", this);
    actions->addWidget(generate_);
    actions->addWidget(close);
    layout->addLayout(actions);
    // Select All and Unselect All go through SelectAll, which changes only enabled entries.
    connect(all, &QPushButton::clicked, this, [this] { SelectAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { SelectAll(false); });
    connect(generate_, &QPushButton::clicked, this, &TDlgExport::Generate);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // A check toggled by the user emits itemChanged, which re-evaluates the Generate button.
    connect(list_, &QListWidget::itemChanged, this, &TDlgExport::UpdateGenerate);
    // This fills the list once at construction. showEvent refills it each time the dialog is
    // shown.
    Rebuild();
}

void TDlgExport::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // This rebuilds on every show, so entries follow the graphs' current enabled state, and any
    // checks the user changed earlier are reset.
    Rebuild();
}

void TDlgExport::Rebuild() {
    // The blocker stops clear() and the new items from firing itemChanged once per item.
    // UpdateGenerate is called once at the end instead.
    QSignalBlocker block(list_);
    list_->clear();
    for (GraphKind kind : kExportGraphs) {
        auto* item = new QListWidgetItem(graphs_.Get(kind).CaptionText(), list_);
        // When the Enabled hook is empty, every entry is disabled and unchecked, so Generate stays
        // disabled.
        const bool enabled = hooks_.Enabled && hooks_.Enabled(kind);
        item->setFlags(enabled ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::NoItemFlags);
        item->setCheckState(enabled ? Qt::Checked : Qt::Unchecked);
        // The graph kind is stored in the item, so Generate maps rows back to graphs without
        // relying on their position in kExportGraphs.
        item->setData(Qt::UserRole, static_cast<int>(kind));
    }
    UpdateGenerate();
}

void TDlgExport::SelectAll(bool checked) {
    QSignalBlocker block(list_);
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* item = list_->item(row);
        // Disabled entries keep their unchecked state, even under Select All.
        if (item->flags() & Qt::ItemIsEnabled)
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    UpdateGenerate();
}

void TDlgExport::UpdateGenerate() {
    bool any = false;
    for (int row = 0; row < list_->count(); ++row)
        any = any || list_->item(row)->checkState() == Qt::Checked;
    generate_->setEnabled(any);
}

// The chosen graphs keep the list's top-to-bottom order.
void TDlgExport::Generate() {
    std::vector<const TGraphPlot*> chosen;
    for (int row = 0; row < list_->count(); ++row) {
        const QListWidgetItem* item = list_->item(row);
        if (item->checkState() == Qt::Checked)
            chosen.push_back(
                &graphs_.Get(static_cast<GraphKind>(item->data(Qt::UserRole).toInt())));
    }
    // With nothing checked, or with no way to ask for a file, this returns before any prompt is
    // shown.
    if (chosen.empty() || !hooks_.AskFileName) return;
    const QString path = hooks_.AskFileName();
    // An empty path means the user cancelled, so nothing is written.
    if (path.isEmpty()) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        WriteWorkbook(path, chosen);
    } catch (const UserError& e) {
        // The wait cursor is restored on both the failure path and the success path, before any
        // message box is shown.
        QGuiApplication::restoreOverrideCursor();
        if (hooks_.Inform) hooks_.Inform(e.message());
        return;
    }
    QGuiApplication::restoreOverrideCursor();
    if (hooks_.Inform)
        hooks_.Inform(QStringLiteral("Export to Excel Completed\nThe workbook was saved as ") +
                      path);
    // The workbook is opened only after a successful write, and after the completion message.
    if (hooks_.Open) hooks_.Open(path);
}

} // namespace korvel::app
