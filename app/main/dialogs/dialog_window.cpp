/*
 * Serves as the base widget for input dialogs that keep in step with the model through activation.
 * Becoming active, as a top-level window or as an MDI sub-window, calls Load. Losing activation or
 * closing calls CommitEdits, which validates the numeric fields and stores the values as one
 * change. When a commit is refused, the dialog is reactivated on the next turn of the event loop,
 * and the reload is skipped on its return, so the invalid entry stays visible.
 */
#include "app/main/dialogs/dialog_window.h"

#include "app/model/program_data.h"
#include "app/table/user_error.h"
#include "app/table/widgets/access_keys.h"
#include "app/table/widgets/data_edit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace korvel::app {

TDialogWindow::TDialogWindow(TProgramData& model, QWidget* parent)
    : QWidget(parent), model_(&model) {
    new TAccessKeys(*this);
}

void TDialogWindow::Load() {
    // Units are set before the values, so LoadValues shows the numbers in the current unit system.
    for (TDataEdit* field : findChildren<TDataEdit*>())
        field->SetUnits(model_->UnitSystem);
    LoadValues();
}

bool TDialogWindow::CommitEdits() {
    // The focused field first, so its message is the one the user sees.
    auto* focused = qobject_cast<TDataEdit*>(focusWidget());
    if (focused && focused->isEnabled() && !focused->Validate()) return false;
    // Disabled fields are skipped. Other fields are validated only when their text differs from
    // what ShowValue left; a field never shown that way compares with an empty string.
    for (TDataEdit* field : findChildren<TDataEdit*>()) {
        if (field != focused && field->isEnabled() && Changed(*field) && !field->Validate())
            return false;
    }
    // All values are stored as one change named after the window title, so a single Undo reverts
    // the whole dialog.
    Change(windowTitle(), [this] { StoreValues(); });
    return true;
}

void TDialogWindow::Change(const QString& text, const std::function<void()>& change) {
    // Without the main window's edits the fields and check boxes mark the model themselves.
    if (edits_) {
        edits_->Change(text, change);
    } else {
        change();
    }
}

TDataEdit* TDialogWindow::AddField(QGridLayout& grid, const QString& name, const QString& caption,
                                   const QString& units) {
    auto* label = new QLabel(this);
    auto* field = new TDataEdit(this);
    field->setObjectName(name);
    label->setObjectName(name + QStringLiteral("Label"));
    field->SetCaption(caption);
    field->SetUnitsString(units);
    field->SetEditLabel(label);
    field->SetUnits(model_->UnitSystem);
    // textEdited fires only when the user types, not for ShowValue's SetNumber, so loading does
    // not mark the model modified.
    connect(field, &QLineEdit::textEdited, this, [this] { model_->SetModified(); });
    // The dialog's focus goes to its first field.
    if (!focusProxy()) setFocusProxy(field);
    const int row = grid.rowCount();
    grid.addWidget(label, row, 0);
    grid.addWidget(field, row, 1);
    return field;
}

void TDialogWindow::ShowValue(TDataEdit& field, double value) {
    field.SetNumber(value);
    // The formatted text is remembered, not the number, so Changed compares text with text.
    shown_[&field] = field.text();
}

bool TDialogWindow::Changed(const TDataEdit& field) const {
    return shown_.value(&field) != field.text();
}

double TDialogWindow::ValueOf(const TDataEdit& field) const {
    return field.GetNumber();
}

QCheckBox* TDialogWindow::AddCheckBox(const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    connect(box, &QCheckBox::clicked, this, [this] { model_->SetModified(); });
    return box;
}

QLabel* TDialogWindow::Note(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Plain text keeps a note from being interpreted as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QSize TDialogWindow::sizeHint() const {
    // Wide enough for its caption beside the title bar's buttons.
    QFont bold = font();
    bold.setBold(true);
    QSize size = QWidget::sizeHint();
    // 3 * logicalDpiX() / 2 is one and a half logical inches; at 96 dpi that adds 144 pixels for
    // the title bar's buttons.
    size.setWidth(std::max(size.width(), QFontMetrics(bold).horizontalAdvance(windowTitle()) +
                                             3 * logicalDpiX() / 2));
    return size;
}

void TDialogWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    WatchContainer();
    // The first show counts as an activation, so the dialog loads the model before the user sees
    // it.
    if (!active_) Activated();
}

// Inside the main window the dialog is active while its child window is; on its own it follows
// its window's activation.
void TDialogWindow::WatchContainer() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Connects once per sub-window; being shown again in the same sub-window adds nothing.
    if (!sub || sub == watched_) return;
    watched_ = sub;
    connect(sub, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
                if (!(before & Qt::WindowActive) && (now & Qt::WindowActive)) Activated();
                if ((before & Qt::WindowActive) && !(now & Qt::WindowActive)) Deactivated();
            });
}

void TDialogWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Only a top-level dialog follows its own activation; inside an MDI area the sub-window's
    // state handler does this.
    if (event->type() != QEvent::ActivationChange || !isWindow()) return;
    if (isActiveWindow()) {
        Activated();
    } else {
        Deactivated();
    }
}

void TDialogWindow::Activated() {
    // active_ absorbs duplicate reports, because showEvent and the activation handlers can
    // announce the same activation.
    if (active_) return;
    active_ = true;
    // Coming back after a refused deactivation keeps what the user sees.
    if (std::exchange(refused_, false)) return;
    Load();
}

void TDialogWindow::Deactivated() {
    if (!active_) return;
    active_ = false;
    // A successful commit leaves the dialog inactive until it is activated again, which reloads
    // it.
    if (CommitEdits()) return;
    // The entry is invalid: the dialog comes back to the front with the field focused.
    refused_ = true;
    // Deferred to the next turn of the event loop, after the activation change now being handled
    // has finished.
    QTimer::singleShot(0, this, [this] {
        if (watched_ && watched_->mdiArea()) {
            watched_->mdiArea()->setActiveSubWindow(watched_);
        } else {
            activateWindow();
        }
    });
}

void TDialogWindow::CloseWindow() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    (sub ? static_cast<QWidget*>(sub) : this)->close();
}

void TDialogWindow::closeEvent(QCloseEvent* event) {
    // An invalid entry cancels the close; the field has already told the user.
    if (!CommitEdits()) {
        event->ignore();
        return;
    }
    // Cleared here so that a later deactivation of the closing window does not commit a second
    // time.
    active_ = false;
    event->accept();
}

void ShowModalWindow(QWidget& window, QWidget* owner) {
    // A window that is already visible is not set up again; it is only brought to the front.
    if (!window.isVisible()) {
        // setParent hides the widget, which is why this happens only before the window is first
        // shown.
        window.setParent(owner, Qt::Dialog);
        window.setWindowModality(Qt::ApplicationModal);
        window.setAttribute(Qt::WA_DeleteOnClose);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace korvel::app
