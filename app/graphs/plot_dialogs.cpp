/*
 * Builds the Plot-menu dialogs in code, each a stack of named Qt widgets laid out by
 * StackedLayout. The legend and active-curves dialogs keep their own copies of the names and flags
 * they are given, and the caller reads those copies back after exec; the caption and picture
 * dialogs read their widgets when asked. In both list dialogs, a row index equals the index of the
 * name it was given.
 */
#include "app/graphs/plot_dialogs.h"

#include "app/graphs/dialog_parts.h"
#include "app/graphs/plot_style.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace korvel::app {
namespace {

// Spacing and margins, in pixels, of every dialog's main layout.
constexpr int kGap = 5;

QVBoxLayout* StackedLayout(QWidget* owner) {
    auto* layout = new QVBoxLayout(owner);
    layout->setSpacing(kGap);
    layout->setContentsMargins(kGap, kGap, kGap, kGap);
    return layout;
}

// Both markers are seven characters wide, so in a fixed-width font the names after them line up.
const QString kYes = QStringLiteral(" yes : ");
const QString kNo = QStringLiteral(" no  : ");
const QString kGapText = QStringLiteral("   ");

} // namespace

TDlgGraphCaption::TDlgGraphCaption(const QString& title, bool onTop, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Graph Caption"));
    auto* layout = StackedLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter Graph Caption"), this));
    edit_ = new QLineEdit(title, this);
    edit_->setObjectName(QStringLiteral("edtCaption"));
    edit_->setMinimumWidth(300);
    layout->addWidget(edit_);
    auto* where = new QGroupBox(QStringLiteral("Caption Location"), this);
    auto* row = new QHBoxLayout(where);
    top_ = new QRadioButton(QStringLiteral("Top"), where);
    top_->setObjectName(QStringLiteral("rbTop"));
    auto* bottom = new QRadioButton(QStringLiteral("Bottom"), where);
    // Radio buttons that share the group box are exclusive, so checking one clears the other.
    bottom->setObjectName(QStringLiteral("rbBottom"));
    (onTop ? top_ : bottom)->setChecked(true);
    row->addWidget(top_);
    row->addWidget(bottom);
    layout->addWidget(where);
    // The dialog has only an OK button; its caller reads Title and OnTop after exec returns.
    QPushButton* ok = NamedButton(QStringLiteral("&OK"), "btnOK", this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

QString TDlgGraphCaption::Title() const {
    return edit_->text();
}

bool TDlgGraphCaption::OnTop() const {
    return top_->isChecked();
}

TDlgLegend::TDlgLegend(const QStringList& names, QWidget* parent) : QDialog(parent), names_(names) {
    setWindowTitle(QStringLiteral("Legend"));
    setMinimumSize(195, 167);
    // The message box is only the default; TakeEdit calls whatever Inform holds when a name is
    // refused.
    Inform = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };
    auto* layout = StackedLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select line to modify:"), this));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstNames"));
    list_->addItems(names_);
    layout->addWidget(list_);
    layout->addWidget(new QLabel(QStringLiteral("Type new legend below:"), this));
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("edtName"));
    layout->addWidget(edit_);
    const auto [ok, cancel] = AddOkCancelRow(layout, this);
    // Enter renames the selected line and keeps the dialog open for the next one.
    for (QPushButton* b : {ok, cancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(list_, &QListWidget::currentRowChanged, this, &TDlgLegend::Select);
    // Enter emits both returnPressed and editingFinished; the second TakeEdit finds the text equal
    // to the stored name and returns, so a rename is applied once.
    connect(edit_, &QLineEdit::returnPressed, this, &TDlgLegend::TakeEdit);
    connect(edit_, &QLineEdit::editingFinished, this, &TDlgLegend::TakeEdit);
    // Text still in the box is taken before the dialog accepts, so a name typed without Enter is
    // kept; an empty one is refused and the old name stays.
    connect(ok, &QPushButton::clicked, this, [this] {
        TakeEdit();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Selecting the first row fills the edit box through Select; with an empty list the box stays
    // empty and TakeEdit does nothing.
    if (!names_.isEmpty()) list_->setCurrentRow(0);
}

void TDlgLegend::Select(int row) {
    if (row < 0 || row >= names_.size()) return;
    // The box's signals are held while its text is set, so loading a name is not taken as an edit.
    QSignalBlocker block(edit_);
    edit_->setText(names_[row]);
    QPalette palette = edit_->palette();
    // The row is passed to LineColour as a line index, so the names must come in line order.
    palette.setColor(QPalette::Text, LineColour(row));
    edit_->setPalette(palette);
}

void TDlgLegend::TakeEdit() {
    const int row = list_->currentRow();
    if (row < 0 || row >= names_.size()) return;
    const QString text = edit_->text();
    // Unchanged text returns at once, which makes repeated calls for one edit harmless.
    if (text == names_[row]) return;
    if (text.isEmpty()) {
        {
            QSignalBlocker block(edit_);
            edit_->setText(names_[row]);
        }
        Inform(QStringLiteral("The line must have a name!"));
        return;
    }
    // Only the dialog's copy and its list item change; the caller applies Names after the dialog
    // is accepted.
    names_[row] = text;
    list_->item(row)->setText(text);
}

TDlgActiveCurves::TDlgActiveCurves(const QStringList& names, const std::vector<bool>& active,
                                   QWidget* parent)
    : QDialog(parent), names_(names), active_(active) {
    setWindowTitle(QStringLiteral("Active Curves"));
    setMinimumSize(190, 234);
    // A flag list shorter than the names is padded with true and a longer one is cut, so every row
    // has exactly one flag.
    active_.resize(static_cast<size_t>(names_.size()), true);
    auto* layout = StackedLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select Curve to Active/Desactive"), this));
    auto* headings = new QHBoxLayout;
    headings->addWidget(new QLabel(QStringLiteral("Active :"), this));
    headings->addWidget(new QLabel(QStringLiteral("Curve"), this), 1);
    layout->addLayout(headings);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstCurves"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A fixed-width font keeps the yes/no column aligned with the names.
    QFont fixed = list_->font();
    fixed.setFamily(QStringLiteral("Liberation Mono"));
    list_->setFont(fixed);
    // Rows are added empty and filled by Show, the one place that builds a row's text.
    for (int row = 0; row < names_.size(); ++row) {
        list_->addItem(QString());
        Show(row);
    }
    layout->addWidget(list_);
    QPushButton* toggle =
        NamedButton(QStringLiteral("Activate/Deactivate Selected"), "btnToggleSelected", this);
    QPushButton* all = NamedButton(QStringLiteral("Activate All"), "btnActivateAll", this);
    QPushButton* none = NamedButton(QStringLiteral("Deactivate All"), "btnDeactivateAll", this);
    layout->addWidget(toggle);
    auto* both = new QHBoxLayout;
    both->addWidget(all);
    both->addWidget(none);
    layout->addLayout(both);
    const auto [ok, cancel] = AddOkCancelRow(layout, this);
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Toggle(list_->row(item)); });
    connect(toggle, &QPushButton::clicked, this, &TDlgActiveCurves::ToggleSelected);
    connect(all, &QPushButton::clicked, this, [this] { SetAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { SetAll(false); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TDlgActiveCurves::Show(int row) {
    // The row must be in range; every caller keeps it within names_.
    list_->item(row)->setText((active_[static_cast<size_t>(row)] ? kYes : kNo) + kGapText +
                              names_[row]);
}

void TDlgActiveCurves::Toggle(int row) {
    if (row < 0 || row >= names_.size()) return;
    active_[static_cast<size_t>(row)] = !active_[static_cast<size_t>(row)];
    Show(row);
}

void TDlgActiveCurves::ToggleSelected() {
    // Each selected row is flipped on its own, so selecting one active and one inactive row swaps
    // both.
    for (int row = 0; row < list_->count(); ++row)
        if (list_->item(row)->isSelected()) Toggle(row);
}

void TDlgActiveCurves::SetAll(bool active) {
    for (int row = 0; row < names_.size(); ++row) {
        active_[static_cast<size_t>(row)] = active;
        Show(row);
    }
}

TDlgSaveAttributes::TDlgSaveAttributes(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Save Attributes"));
    auto* layout = StackedLayout(this);
    auto* form = new QFormLayout;
    // Sizes in inches from 2 to 1000 with two decimals, shown and read in the C locale so the
    // decimal separator is a point.
    const auto inches = [this](double value, const char* name) {
        auto* box = new QDoubleSpinBox(this);
        box->setObjectName(QLatin1String(name));
        box->setLocale(QLocale::c());
        box->setRange(2, 1000);
        box->setDecimals(2);
        box->setValue(value);
        return box;
    };
    height_ = inches(4, "edtHeight");
    width_ = inches(6, "edtWidth");
    ppi_ = new QSpinBox(this);
    ppi_->setObjectName(QStringLiteral("edtPixelsPerInch"));
    ppi_->setRange(10, 10000);
    ppi_->setValue(72);
    form->addRow(QStringLiteral("&Height (in)"), height_);
    form->addRow(QStringLiteral("&Width (in)"), width_);
    form->addRow(QStringLiteral("&Pixels Per Inch"), ppi_);
    colours_ = new QComboBox(this);
    colours_->setObjectName(QStringLiteral("cbColors"));
    colours_->addItems({QStringLiteral("Black and White"), QStringLiteral("16 Colors"),
                        QStringLiteral("256 Colors"), QStringLiteral("High Color (16 bit)"),
                        QStringLiteral("True Color (24 bit)")});
    // "16 Colors" is the starting choice.
    colours_->setCurrentIndex(1);
    form->addRow(QStringLiteral("Colors"), colours_);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QSize TDlgSaveAttributes::Pixels() const {
    // Each side is rounded on its own: at the defaults, 72 ppi × 6 in gives 432 wide and 72 × 4
    // gives 288 high; 150 ppi × 4.25 in gives 637.5, which rounds to 638.
    return {static_cast<int>(std::lround(ppi_->value() * width_->value())),
            static_cast<int>(std::lround(ppi_->value() * height_->value()))};
}

TColourDepth TDlgSaveAttributes::Colours() const {
    // The combo index is cast straight to TColourDepth, so the order of the combo's items must
    // follow that enum's order.
    return static_cast<TColourDepth>(colours_->currentIndex());
}

} // namespace korvel::app
