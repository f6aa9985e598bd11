/*
 * Asks for the range of wall tip lengths for an embedment study, in the unit depths are shown in.
 * SuggestedRange gives the initial values: a round step that is a whole number of increments,
 * running from about two thirds to four thirds of the wall length and starting below the
 * excavation level. Accept first validates the three fields, then passes Range() to the check
 * callback. Any text it returns is shown in red and keeps the dialog open, and an empty answer
 * closes the dialog.
 */
#include "app/main/dialogs/dlg_embedment_study.h"

#include "app/table/widgets/data_edit.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace korvel::app {
namespace {

QString Figure(double value) {
    return QLocale::c().toString(value, 'g', 6);
}

} // namespace

TTipRange SuggestedRange(const TStudyPlan& wall) {
    const double h = wall.ShownIncrementLength();
    // A zero or negative increment, or NaN, gives a default-constructed range.
    if (!(h > 0)) return {};
    const double length = wall.ShownLength(wall.wall.increments);
    // Dividing by LengthScale puts the excavation depth in the same terms as the shown lengths it
    // is compared with below.
    const double excavation = wall.wall.deepestExcavation / wall.LengthScale();
    // A round step (1, 2, 2.5 or 5 times a power of ten) that is a whole number of increments
    // and gives about a dozen lengths; the increment itself when none is.
    const double wanted = std::max(h, length * 2 / 3 / 11);
    double step = 0;
    // Starts one decade below wanted and tries 1, 2, 2.5 and 5 times each decade. The break leaves
    // only the inner loop, and step != 0 then ends the outer one. For example, with h = 0.5 and a
    // length of 15, wanted = max(0.5, 10/11) ≈ 0.909: the decades 0.01 and 0.1 give nothing large
    // enough, and 1.0 is 2 increments, so step = 1.
    for (double decade = std::pow(10.0, std::floor(std::log10(wanted)) - 1);
         step == 0 && decade < 1e6 * wanted; decade *= 10)
        for (const double m : {1.0, 2.0, 2.5, 5.0}) {
            const double candidate = m * decade;
            const double n = candidate / h;
            // The tolerance grows with n, so floating-point error in candidate / h does not reject
            // a step that is a whole number of increments.
            if (candidate >= wanted && std::fabs(n - std::round(n)) < 1e-6 * std::max(1.0, n)) {
                step = candidate;
                break;
            }
        }
    // Falls back to the smallest whole number of increments at or above wanted. For example, h =
    // 0.3 and wanted ≈ 0.909 give 1.2.
    if (step == 0) step = h * std::ceil(wanted / h);
    // Round multiples of the step, below the excavation level.
    double from = std::ceil(length * 2 / 3 / step - 1e-9) * step;
    // Moves the start to the first multiple of step below the excavation level. An excavation of 8
    // leaves 10 as it is, while an excavation of exactly 10 moves it to 11.
    while (from <= excavation + 1e-9)
        from += step;
    // The max keeps to from falling below from when the excavation pushed the start past four
    // thirds of the length. The example gives to = 20, which is 11 lengths at a step of 1.
    const double to = std::max(from, std::floor(length * 4 / 3 / step + 1e-9) * step);
    return {from, to, step};
}

TDlgEmbedmentStudy::TDlgEmbedmentStudy(const TStudyPlan& wall,
                                       std::function<QString(const TTipRange&)> check,
                                       QWidget* parent)
    : QDialog(parent), check_(std::move(check)) {
    setObjectName(QStringLiteral("DlgEmbedmentStudy"));
    setWindowTitle(QStringLiteral("Embedment Study"));
    const QString unit = wall.LengthUnit();
    auto* column = new QVBoxLayout(this);
    auto* about = new QLabel(
        QStringLiteral("The whole analysis is made again for each wall length, every stage and "
                       "set included, in a private folder: the data file and its results are "
                       "not changed. The increment length stays; the last wall-stiffness row "
                       "reaches the new tip.\n\nThe wall now: %1 %2 (%3 increments of %4 %2); "
                       "the excavation level: %5 %2 below the top.")
            .arg(Figure(wall.ShownLength(wall.wall.increments)), unit)
            .arg(wall.wall.increments)
            .arg(Figure(wall.ShownIncrementLength()),
                 Figure(wall.wall.deepestExcavation / wall.LengthScale())),
        this);
    about->setWordWrap(true);
    about->setTextFormat(Qt::PlainText);
    column->addWidget(about);

    auto* grid = new QGridLayout;
    // Each field is added on a new grid row with its label, in the model's unit system.
    const auto field = [&](const QString& name, const QString& caption, double value) {
        auto* label = new QLabel(this);
        auto* edit = new TDataEdit(this);
        edit->setObjectName(name);
        edit->SetCaption(caption);
        edit->SetUnitsString(QStringLiteral("L2"));
        edit->SetEditLabel(label);
        edit->SetUnits(wall.wall.unitSystem);
        edit->SetNumber(value);
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        return edit;
    };
    const TTipRange suggested = SuggestedRange(wall);
    from_ =
        field(QStringLiteral("TipFrom"), QStringLiteral("Shortest wall, &from"), suggested.from);
    to_ = field(QStringLiteral("TipTo"), QStringLiteral("Longest wall, &to"), suggested.to);
    step_ = field(QStringLiteral("TipStep"), QStringLiteral("&Step"), suggested.step);
    column->addLayout(grid);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("RangeProblem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00000"));
    problem_->hide();
    column->addWidget(problem_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Run Study"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("RunStudy"));
    column->addWidget(buttons);
    // Accept is used rather than QDialog::accept, so the fields and the range are checked before
    // the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Accept(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

TTipRange TDlgEmbedmentStudy::Range() const {
    return {from_->GetNumber(), to_->GetNumber(), step_->GetNumber()};
}

QString TDlgEmbedmentStudy::Problem() const {
    // Empty while the label is hidden, which is the state after a range that passed the check.
    return problem_->isHidden() ? QString() : problem_->text();
}

bool TDlgEmbedmentStudy::Accept() {
    // A field that fails validation stops the method before the check runs.
    for (TDataEdit* edit : {from_, to_, step_})
        if (!edit->Validate()) return false;
    // With no check callback, every valid range is accepted.
    const QString problem = check_ ? check_(Range()) : QString();
    problem_->setText(problem);
    problem_->setHidden(problem.isEmpty());
    if (!problem.isEmpty()) return false;
    accept();
    return true;
}

} // namespace korvel::app
