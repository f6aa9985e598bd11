/*
 * Builds the non-modal dialog that edits a TDlgBlock's deformed-shape switches and keeps a working
 * copy of the factor in factor_. Activate copies the view's state into the controls on each show
 * and each activation, so the dialog follows changes made elsewhere. Each control writes straight
 * to the view: the check boxes when clicked, and the factor on each step and on each edit that
 * parses as a number. When editing ends on text that does not parse, the box falls back to the
 * working copy and a message says so.
 */
#include "app/views/deformed_shape_dialog.h"

#include "app/views/deformed_factor.h"
#include "app/views/view3d_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvel::app {
namespace {

QToolButton* StepButton(Qt::ArrowType arrow, const QString& name, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setArrowType(arrow);
    // A held button keeps emitting clicked, so the factor keeps stepping while it is pressed.
    b->setAutoRepeat(true);
    b->setFixedSize(18, 12);
    return b;
}

} // namespace

TDlgDeformedShape::TDlgDeformedShape(TDlgBlock& view, QWidget* parent)
    : QDialog(parent), view_(view), edit_(new QLineEdit(this)),
      up_(StepButton(Qt::UpArrow, QStringLiteral("StepUp"), this)),
      down_(StepButton(Qt::DownArrow, QStringLiteral("StepDown"), this)),
      deformed_(new QCheckBox(QStringLiteral("Show Deformed Shape"), this)),
      undeformed_(new QCheckBox(QStringLiteral("Show Undeformed Model"), this)) {
    setObjectName(QStringLiteral("DeformedShape"));
    setWindowTitle(QStringLiteral("Deformed Shape"));
    // Closing deletes the dialog, so every close, by the button or the window frame, ends its
    // life.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    edit_->setObjectName(QStringLiteral("Factor"));
    deformed_->setObjectName(QStringLiteral("ShowDeformed"));
    undeformed_->setObjectName(QStringLiteral("ShowUndeformed"));
    auto* label = new QLabel(QStringLiteral("Deformed Shape &Factor"), this);
    label->setBuddy(edit_);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Close"));
    // Enter in the factor box applies the factor; it does not close the dialog.
    close->setAutoDefault(false);

    auto* steps = new QVBoxLayout;
    steps->setSpacing(0);
    steps->addWidget(up_);
    steps->addWidget(down_);
    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0, 1, 2);
    grid->addWidget(edit_, 1, 0);
    grid->addLayout(steps, 1, 1);
    grid->addWidget(deformed_, 2, 0, 1, 2);
    grid->addWidget(undeformed_, 3, 0, 1, 2);
    grid->addWidget(close, 4, 0, 1, 2, Qt::AlignRight);

    connect(up_, &QToolButton::clicked, this, [this] { Step(true); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(false); });
    // textEdited is not emitted by setText, so the texts written by Step and Activate are not
    // parsed and applied a second time.
    connect(edit_, &QLineEdit::textEdited, this, &TDlgDeformedShape::FactorEdited);
    connect(edit_, &QLineEdit::editingFinished, this, &TDlgDeformedShape::FactorLeft);
    // clicked comes only from the user, not from setChecked in Activate, so copying the view's
    // state in never writes it back.
    connect(deformed_, &QCheckBox::clicked, this, [this](bool on) {
        view_.SetDeformed(on);
        UpdateEnabling();
    });
    connect(undeformed_, &QCheckBox::clicked, this, [this](bool on) { view_.SetUndeformed(on); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // The arrow keys in the box step like the buttons.
    edit_->installEventFilter(this);
}

void TDlgDeformedShape::Activate() {
    factor_ = view_.Switches().factor;
    edit_->setText(FactorText(factor_));
    deformed_->setChecked(view_.Switches().deformed);
    undeformed_->setChecked(view_.Switches().undeformed);
    UpdateEnabling();
}

void TDlgDeformedShape::UpdateEnabling() {
    // The factor, its steps and the undeformed outlines follow the deformed-shape box and are
    // disabled while it is off.
    const bool on = deformed_->isChecked();
    undeformed_->setEnabled(on);
    edit_->setEnabled(on);
    up_->setEnabled(on);
    down_->setEnabled(on);
}

void TDlgDeformedShape::Step(bool up) {
    // Stepping starts from the working copy, not the box text, so a half-typed number is replaced
    // by the stepped value.
    factor_ = StepFactor(factor_, up);
    edit_->setText(FactorText(factor_));
    view_.SetFactor(factor_);
}

void TDlgDeformedShape::FactorEdited(const QString& text) {
    // Half-typed numbers ("1e", "-") are left alone until they read as a number.
    if (const auto value = ParseFactor(text)) {
        factor_ = *value;
        view_.SetFactor(factor_);
    }
}

void TDlgDeformedShape::FactorLeft() {
    // Text that parses was applied already by FactorEdited as it was typed, so there is nothing to
    // restore.
    if (ParseFactor(edit_->text())) return;
    const QString text = edit_->text();
    edit_->setText(FactorText(factor_));
    if (!isVisible()) return; // closing: the factor simply keeps its value
    // open() shows the box window-modal without blocking, so leaving the box starts no nested
    // event loop; the box deletes itself when closed.
    auto* box = new QMessageBox(QMessageBox::Information, windowTitle(),
                                QStringLiteral("'%1' is not a valid number. The deformation "
                                               "factor stays %2.")
                                    .arg(text, FactorText(factor_)),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("FactorMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

bool TDlgDeformedShape::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up);
            // Returning true consumes the key, so the line edit never sees Up or Down.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TDlgDeformedShape::showEvent(QShowEvent* event) {
    // The controls are filled before the base class shows the dialog.
    Activate();
    QDialog::showEvent(event);
}

void TDlgDeformedShape::changeEvent(QEvent* event) {
    // Re-reading on each activation picks up changes made to the view while the dialog was in the
    // background; it also resets the factor box to the working copy.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
    QDialog::changeEvent(event);
}

} // namespace korvel::app
