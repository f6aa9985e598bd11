/*
 * Implements a graph window: a canvas that paints the graph through TGraphRenderer and turns mouse
 * drags into zooms and pointer readouts, a floating legend widget over it, and a Plot menu whose
 * settings write straight into the TGraphPlot the window was given. Each change goes through a
 * setter that updates the graph and then calls Repaint, which redraws the canvas and legend and
 * brings the menu in line. Changes to names or active lines rebuild the legend before the menu's
 * line items, because those items read the legend's entries. The TPlotView holds the zoom and the
 * legend's position as fractions of the canvas; printing and saving record that position before
 * they draw.
 */
#include "app/graphs/plot_form.h"

#include "app/graphs/graph_renderer.h"
#include "app/graphs/menu_keys.h"
#include "app/graphs/plot_dialogs.h"
#include "app/graphs/plot_legend.h"
#include "app/graphs/plot_style.h"
#include "app/table/general_format.h"
#include "app/table/user_error.h"

#include <QActionGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRubberBand>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace korvel::app {
namespace {

// Significant digits passed to formatGeneralText for the pointer readout in the title.
constexpr int kReadoutDigits = 5;

// A menu text and the graph value it sets: the Markers count, SizeFont in tenths, or the WidthLine
// factor.
struct Choice {
    const char* text;
    int value;
};
constexpr Choice kMarkerChoices[] = {{"&Never", 0},
                                     {"Every &Increment", 1},
                                     {"Every &2 Increments", 2},
                                     {"Every &3 Incrments", 3},
                                     {"Every &5 Increments", 5},
                                     {"Every &10 Incements", 10}};
constexpr Choice kFontChoices[] = {{"&Default", 10},     {"&1.5 * Default", 15},
                                   {"&2 * Default", 20}, {"2.&5 * Default", 25},
                                   {"&3 * Default", 30}, {"&4 * Default", 40}};
constexpr Choice kWidthChoices[] = {{"&Default", 1},
                                    {"&2 * Default", 2},
                                    {"&4 * Default", 4},
                                    {"&6 * Default", 6},
                                    {"1&0 * Default", 10}};

// A submenu of exclusive choices; choosing one calls `apply` with its value.
template <size_t N>
QMenu* ChoiceMenu(QMenu& parent, const QString& title, const char* name, const Choice (&choices)[N],
                  QObject* owner, std::function<void(int)> apply) {
    // The action group makes the items exclusive; each item keeps its value in data() for
    // CheckValue, and each item's slot holds its own copy of `apply`.
    QMenu* menu = parent.addMenu(title);
    menu->setObjectName(QLatin1String(name));
    auto* group = new QActionGroup(menu);
    for (const Choice& c : choices) {
        QAction* item = menu->addAction(QString::fromLatin1(c.text));
        item->setCheckable(true);
        item->setData(c.value);
        group->addAction(item);
        QObject::connect(item, &QAction::triggered, owner, [apply, v = c.value] { apply(v); });
    }
    return menu;
}

// Checks the item whose value equals `value` and clears the rest; a value the menu lacks, such as
// Markers 4, leaves every item unchecked.
void CheckValue(QMenu& menu, int value) {
    for (QAction* item : menu.actions())
        item->setChecked(item->data().toInt() == value);
}

QAction* Item(QMenu& menu, const QString& text, const char* name) {
    QAction* item = menu.addAction(text);
    item->setObjectName(QLatin1String(name));
    return item;
}

} // namespace

// ---- the drawing area ----

TPlotCanvas::TPlotCanvas(TPlotForm& form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName(QStringLiteral("canvas"));
    // Moves are reported with no button down, which keeps the readout live.
    setMouseTracking(true);
    // Qt does not clear the background before paintEvent, so every paint must cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    band_ = new QRubberBand(QRubberBand::Rectangle, this);
}

TPlotLayout TPlotCanvas::Layout() const {
    // Computed from the current size and logical DPI on every call, so it never lags behind a
    // resize.
    return LayoutPlot(
        form_.Graph(),
        {{0, 0, width(), height()}, logicalDpiX(), logicalDpiY(), TDeviceKind::Screen});
}

void TPlotCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Screen mode: the legend is a widget of its own, so the renderer does not draw it.
    TGraphRenderer(form_.Graph(), form_.View()).Paint(painter, Layout(), {false, false});
}

void TPlotCanvas::resizeEvent(QResizeEvent*) {
    // Keeps the legend inside the resized canvas and records its fractional position.
    form_.PlaceLegend();
}

int TPlotCanvas::PanelAt(QPoint pixel, const TPlotLayout& layout) const {
    // Panels are scanned from the last, and the first whose left edge is at or left of x wins:
    // with left edges 50, 300 and 550, x = 400 gives panel 1, and anything left of 300 gives 0.
    for (int panel = layout.PanelCount - 1; panel > 0; --panel)
        if (pixel.x() >= layout.Panels[static_cast<size_t>(panel)].L) return panel;
    return 0;
}

void TPlotCanvas::mousePressEvent(QMouseEvent* event) {
    const TPlotLayout layout = Layout();
    const QPoint at = event->position().toPoint();
    // Clicks outside the plot box, or on a layout that reports TooSmall, do nothing.
    if (layout.TooSmall() || !layout.Plot.Contains(at)) return;
    const TPanelMap map = form_.View().Map(layout, 0, form_.Graph().XOnTop);
    // A band zoom starts only on a single-panel graph; a right click zooms out around the click
    // through the first panel's mapping, whatever the panel count.
    if (event->button() == Qt::LeftButton && layout.PanelCount == 1) {
        banding_ = true;
        bandStart_ = at;
        band_->setGeometry(QRect(at, QSize()));
        band_->show();
    } else if (event->button() == Qt::RightButton) {
        form_.View().ZoomOut(map, at);
        update();
    }
}

void TPlotCanvas::mouseMoveEvent(QMouseEvent* event) {
    const TPlotLayout layout = Layout();
    if (layout.TooSmall()) return;
    const TBox& plot = layout.Plot;
    const QPoint raw = event->position().toPoint();
    // The pointer is clamped to the plot box, so the band and the readout stay inside it when the
    // mouse leaves.
    const QPoint at(std::clamp(raw.x(), plot.L, plot.R), std::clamp(raw.y(), plot.T, plot.B));
    if (banding_) band_->setGeometry(QRect(bandStart_, at).normalized());
    const int panel = PanelAt(at, layout);
    // The readout uses the mapping of the panel under the pointer, since each panel is mapped on
    // its own.
    const QPointF data = form_.View().Map(layout, panel, form_.Graph().XOnTop).Data(at);
    emit pointerAt(data.x(), data.y());
}

void TPlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left release that ends a band zooms; the band is hidden before the zoom and the
    // repaint.
    if (event->button() != Qt::LeftButton || !banding_) return;
    banding_ = false;
    band_->hide();
    const TPlotLayout layout = Layout();
    form_.View().ZoomIn(form_.View().Map(layout, 0, form_.Graph().XOnTop), bandStart_,
                        event->position().toPoint());
    update();
}

// ---- the window ----

TPlotForm::TPlotForm(TGraphPlot& graph, QWidget* parent)
    : QWidget(parent), graph_(graph), view_(graph) {
    ActivateLines(graph_);
    setObjectName(QStringLiteral("plotForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(graph_.CaptionText());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    layout->setMenuBar(menuBar_);
    canvas_ = new TPlotCanvas(*this, this);
    layout->addWidget(canvas_);
    // The legend is a child of the canvas and floats over the plot; it shows only while ShowLegend
    // is set and there is at least one line.
    legend_ = new TPlotLegend(graph_, canvas_);
    legend_->setVisible(graph_.ShowLegend && graph_.Lines.Count() > 0);
    connect(legend_, &TPlotLegend::drawnChanged, this, &TPlotForm::Repaint);
    connect(legend_, &TPlotLegend::moved, this, &TPlotForm::NoteLegendPosition);
    connect(canvas_, &TPlotCanvas::pointerAt, this, &TPlotForm::ShowPointer);
    // Built last: RebuildLineItems reads legend_'s entries, so the legend must exist first.
    BuildMenu();
}

namespace {
bool IsPlotMenuKey(const QKeyEvent& key) {
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+Z is not taken.
    return key.key() == Qt::Key_Z && key.modifiers() == Qt::ControlModifier;
}
} // namespace

bool TPlotForm::event(QEvent* event) {
    // Claimed before shortcuts are matched, so it is not ambiguous with the main window's Undo.
    if (event->type() == QEvent::ShortcutOverride &&
        IsPlotMenuKey(*static_cast<QKeyEvent*>(event))) {
        // Accepting the override makes Qt deliver the key to keyPressEvent instead of matching a
        // shortcut.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TPlotForm::keyPressEvent(QKeyEvent* event) {
    if (!IsPlotMenuKey(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Opens the Plot menu just below the left end of the menu bar.
    plotMenu_->popup(menuBar_->mapToGlobal(QPoint(0, menuBar_->height())));
}

TPlotForm::~TPlotForm() = default;

void TPlotForm::showEvent(QShowEvent* event) {
    // The base call comes first: PlaceLegend places the legend only once the window is visible.
    QWidget::showEvent(event);
    PlaceLegend();
}

void TPlotForm::BuildMenu() {
    plotMenu_ = menuBar_->addMenu(QStringLiteral("&Plot"));
    plotMenu_->setObjectName(QStringLiteral("menuPlot"));
    showLegend_ = Item(*plotMenu_, QStringLiteral("Show &Legend"), "actShowLegend");
    showLayers_ = Item(*plotMenu_, QStringLiteral("Show &Soil Layer"), "actShowLayers");
    showWall_ = Item(*plotMenu_, QStringLiteral("Show &Wall Geometry"), "actShowWall");
    // The toggles pass their new checked state to the setters through triggered(bool).
    for (QAction* toggle : {showLegend_, showLayers_, showWall_})
        toggle->setCheckable(true);
    connect(showLegend_, &QAction::triggered, this, &TPlotForm::SetShowLegend);
    connect(showLayers_, &QAction::triggered, this, &TPlotForm::SetShowLayers);
    connect(showWall_, &QAction::triggered, this, &TPlotForm::SetShowWall);
    markersMenu_ = ChoiceMenu(*plotMenu_, QStringLiteral("Show &Markers"), "menuMarkers",
                              kMarkerChoices, this, [this](int v) { SetMarkers(v); });
    fontMenu_ = ChoiceMenu(*plotMenu_, QStringLiteral("&Font Size"), "menuFontSize", kFontChoices,
                           this, [this](int v) { SetFontSize(v); });
    // "Show &Legend" has the L: the line width takes the I.
    widthMenu_ = ChoiceMenu(*plotMenu_, QStringLiteral("L&ine Width"), "menuLineWidth",
                            kWidthChoices, this, [this](int v) { SetLineWidth(v); });
    connect(Item(*plotMenu_, QStringLiteral("&Graph Title"), "actGraphTitle"), &QAction::triggered,
            this, &TPlotForm::EditTitle);
    connect(Item(*plotMenu_, QStringLiteral("&Edit Legend"), "actEditLegend"), &QAction::triggered,
            this, &TPlotForm::EditLegend);
    connect(Item(*plotMenu_, QStringLiteral("&Active Curves"), "actActiveCurves"),
            &QAction::triggered, this, &TPlotForm::EditActiveCurves);
    plotMenu_->addSeparator();
    connect(Item(*plotMenu_, QStringLiteral("&Print..."), "actPrint"), &QAction::triggered, this,
            &TPlotForm::Print);
    // "&Active Curves" and "Show &Soil Layer" keep the A and the S.
    connect(Item(*plotMenu_, QStringLiteral("Page Set&up"), "actPageSetup"), &QAction::triggered,
            this, &TPlotForm::PageSetup);
    connect(Item(*plotMenu_, QStringLiteral("Save &To Disk..."), "actSaveToDisk"),
            &QAction::triggered, this, &TPlotForm::SaveToDisk);
    // RebuildLineItems appends the line items after this separator.
    lineSeparator_ = plotMenu_->addSeparator();
    // Checks and visibility are refreshed each time the menu opens, so they follow the graph as it
    // is at that moment.
    connect(plotMenu_, &QMenu::aboutToShow, this, &TPlotForm::UpdateMenu);
    RebuildLineItems();
    UpdateMenu();
}

void TPlotForm::UpdateMenu() {
    // The legend item stays while there is a line to list, so a hidden legend can come back.
    showLegend_->setVisible(graph_.Lines.Count() > 0);
    showLegend_->setChecked(graph_.ShowLegend);
    showLayers_->setVisible(graph_.LayerLines.Count() > 0);
    showLayers_->setChecked(graph_.ShowLayers);
    showWall_->setVisible(graph_.WallLineCount > 0);
    // Wall geometry can be toggled only while soil layers are shown.
    showWall_->setEnabled(graph_.ShowLayers);
    showWall_->setChecked(graph_.ShowWall);
    // Font size and line width are hidden together when ShowFontWidth is off.
    fontMenu_->menuAction()->setVisible(graph_.ShowFontWidth);
    widthMenu_->menuAction()->setVisible(graph_.ShowFontWidth);
    CheckValue(*markersMenu_, graph_.Markers);
    CheckValue(*fontMenu_, graph_.SizeFont);
    CheckValue(*widthMenu_, graph_.WidthLine);
    for (QAction* item : lineItems_) {
        const int line = item->data().toInt();
        // Each item's data is a line index; an index past the current lines shows unchecked.
        item->setChecked(line < graph_.Lines.Count() && graph_.Lines[line].Drawn);
    }
}

void TPlotForm::RebuildLineItems() {
    // Deleting an action also removes it from the menu; this runs before the keys are collected,
    // so old line items add no keys.
    for (QAction* item : lineItems_)
        delete item;
    lineItems_.clear();
    // Each line item gets a key the menu's own items do not use.
    QString taken;
    // Every fixed item and submenu counts, so the current menu takes L, S, W, M, F, I, G, E, A, P,
    // U and T, and item k = 10 gets B; separators have no text and add nothing.
    for (QAction* fixed : plotMenu_->actions())
        if (const QChar key = AccessKeyOf(fixed->text()); !key.isNull()) taken += key;
    const auto& entries = legend_->Entries();
    for (int k = 0; k < static_cast<int>(entries.size()); ++k) {
        // Item k shows the legend's k-th entry but carries that entry's line index, which need not
        // equal k.
        const int line = entries[static_cast<size_t>(k)];
        QAction* item = plotMenu_->addAction(NumberedItemText(k, legend_->EntryName(k), taken));
        item->setCheckable(true);
        item->setData(line);
        connect(item, &QAction::triggered, this, [this, line] { ToggleDrawn(line); });
        lineItems_.push_back(item);
    }
    // Called here so new items are checked before the menu next opens.
    UpdateMenu();
}

void TPlotForm::Repaint() {
    // The legend is brought back inside the canvas first, in case its size changed.
    legend_->KeepInside();
    legend_->update();
    canvas_->update();
    UpdateMenu();
}

void TPlotForm::SetShowLegend(bool on) {
    graph_.ShowLegend = on;
    // Visibility is kept apart from the graph flag: with no lines the legend stays hidden even
    // while ShowLegend is on.
    legend_->setVisible(on && graph_.Lines.Count() > 0);
    Repaint();
}

void TPlotForm::SetShowLayers(bool on) {
    // Turned on only when there are layer lines to show.
    graph_.ShowLayers = on && graph_.LayerLines.Count() > 0;
    Repaint();
}

void TPlotForm::SetShowWall(bool on) {
    // Turned on only when the graph has wall lines.
    graph_.ShowWall = on && graph_.WallLineCount > 0;
    Repaint();
}

void TPlotForm::SetMarkers(int every) {
    // Negative counts become 0, which means no markers.
    graph_.Markers = std::max(every, 0);
    Repaint();
}

void TPlotForm::SetFontSize(int size) {
    graph_.SizeFont = std::max(size, 1);
    // The legend is rebuilt because its text size follows SizeFont.
    legend_->Rebuild();
    Repaint();
}

void TPlotForm::SetLineWidth(int width) {
    graph_.WidthLine = std::max(width, 1);
    Repaint();
}

void TPlotForm::SetTitle(const QString& title, bool onTop) {
    graph_.Title = title;
    graph_.TitleOnTop = onTop;
    Repaint();
}

void TPlotForm::SetNames(const QStringList& names) {
    // Names are copied up to the shorter of the two lists and become each line's own Name, which
    // DisplayName then prefers.
    for (int i = 0; i < graph_.Lines.Count() && i < names.size(); ++i)
        graph_.Lines[i].Name = names[i];
    // The legend is rebuilt before the menu's line items, which take their names from it.
    legend_->Rebuild();
    RebuildLineItems();
    Repaint();
}

void TPlotForm::SetActive(const std::vector<bool>& active) {
    for (int i = 0; i < graph_.Lines.Count() && i < static_cast<int>(active.size()); ++i)
        graph_.Lines[i].Active = active[static_cast<size_t>(i)];
    // Active decides which lines the legend lists, so the menu items are rebuilt from its new
    // entries.
    legend_->Rebuild();
    RebuildLineItems();
    Repaint();
}

void TPlotForm::ToggleDrawn(int line) {
    // Indices from stale menu items are ignored.
    if (line < 0 || line >= graph_.Lines.Count()) return;
    graph_.Lines[line].Drawn = !graph_.Lines[line].Drawn;
    Repaint();
}

void TPlotForm::ResultsChanged() {
    // The new lines, with ranges of their own, as a window opened on them would show them; the
    // legend stays where the user put it.
    ActivateLines(graph_);
    // A fresh view of the new lines replaces the old one, so the zoom resets; only the legend
    // fractions carry over.
    TPlotView view(graph_);
    view.LegendLeft = view_.LegendLeft;
    view.LegendTop = view_.LegendTop;
    view_ = view;
    setWindowTitle(graph_.CaptionText());
    legend_->Rebuild();
    legend_->setVisible(graph_.ShowLegend && graph_.Lines.Count() > 0);
    RebuildLineItems();
    Repaint();
}

void TPlotForm::NoteLegendPosition() {
    // A canvas with no size is skipped, which avoids dividing by zero.
    if (canvas_->width() <= 0 || canvas_->height() <= 0) return;
    // Stored as fractions of the canvas: a legend at x = 300 on a 600-pixel canvas gives
    // LegendLeft 0.5.
    view_.LegendLeft = double(legend_->x()) / canvas_->width();
    view_.LegendTop = double(legend_->y()) / canvas_->height();
}

void TPlotForm::PlaceLegend() {
    // The first placement happens once, when the window is visible and the canvas has a width: the
    // legend's corner goes to the plot's bottom right, or its top right with LegendAtTop; later
    // calls only keep it inside.
    if (!legendPlaced_ && isVisible() && canvas_->width() > 0) {
        const TBox plot = canvas_->Layout().Plot;
        legend_->MoveTo(QPoint(plot.R - legend_->width(),
                               graph_.LegendAtTop ? plot.T : plot.B - legend_->height()));
        legendPlaced_ = true;
    }
    legend_->KeepInside();
    NoteLegendPosition();
}

void TPlotForm::ShowPointer(double x, double y) {
    // The title is rebuilt from the caption on every move, so each readout replaces the last.
    setWindowTitle(graph_.CaptionText() + QStringLiteral(" X: ") +
                   formatGeneralText(x, kReadoutDigits) + QStringLiteral(" Y: ") +
                   formatGeneralText(y, kReadoutDigits));
}

void TPlotForm::EditTitle() {
    // The dialog has only OK, and its values are applied after exec returns.
    TDlgGraphCaption dialog(graph_.Title, graph_.TitleOnTop, this);
    dialog.exec();
    SetTitle(dialog.Title(), dialog.OnTop());
}

void TPlotForm::EditLegend() {
    QStringList names;
    // DisplayName rather than LegendName, so neither the onGetCaption rename nor the not-converged
    // mark is offered for editing; accepting stores every row as the line's own Name, renamed or
    // not.
    for (int i = 0; i < graph_.Lines.Count(); ++i)
        names << graph_.DisplayName(i);
    TDlgLegend dialog(names, this);
    if (dialog.exec() == QDialog::Accepted) SetNames(dialog.Names());
}

void TPlotForm::EditActiveCurves() {
    QStringList names;
    std::vector<bool> active;
    // Names and flags are collected in line order, so row i of the dialog is line i.
    for (int i = 0; i < graph_.Lines.Count(); ++i) {
        names << graph_.DisplayName(i);
        active.push_back(graph_.Lines[i].Active);
    }
    TDlgActiveCurves dialog(names, active, this);
    if (dialog.exec() == QDialog::Accepted) SetActive(dialog.Active());
}

QPrinter& TPlotForm::Printer() {
    // Made once and kept, so choices from page setup and the print dialog carry over to later
    // prints from this window.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Without an installed printer Qt still prints to PDF; the print dialog asks for the
        // file.
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            printer_->setOutputFormat(QPrinter::PdfFormat);
            // The file is named after the caption and placed in the current directory.
            printer_->setOutputFileName(
                QDir::current().filePath(graph_.Caption + QStringLiteral(".pdf")));
        }
        // With full page, coordinates start at the paper's corner, so PrintTo applies the margins
        // itself.
        printer_->setFullPage(true);
        printer_->setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch);
        printer_->setDocName(graph_.Caption);
    }
    return *printer_;
}

void TPlotForm::PrintTo(QPrinter& printer) {
    // Records the legend's current place so that the legend drawn on the page follows the one on
    // screen.
    NoteLegendPosition();
    printer.setDocName(graph_.CaptionText());
    QPainter painter;
    // A job that does not start is reported by its output file when printing to a file, else by
    // the printer's name.
    if (!painter.begin(&printer))
        throw UserError(QStringLiteral("The graph could not be printed: the printer (%1) did not "
                                       "start the job.")
                            .arg(printer.outputFileName().isEmpty() ? printer.printerName()
                                                                    : printer.outputFileName()));
    const int dpi = printer.resolution();
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QPageLayout page = printer.pageLayout();
    const QMargins set = page.marginsPixels(dpi);
    const QMarginsF least = page.minimumMargins();
    // Scales by dpi/72 and rounds half up: at 600 dpi an input of 10 gives 83.3, which becomes 83.
    const auto pixels = [dpi](double points) {
        return static_cast<int>(points * dpi / 72.0 + 0.5);
    };
    // Each side keeps the larger of the set margin and the scaled minimum margin; the box holds
    // left and top, then the right and bottom edges measured from the paper's corner.
    const TBox client{std::max(set.left(), pixels(least.left())),
                      std::max(set.top(), pixels(least.top())),
                      paper.width() - std::max(set.right(), pixels(least.right())),
                      paper.height() - std::max(set.bottom(), pixels(least.bottom()))};
    const TPlotLayout layout = LayoutPlot(graph_, {client, dpi, dpi, TDeviceKind::Printer});
    // Output and printer mode: the legend is drawn onto the page, and the soil patterns take their
    // printer version.
    TGraphRenderer(graph_, view_).Paint(painter, layout, {true, true});
    painter.end();
}

void TPlotForm::Print() {
    // The dialog edits the same kept printer that PrintTo then draws on.
    QPrintDialog dialog(&Printer(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    try {
        PrintTo(Printer());
    } catch (const UserError& e) {
        // A UserError from PrintTo is shown in a message box and goes no further.
        QMessageBox::information(this, graph_.Caption, e.message());
    }
}

void TPlotForm::PageSetup() {
    QPageSetupDialog dialog(&Printer(), this);
    dialog.adjustSize();
    // Centred across the available screen area with its top a third of the way down; with no
    // screen, Qt's own placement stands.
    if (const QScreen* screen = this->screen()) {
        const QRect s = screen->availableGeometry();
        dialog.move(s.left() + (s.width() - dialog.width()) / 2, s.top() + s.height() / 3);
    }
    dialog.exec();
}

void TPlotForm::SaveTo(const QString& path, QSize pixels, TColourDepth colours) {
    // As in printing, the legend position is recorded first, so the picture places the legend
    // where it sits on screen.
    NoteLegendPosition();
    SaveGraphPicture(graph_, view_, path, {pixels, canvas_->logicalDpiX(), colours});
}

void TPlotForm::SaveToDisk() {
    QFileDialog files(this, QStringLiteral("Save To Disk"));
    files.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters = {QStringLiteral("Bitmap (*.bmp)"),
                                 QStringLiteral("PNG image (*.png)"),
                                 QStringLiteral("SVG picture (*.svg)")};
    files.setNameFilters(filters);
    files.setDefaultSuffix(QStringLiteral("bmp"));
    files.selectFile(graph_.Caption + QStringLiteral(".bmp"));
    // The default suffix follows the chosen filter, so a name typed without an extension gets .png
    // or .svg to match; any other filter gives .bmp.
    connect(&files, &QFileDialog::filterSelected, &files, [&files, &filters](const QString& f) {
        files.setDefaultSuffix(f == filters[1]   ? QStringLiteral("png")
                               : f == filters[2] ? QStringLiteral("svg")
                                                 : QStringLiteral("bmp"));
    });
    // Cancelling the file dialog or the attributes dialog saves nothing.
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty()) return;
    const QString path = files.selectedFiles().first();
    TDlgSaveAttributes attributes(this);
    if (attributes.exec() != QDialog::Accepted) return;
    try {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        SaveTo(path, attributes.Pixels(), attributes.Colours());
        QGuiApplication::restoreOverrideCursor();
    } catch (const UserError& e) {
        // The wait cursor is restored both after a save and after a UserError.
        QGuiApplication::restoreOverrideCursor();
        QMessageBox::information(this, graph_.Caption, e.message());
    }
}

} // namespace korvel::app
