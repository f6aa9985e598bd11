/*
 * Sets the number of construction stages for a staged analysis. The checkbox turns staging on (at
 * least 2 stages) or off (1 stage). The count field can be stepped with the arrow buttons or the
 * Up and Down keys, up to kMaxStages. The count reaches the program only through the apply_
 * callback when OK or Enter is pressed. Cancel and Escape reload the count from Model().StageCount
 * and close the window.
 */
#include "app/main/dialogs/dlg_staged.h"

#include "app/model/program_data.h"
#include "app/table/user_error.h"
#include "app/table/widgets/data_edit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace korvel::app {
namespace {

const char* const kExplanation[] = {
    "KORVEL provides users with a convenient tool to study",
    "and to compare the predicted  deflection, bending moment, ",
    "and shear at different stages of construction based on a",
    "simplified approach.",
    "",
    "The program will not trace the stress history of soil and",
    "structure at each stage.  Instead, the program will use the",
    "earth pressure, restrained boundary conditions, and soil",
    "resistance curves (p-y curves) at each stage as the initial",
    "condition to evaluate the behavior of the system without",
    "considering any effect due to the stress history.",
    "",
    "However, the p-y resistance curves will be generated based",
    "on the excavation depth, wall height, and water table at",
    "each new stage to reflect the change in soil resistance.",
    "",
    "This approach is not a rigorous procedure but it provides the",
    "user with general ideas about the possible pattern of",
    "deformation and stress in the system. It completely relies ",
    "on the user's judgement to interpret the predicted results.",
    " ",
    " ",
};

// Upper limit for the count field and for StepUp.
constexpr int kMaxStages = 5;

QToolButton* arrowButton(Qt::ArrowType arrow, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    // The arrow buttons take no focus, so a click leaves the keyboard focus in the count field.
    // Auto-repeat makes a held button keep stepping.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    return button;
}

} // namespace

TDlgStaged::TDlgStaged(TProgramData& model, SetNumberOfStages apply, QWidget* parent)
    : TDialogWindow(model, parent), apply_(std::move(apply)) {
    setObjectName(QStringLiteral("DlgStaged"));
    setWindowTitle(QStringLiteral("Staged Construction Options"));
    auto* layout = new QVBoxLayout(this);

    auto* explanation = new QPlainTextEdit(this);
    explanation->setObjectName(QStringLiteral("Explanation"));
    explanation->setReadOnly(true);
    explanation->setFocusPolicy(Qt::ClickFocus);
    QStringList lines;
    for (const char* line : kExplanation)
        lines << QLatin1String(line);
    explanation->setPlainText(lines.join(u'\n'));
    const QFontMetrics metrics = explanation->fontMetrics();
    // The whole explanation in view.
    explanation->setMinimumSize(metrics.horizontalAdvance(QLatin1String(kExplanation[17])) + 40,
                                metrics.lineSpacing() * (std::size(kExplanation) + 1));
    layout->addWidget(explanation);

    auto* group = new QGroupBox(this);
    auto* inner = new QGridLayout(group);
    check_ = AddCheckBox(QStringLiteral("ConductStaged"),
                         QStringLiteral("Conduct &Staged-Construction Analysis"));
    inner->addWidget(check_, 0, 0, 1, 3);
    setFocusProxy(check_);
    stages_ =
        AddField(*inner, QStringLiteral("StageCount"),
                 QStringLiteral("Enter the total number of stages (Max. = 5, Min =2)"), QString());
    stages_->SetIntegerOnly(true);
    stages_->SetMaxVal(kMaxStages);
    stages_->SetMinVal(1);
    // Lets eventFilter see the field's key presses before the field handles them.
    stages_->installEventFilter(this);
    auto* arrows = new QVBoxLayout();
    arrows->setSpacing(0);
    up_ = arrowButton(Qt::UpArrow, QStringLiteral("StageUp"), group);
    down_ = arrowButton(Qt::DownArrow, QStringLiteral("StageDown"), group);
    arrows->addWidget(up_);
    arrows->addWidget(down_);
    inner->addLayout(arrows, 1, 2);
    layout->addWidget(group);

    auto* buttons = new QHBoxLayout();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    ok->setObjectName(QStringLiteral("OK"));
    cancel->setObjectName(QStringLiteral("Cancel"));
    ok->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(check_, &QCheckBox::toggled, this, &TDlgStaged::SetChecked);
    connect(up_, &QToolButton::clicked, this, &TDlgStaged::StepUp);
    connect(down_, &QToolButton::clicked, this, &TDlgStaged::StepDown);
    connect(ok, &QPushButton::clicked, this, &TDlgStaged::Accept);
    connect(cancel, &QPushButton::clicked, this, &TDlgStaged::Cancel);
}

void TDlgStaged::LoadValues() {
    const int count = Model().StageCount;
    // With signals blocked, SetChecked does not run and change the shown count while loading. The
    // enabled states are set directly below.
    check_->blockSignals(true);
    check_->setChecked(count > 1);
    check_->blockSignals(false);
    ShowValue(*stages_, count);
    for (QWidget* w :
         {static_cast<QWidget*>(stages_), static_cast<QWidget*>(up_), static_cast<QWidget*>(down_)})
        w->setEnabled(count > 1);
}

int TDlgStaged::ShownCount() const {
    try {
        // Rounds to the nearest whole stage, so 2.6 gives 3.
        return static_cast<int>(std::lround(stages_->GetNumber()));
    } catch (const UserError&) {
        // GetNumber throws UserError when the text cannot be read as a number. The count is then
        // taken as 1, so that, for example, SetChecked(true) shows 2.
        return 1;
    }
}

void TDlgStaged::SetChecked(bool on) {
    // Turning staging on raises a count of 1 to 2, the smallest staged count. Turning it off shows
    // 1.
    if (on && ShownCount() == 1) stages_->SetNumber(2);
    if (!on) stages_->SetNumber(1);
    for (QWidget* w :
         {static_cast<QWidget*>(stages_), static_cast<QWidget*>(up_), static_cast<QWidget*>(down_)})
        w->setEnabled(on);
}

void TDlgStaged::StepUp() {
    // Does nothing while staging is off, whether reached from a button or from a key.
    if (!stages_->isEnabled()) return;
    if (const int n = ShownCount(); n < kMaxStages) stages_->SetNumber(n + 1);
}

void TDlgStaged::StepDown() {
    if (!stages_->isEnabled()) return;
    // Stepping down stops at 2, so the arrows keep a staged analysis at two or more stages.
    if (const int n = ShownCount(); n > 2) stages_->SetNumber(n - 1);
}

void TDlgStaged::Accept() {
    // A disabled field is not validated, because staging is off and its text is ignored.
    if (stages_->isEnabled() && !stages_->Validate()) return;
    // With the box unticked, the count is 1 whatever the field shows.
    const int stages = check_->isChecked() ? ShownCount() : 1;
    if (apply_) apply_(stages);
    // The count is applied: nothing is left to store when the window goes.
    ShowValue(*stages_, stages);
    CloseWindow();
}

void TDlgStaged::Cancel() {
    // Reloading puts the model's stored count back into the widgets, dropping unapplied edits.
    LoadValues();
    CloseWindow();
}

void TDlgStaged::keyPressEvent(QKeyEvent* event) {
    // Escape and Enter are handled here rather than by the base window, so they cancel or apply
    // like the two buttons.
    if (event->key() == Qt::Key_Escape) {
        Cancel();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Accept();
        return;
    }
    TDialogWindow::keyPressEvent(event);
}

bool TDlgStaged::eventFilter(QObject* watched, QEvent* event) {
    // The arrow keys in the field work its up/down control.
    if (watched == stages_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            key == Qt::Key_Up ? StepUp() : StepDown();
            // Returning true consumes the key, so the field does not also act on Up or Down.
            return true;
        }
    }
    return TDialogWindow::eventFilter(watched, event);
}

} // namespace korvel::app
