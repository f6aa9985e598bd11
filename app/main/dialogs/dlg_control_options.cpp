/*
 * Chooses the command that opens text files, keeping it outside the model. The two callbacks
 * passed in read the current setting into the line edit in LoadValues and hand the edited text
 * back in StoreValues. Browse fills the line edit with a program picked in a file dialog, which
 * shows only executable files by default.
 */
#include "app/main/dialogs/dlg_control_options.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korvel::app {

TDlgControlOptions::TDlgControlOptions(TProgramData& model, std::function<QString()> textEditor,
                                       std::function<void(const QString&)> setTextEditor,
                                       QWidget* parent)
    : TDialogWindow(model, parent), textEditor_(std::move(textEditor)),
      setTextEditor_(std::move(setTextEditor)), path_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("DlgControlOptions"));
    setWindowTitle(QStringLiteral("Control Options"));
    auto* grid = new QGridLayout(this);
    auto* label = new QLabel(QStringLiteral("&Text Editor:"), this);
    label->setBuddy(path_);
    setFocusProxy(path_);
    path_->setObjectName(QStringLiteral("TextEditor"));
    // Logical DPI is in dots per inch, so the field is about four inches wide.
    path_->setMinimumWidth(logicalDpiX() * 4);
    path_->setPlaceholderText(QStringLiteral("the desktop's program for text files"));
    path_->setToolTip(QStringLiteral("A program, or a command with its arguments (such as "
                                     "\"gedit --new-window\"); the file is added at the end."));
    auto* browse = new QPushButton(QStringLiteral("&Browse..."), this);
    browse->setObjectName(QStringLiteral("Browse"));
    // Without autoDefault, pressing Enter in the path field does not open the file browser.
    browse->setAutoDefault(false);
    grid->addWidget(label, 0, 0);
    grid->addWidget(path_, 0, 1);
    grid->addWidget(browse, 0, 2);
    grid->setRowStretch(1, 1);
    connect(browse, &QPushButton::clicked, this, &TDlgControlOptions::Browse);
}

void TDlgControlOptions::Browse() {
    // Programs on this platform are the files that may be executed, whatever their names.
    QFileDialog dialog(this, QStringLiteral("Text Editor"));
    // Uses Qt's own dialog, so the QDir filter set below decides which entries are listed.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Programs (*)"), QStringLiteral("All Files (*)")});
    // AllDirs lists every folder whatever the other flags say, so the user can still move through
    // folders while only executable files are shown.
    const auto programs = QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot;
    dialog.setFilter(programs);
    // Both name filters match every name, so choosing one only swaps the QDir flags: "Programs"
    // restores the executable-only listing, and any other choice drops QDir::Executable.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, programs](const QString& f) {
        dialog.setFilter(f.startsWith(QLatin1String("Programs"))
                             ? programs
                             : QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    });
    const QFileInfo current(path_->text());
    // A command with arguments, such as "gedit --new-window", is not an existing file, so browsing
    // starts in /usr/bin.
    dialog.setDirectory(current.exists() ? current.absolutePath() : QStringLiteral("/usr/bin"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        path_->setText(QDir::toNativeSeparators(dialog.selectedFiles().front()));
    }
}

void TDlgControlOptions::LoadValues() {
    // With no callback given, the field keeps whatever it held.
    if (textEditor_) path_->setText(textEditor_());
}

void TDlgControlOptions::StoreValues() {
    if (setTextEditor_) setTextEditor_(path_->text());
}

} // namespace korvel::app
