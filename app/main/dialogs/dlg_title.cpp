#include "app/main/dialogs/dlg_title.h"

#include "app/model/program_data.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace korvel::app {

TDlgTitle::TDlgTitle(TProgramData& model, QWidget* parent)
    : TDialogWindow(model, parent), title_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("DlgTitle"));
    setWindowTitle(QStringLiteral("Project Title"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Enter text line for project description:"), this);
    title_->setObjectName(QStringLiteral("Title"));
    title_->setMaxLength(80);
    // Data files are written in Latin-1: only characters that come back as typed are taken.
    title_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\x20-\\x7E\\xA0-\\xFF]*")), title_));
    title_->setMinimumWidth(fontMetrics().averageCharWidth() * 82);
    title_->installEventFilter(this);
    label->setBuddy(title_);
    setFocusProxy(title_);
    layout->addWidget(label);
    layout->addWidget(title_);
    layout->addStretch();
    connect(title_, &QLineEdit::textEdited, this, [this] { Model().SetModified(); });
}

void TDlgTitle::LoadValues() {
    title_->setText(Model().Title);
}

void TDlgTitle::StoreValues() {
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
