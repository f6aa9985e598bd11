// The Help menu: the manuals, the about box and the update check.
#include "app/main/display_name.h"
#include "app/main/main_actions.h"
#include "app/main/text_editor.h"
#include "app/main/update_check.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace korvel::app {

// Contents and User's Manual open the same page. Both pages are paths relative to the
// documentation folder that OpenDocument resolves.
void TMainForm::ConnectHelpCommands() {
    auto& a = *actions_;
    const QString usersManual = QStringLiteral("user-manual/index.html");
    Connect(a.helpContents, [this, usersManual] { OpenDocument(usersManual); });
    Connect(a.helpUsersManual, [this, usersManual] { OpenDocument(usersManual); });
    Connect(a.helpTechnicalManual,
            [this] { OpenDocument(QStringLiteral("technical-manual/index.html")); });
    Connect(a.helpAbout, [this] { ShowAbout(); });
    Connect(a.helpUpdates, [this] { CheckForUpdates(); });
}

// Checks that the file exists before handing it to the desktop. A missing file produces a message
// with the cleaned absolute path and stops there. If no desktop program opens an existing file,
// the failure callback reports that instead.
void TMainForm::OpenDocument(const QString& relativePath) {
    const QString path = QDir(DocumentationFolder()).absoluteFilePath(relativePath);
    if (!QFileInfo::exists(path)) {
        prompts_->Inform(QStringLiteral("The document %1 is missing.\nPlease reinstall the "
                                        "program.")
                             .arg(QDir::cleanPath(path)));
        return;
    }
    OpenWithDesktop(path, this, [this, path] { prompts_->Inform(NoDesktopProgramMessage(path)); });
}

// A modal box on the stack, shown and destroyed within this call; the version text comes from
// kProgramVersion.
void TMainForm::ShowAbout() {
    QMessageBox about(this);
    about.setObjectName(QStringLiteral("AboutBox"));
    about.setWindowTitle(QStringLiteral("About KORVEL 2015"));
    about.setIconPixmap(QIcon(QStringLiteral(":/icons/korvel.svg")).pixmap(64, 64));
    about.setText(QStringLiteral("<b>KORVEL 2015</b><br>A program for the analysis of flexible "
                                 "retaining structures<br>Version %1")
                      .arg(kProgramVersion));
    about.exec();
}

// The checker is created once and reused, so its finished signal is connected only once and each
// answer is shown once. Every call starts a new check against the feed stored in settings.
void TMainForm::CheckForUpdates() {
    if (!updateCheck_) {
        updateCheck_ = new TUpdateCheck(this);
        connect(updateCheck_, &TUpdateCheck::finished, this,
                [this](const QString& answer) { prompts_->Inform(answer); });
    }
    updateCheck_->Start(settings_.updateFeed, kProgramVersion);
}

} // namespace korvel::app
