#pragma once

#include "app/graphs/graph_picture.h"
#include "app/graphs/plot_layout.h"
#include "app/graphs/plot_view.h"

#include <QWidget>

#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QPrinter;
class QRubberBand;

// A graph window: one graph set drawn by the renderer, with its legend, mouse zoom, the
// coordinates of the pointer in its caption, and the Plot menu (legend, layers, markers, font
// size, line width, title, names, active curves, printing and saving a picture).
namespace korvel::app {

class TPlotLegend;
class TPlotForm;

// The drawing area of a graph window.
class TPlotCanvas : public QWidget {
    Q_OBJECT

  public:
    TPlotCanvas(TPlotForm& form, QWidget* parent);
    // The screen layout for the canvas's current size.
    TPlotLayout Layout() const;

  signals:
    // The pointer is over data coordinates (x, y).
    void pointerAt(double x, double y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // The panel under a pixel (the first when it is left of every panel).
    int PanelAt(QPoint pixel, const TPlotLayout& layout) const;

    TPlotForm& form_;
    QRubberBand* band_ = nullptr;
    bool banding_ = false;
    QPoint bandStart_;
};

class TPlotForm : public QWidget {
    Q_OBJECT

  public:
    // Marks the graph's lines active as a new window does and fixes its ranges.
    explicit TPlotForm(TGraphPlot& graph, QWidget* parent = nullptr);
    ~TPlotForm() override;

    TGraphPlot& Graph() const { return graph_; }
    TPlotView& View() { return view_; }
    TPlotCanvas& Canvas() const { return *canvas_; }
    TPlotLegend& Legend() const { return *legend_; }
    QMenu& PlotMenu() const { return *plotMenu_; }
    QSize sizeHint() const override { return {760, 560}; }

    // Plot menu commands without their dialogs.
    void SetShowLegend(bool on);
    void SetShowLayers(bool on);
    void SetShowWall(bool on);
    void SetMarkers(int every);
    void SetFontSize(int size);
    void SetLineWidth(int width);
    void SetTitle(const QString& title, bool onTop);
    // Names every line (in line order) and brings the legend and line items up to date.
    void SetNames(const QStringList& names);
    void SetActive(const std::vector<bool>& active);
    void ToggleDrawn(int line);

    // Paints the graph for output on a printer page, inside its margins.
    void PrintTo(QPrinter& printer);
    // Writes a picture as the window shows the graph, laid out for the picture's size with the
    // screen's resolution. Throws UserError.
    void SaveTo(const QString& path, QSize pixels, TColourDepth colours);
    // The printer of the window, with its page settings (a PDF printer where there is none).
    QPrinter& Printer();

    // After a new read of the results: the legend and the line items follow the lines; the
    // ranges stay until the window is opened again.
    void ResultsChanged();

    // The legend's position as fractions of the canvas, for output.
    void NoteLegendPosition();
    // Places the legend at the plot's bottom right.
    void PlaceLegend();

  protected:
    void showEvent(QShowEvent* event) override;
    // Ctrl+Z opens the Plot menu here; the main window's Undo keeps it everywhere else.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildMenu();
    void UpdateMenu();
    void RebuildLineItems();
    void Repaint();
    void ShowPointer(double x, double y);
    void EditTitle();
    void EditLegend();
    void EditActiveCurves();
    void Print();
    void PageSetup();
    void SaveToDisk();

    TGraphPlot& graph_;
    TPlotView view_;
    QMenuBar* menuBar_ = nullptr;
    QMenu* plotMenu_ = nullptr;
    QAction* showLegend_ = nullptr;
    QAction* showLayers_ = nullptr;
    QAction* showWall_ = nullptr;
    QMenu* markersMenu_ = nullptr;
    QMenu* fontMenu_ = nullptr;
    QMenu* widthMenu_ = nullptr;
    QAction* lineSeparator_ = nullptr;
    std::vector<QAction*> lineItems_;
    TPlotCanvas* canvas_ = nullptr;
    TPlotLegend* legend_ = nullptr;
    bool legendPlaced_ = false;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace korvel::app
