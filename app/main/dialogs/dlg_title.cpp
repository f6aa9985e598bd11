/*
 * Edits the project title in a one-line field of at most 80 characters. Each user edit is checked
 * character by character. An edit of printable Latin-1 only becomes taken_ and marks the model
 * modified. Any other edit is rolled back to taken_ and the user is shown a message. An event
 * filter swallows Enter, and StoreValues writes the text only when it differs from the model.
 */
#include "app/main/dialogs/dlg_title.h"

#include "app/model/program_data.h"
#include "app/table/widgets/information.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace korvel::app {
namespace {

// Printable Latin-1: what a data file's title line holds and gives back as typed.
bool IsTitleCharacter(QChar c) {
    // Refuses control characters and 0x7F–0x9F. For example, 'é' (U+00E9) passes and '€' (U+20AC)
    // is refused.
    const char16_t u = c.unicode();
    return (u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0xFF);
}

// A printable character is shown quoted; any other is shown as a four-digit hex code, so a tab
// becomes "U+0009".
QString Named(QChar c) {
    return c.isPrint() ? QStringLiteral("\"%1\"").arg(c)
                       : QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
}

} // namespace

TDlgTitle::TDlgTitle(TProgramData& model, QWidget* parent)
    : TDialogWindow(model, parent), title_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("DlgTitle"));
    setWindowTitle(QStringLiteral("Project Title"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Enter text line for project description:"), this);
    title_->setObjectName(QStringLiteral("Title"));
    title_->setMaxLength(80);
    // The field is 82 average characters wide, so a full 80-character title fits.
    title_->setMinimumWidth(fontMetrics().averageCharWidth() * 82);
    title_->installEventFilter(this);
    label->setBuddy(title_);
    setFocusProxy(title_);
    layout->addWidget(label);
    layout->addWidget(title_);
    layout->addStretch();
    // textEdited is not emitted by setText. The rollback in Edited and the load in LoadValues
    // therefore do not re-enter Edited.
    connect(title_, &QLineEdit::textEdited, this, &TDlgTitle::Edited);
}

void TDlgTitle::LoadValues() {
    title_->setText(Model().Title);
    // taken_ is read back from the field rather than from the model. setMaxLength has already cut
    // any longer title to 80 characters.
    taken_ = title_->text();
}

void TDlgTitle::Edited(const QString& text) {
    const auto refused = std::find_if_not(text.begin(), text.end(), IsTitleCharacter);
    if (refused == text.end()) {
        taken_ = text;
        Model().SetModified();
        return;
    }
    const QChar c = *refused;
    // The caret goes back to where the refused text was put in.
    const auto at = title_->cursorPosition() - (text.size() - taken_.size());
    title_->setText(taken_);
    title_->setCursorPosition(static_cast<int>(std::max<qsizetype>(0, at)));
    ShowInformation(this, QStringLiteral("The title cannot take the character %1: a data file "
                                         "holds Latin-1 text only.")
                              .arg(Named(c)));
}

void TDlgTitle::StoreValues() {
    // An unchanged title leaves the modified flag alone.
    if (title_->text() == Model().Title) return;
    Model().Title = title_->text();
    Model().SetModified();
}

bool TDlgTitle::eventFilter(QObject* watched, QEvent* event) {
    // The title is one line: Enter adds nothing to it.
    if (watched == title_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return TDialogWindow::eventFilter(watched, event);
}

} // namespace korvel::app
