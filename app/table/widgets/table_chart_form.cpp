/*
 * Builds the table window of a chart table on top of TTableForm. Optional file controls and
 * OK/Cancel buttons go into the left column, and either a segment box or a chart view goes beside
 * the grid. Table changes reach that side widget through TableValuesChanged, which replots it.
 * File and clipboard imports both end in ImportText, which stores any pending grid entry and then
 * fills rows inside one Change step. It reports a refused value, or an import that filled no row,
 * through ShowInformation.
 */
#include "app/table/widgets/table_chart_form.h"

#include "app/table/grid_table_chart.h"
#include "app/table/user_error.h"
#include "app/table/widgets/information.h"
#include "app/table/widgets/table_chart_view.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace korvel::app {
namespace {

// A file of values is a few lines; anything far larger is not one.
constexpr qint64 kMaxValuesFileBytes = 16 * 1024 * 1024;

// Auto-default is turned off, so a focused button never becomes the default that Enter would
// press.
QPushButton* makeButton(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

TTableChartForm::TTableChartForm(TGridTableChart& table, TTableWindowHost host, QWidget* parent)
    : TTableForm(table, std::move(host), parent) {
    setObjectName(QStringLiteral("TableChartForm"));
    // File controls are added before OK/Cancel, so AddLeftWidget receives them in that order.
    if (table.GetDataFromFile()) BuildFileControls();
    if (table.OKCancelButtons()) BuildOkCancel();
    // Side sizes are in inches of logical DPI. At 96 dpi the segment box asks for 384×288 and the
    // chart for 432×336.
    const int dpi = logicalDpiX();
    // A segment plot wins when both flags are set. With ChartVisible off, neither widget exists
    // and both pointers stay null.
    if (table.ChartVisible() && table.SegmentPlot()) {
        segments_ = new TSegmentBox(this);
        SetSideWidget(segments_, QSize(dpi * 4, dpi * 3));
    } else if (table.ChartVisible()) {
        chart_ = new TTableChartView(this);
        SetSideWidget(chart_, QSize(dpi * 9 / 2, dpi * 7 / 2));
    }
    // During the base constructor, the virtual TableValuesChanged and MaxRowsInView still resolve
    // to TTableForm's versions. This call is therefore the first to plot and to size for the side
    // widget.
    Refresh();
}

TGridTableChart& TTableChartForm::ChartTable() const {
    return static_cast<TGridTableChart&>(*Table());
}

int TTableChartForm::MaxRowsInView() const {
    // With a chart or segment box beside it, the grid is sized for 5 rows instead of 10.
    return chart_ || segments_ ? 5 : 10;
}

void TTableChartForm::TableValuesChanged() {
    // A form without a table has nothing to plot.
    if (!Table()) return;
    if (chart_) chart_->Plot(ChartTable());
    if (segments_) segments_->Plot(ChartTable());
}

void TTableChartForm::BuildFileControls() {
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("FileControls"));
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("File &Name:"), box);
    fileName_ = new QLineEdit(box);
    fileName_->setObjectName(QStringLiteral("FileName"));
    // Three inches at logical DPI, which is 288 pixels at 96 dpi.
    fileName_->setMinimumWidth(logicalDpiX() * 3);
    label->setBuddy(fileName_);
    auto* browse = makeButton(QStringLiteral("&Browse"), QStringLiteral("Browse"), box);
    viewEdit_ = makeButton(QStringLiteral("&View/Edit File"), QStringLiteral("ViewEditFile"), box);
    readFile_ = makeButton(QStringLiteral("&Read values from File"),
                           QStringLiteral("ReadValuesFromFile"), box);
    auto* paste = makeButton(QStringLiteral("Paste values from  &Clipboard (text)"),
                             QStringLiteral("PasteValuesFromClipboard"), box);
    layout->addWidget(label, 0, 0);
    layout->addWidget(fileName_, 0, 1, 1, 2);
    layout->addWidget(browse, 0, 3);
    auto* commands = new QHBoxLayout();
    commands->addWidget(viewEdit_);
    commands->addWidget(readFile_);
    commands->addWidget(paste);
    commands->addStretch();
    layout->addLayout(commands, 1, 0, 1, 4);
    // Every edit of the name re-checks the path, so View/Edit and Read stay enabled only while it
    // names an existing regular file.
    connect(fileName_, &QLineEdit::textChanged, this, &TTableChartForm::UpdateFileButtons);
    // Enter in the field looks again: the file may have been written meanwhile.
    connect(fileName_, &QLineEdit::returnPressed, this, &TTableChartForm::UpdateFileButtons);
    connect(browse, &QPushButton::clicked, this, &TTableChartForm::Browse);
    connect(viewEdit_, &QPushButton::clicked, this, &TTableChartForm::ViewEditFile);
    connect(readFile_, &QPushButton::clicked, this, &TTableChartForm::ReadValuesFromFile);
    connect(paste, &QPushButton::clicked, this, &TTableChartForm::PasteValuesFromClipboard);
    // Sets the starting state of the two file buttons before anything is typed.
    UpdateFileButtons();
    AddLeftWidget(box);
}

void TTableChartForm::BuildOkCancel() {
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("OkCancel"));
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* ok = makeButton(QStringLiteral("OK"), QStringLiteral("OK"), box);
    auto* cancel = makeButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"), box);
    layout->addWidget(ok);
    layout->addWidget(cancel);
    layout->addStretch();
    connect(ok, &QPushButton::clicked, this, [this] {
        // A refused entry keeps the window open; CommitEdits has already shown its message.
        if (CommitEdits()) Container()->close();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        // Closing runs closeEvent, which commits whatever is still pending, so the discard has to
        // come first.
        DiscardEdits();
        Container()->close();
    });
    AddLeftWidget(box);
}

void TTableChartForm::UpdateFileButtons() {
    // isFile is false for directories as well as missing paths, so both buttons are disabled in
    // either case.
    const bool exists = QFileInfo(fileName_->text()).isFile();
    viewEdit_->setEnabled(exists);
    readFile_->setEnabled(exists);
}

void TTableChartForm::Browse() {
    // The dialog opens in the folder of the current name. The chosen path comes back with forward
    // slashes and is shown with the platform's separators.
    const QString chosen = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open"), QFileInfo(fileName_->text()).path(),
        QStringLiteral("Text Files (*.txt);;Data Files (*.dat);;All Files (*)"));
    if (!chosen.isEmpty()) fileName_->setText(QDir::toNativeSeparators(chosen));
}

void TTableChartForm::ViewEditFile() {
    const QString path = fileName_->text();
    // A host-supplied opener takes precedence; otherwise the desktop's default application for the
    // file is asked to open it.
    const bool started = Host().openTextFile ? Host().openTextFile(path)
                                             : QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (!started)
        ShowInformation(this, QStringLiteral("An error occurred in running the Word Processor"));
}

void TTableChartForm::ReadValuesFromFile() {
    const QString path = fileName_ ? fileName_->text() : QString();
    QFile file(path);
    // Size is checked before opening. QFile::size gives 0 for a missing file, so such a path
    // passes here and is reported by the open failure below.
    if (file.size() > kMaxValuesFileBytes) {
        ShowInformation(this, QStringLiteral("Cannot read file %1:\nThe file is too large to be a "
                                             "list of values.")
                                  .arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        ShowInformation(this, QStringLiteral("Cannot read file %1:\n%2")
                                  .arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    // At most kMaxValuesFileBytes are read. Bytes are taken as Latin-1, so each byte becomes one
    // character and no input fails to decode.
    ImportText(QString::fromLatin1(file.read(kMaxValuesFileBytes)), QStringLiteral("the file"));
}

void TTableChartForm::PasteValuesFromClipboard() {
    QString text = QGuiApplication::clipboard()->text();
    // An empty string also covers a clipboard that holds no text at all.
    if (text.isEmpty()) {
        ShowInformation(this, QStringLiteral("There is no text on the Clipboard"));
        return;
    }
    // Lines may end with a carriage return alone.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Lone carriage returns are converted only after CRLF pairs have been joined. In the other
    // order, "a\r\nb" would gain an empty line between a and b.
    text.replace(u'\r', u'\n');
    ImportText(text, QStringLiteral("the Clipboard text"));
}

void TTableChartForm::ImportText(const QString& text, const QString& source) {
    // Any pending grid entry is stored first. If it is refused, the import is abandoned, and
    // CommitEdits has already shown the refusal.
    if (!Table() || !CommitEdits()) return;
    TGridTableChart& table = ChartTable();
    int filled = 0;
    try {
        // A value refused part-way keeps the rows filled before it, as one step.
        Change(QStringLiteral("Import"), [&] { filled = table.ImportRows(text); });
    } catch (const UserError& e) {
        // The table is marked changed even on failure, because the rows filled before the refused
        // value remain.
        table.SetChanged();
        ShowInformation(this, e.message());
        return;
    }
    // Zero filled rows means no line matched the column count. With 3 columns and a text of
    // two-number lines, this shows "No line of the file holds 3 numbers."
    if (filled == 0)
        ShowInformation(
            this,
            QStringLiteral("No line of %1 holds %2 numbers.").arg(source).arg(table.ColumnCount()));
}

} // namespace korvel::app
