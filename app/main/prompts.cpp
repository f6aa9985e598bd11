/*
 * Implements the prompt interface with Qt message boxes and file dialogs that are parented to the
 * given widget and titled with the program title. The yes/no questions default to Yes. Notify
 * widens its box so that its own title fits. The file choosers return an empty string when
 * cancelled, and the save chooser keeps asking for as long as the chosen file exists read-only.
 */
#include "app/main/prompts.h"

#include "app/main/display_name.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>

namespace korvel::app {
namespace {

QString Title() {
    return kProgramTitle;
}

} // namespace

TPrompts::TAnswer TDialogPrompts::AskYesNoCancel(const QString& text) {
    const auto answer = QMessageBox::question(
        parent_, Title(), text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
        QMessageBox::Yes);
    // Any other result, such as closing the box with Escape, maps to Cancel.
    return answer == QMessageBox::Yes  ? TAnswer::Yes
           : answer == QMessageBox::No ? TAnswer::No
                                       : TAnswer::Cancel;
}

bool TDialogPrompts::AskYesNo(const QString& text) {
    return QMessageBox::question(parent_, Title(), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void TDialogPrompts::Inform(const QString& text) {
    QMessageBox::information(parent_, Title(), text);
}

void TDialogPrompts::Warn(const QString& text) {
    QMessageBox::warning(parent_, Title(), text);
}

void TDialogPrompts::Notify(const QString& title, const QString& text, bool warning) {
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information, title, text,
                    QMessageBox::Ok, parent_);
    box.setObjectName(QStringLiteral("NoticeBox"));
    // The title says what happened: the box is wide enough for the window manager to show it
    // whole (with the program's name it may add, its buttons and a bold font's extra width).
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        // The width is the bold advance of "title - program title" plus a fifth, plus six fifths
        // of the logical DPI. For example, 300 px of text at 96 dpi gives 360 + 115 = 475. If the
        // box's layout is not a grid, the box is not widened.
        QFont bold = box.font();
        bold.setBold(true);
        const QString shown = title + QStringLiteral(" - ") + Title();
        const int width =
            QFontMetrics(bold).horizontalAdvance(shown) * 6 / 5 + 6 * box.logicalDpiX() / 5;
        // The spacer spans every column of a new bottom row and only sets a minimum width; its
        // zero height adds no vertical space.
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}

QString TDialogPrompts::OpenFileName(const QString& title, const QStringList& filters,
                                     int& filter) {
    QFileDialog dialog(parent_, title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // indexOf gives -1 when the selected filter is not in the list, so filter becomes 0; otherwise
    // filter is 1-based.
    filter = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return dialog.selectedFiles().first();
}

QString TDialogPrompts::SaveFileName(const QString& title, const QString& proposed,
                                     const QStringList& filters, const QString& defaultSuffix) {
    QFileDialog dialog(parent_, title, proposed);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(defaultSuffix);
    // The proposed path serves both as the start directory and as the selected file, so the dialog
    // opens in its folder with the name already filled in.
    dialog.selectFile(proposed);
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString path = dialog.selectedFiles().first();
        const QFileInfo info(path);
        // An existing read-only file brings a warning and reopens the dialog; a writable file or a
        // new name is returned at once.
        if (info.exists() && !info.isWritable()) {
            Warn(QStringLiteral("%1 is read-only. Please choose another name.").arg(path));
            continue;
        }
        return path;
    }
    return {};
}

} // namespace korvel::app
