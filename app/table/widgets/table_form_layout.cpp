// Sizing of the table window: the grid shows whole rows and whole columns; the buttons, the
// comments and the picture follow below it; a chart, when there is one, takes the right side.
#include "app/table/grid_table.h"
#include "app/table/widgets/table_form.h"
#include "app/table/widgets/table_grid.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace korvel::app {

struct TTableForm::Geometry {
    int margin = 0;
    int rows = 1;    // data rows in view
    int columns = 1; // grid columns in view
    bool vscroll = false;
    bool hscroll = false;
    QSize grid;
    int leftWidth = 0;   // widest control under the grid
    int belowHeight = 0; // controls under the grid with their gaps
    QSize side;
};

namespace {

int marginOf(const QWidget& widget) {
    return std::max(4, widget.logicalDpiY() / 20);
}

// The controls under the grid, in order, with their sizes.
std::vector<std::pair<QWidget*, QSize>> belowGrid(const std::vector<QWidget*>& candidates) {
    std::vector<std::pair<QWidget*, QSize>> shown;
    for (QWidget* widget : candidates) {
        if (widget && !widget->isHidden()) shown.emplace_back(widget, widget->sizeHint());
    }
    return shown;
}

} // namespace

TTableForm::Geometry TTableForm::Measure(QSize size) const {
    Geometry g;
    g.margin = marginOf(*this);
    const int frame = 2 * grid_->frameWidth();
    const int header = grid_->horizontalHeader()->sizeHint().height();
    const int labels = grid_->verticalHeader()->width();
    const int vscrollWidth = grid_->verticalScrollBar()->sizeHint().width();
    const int hscrollHeight = grid_->horizontalScrollBar()->sizeHint().height();
    const int rowCount = grid_->rowCount();
    const int columnCount = std::max(1, grid_->columnCount());
    auto gridWidth = [&](int columns, bool vscroll) {
        int width = frame + labels + (vscroll ? vscrollWidth : 0);
        for (int c = 0; c < columns && c < grid_->columnCount(); ++c)
            width += grid_->columnWidth(c);
        return width;
    };
    auto gridHeight = [&](int rows, bool hscroll) {
        return frame + header + rows * rowHeight_ + (hscroll ? hscrollHeight : 0);
    };

    // The row buttons side by side count as one control.
    const bool buttons = !addRow_->isHidden();
    int buttonsWidth = 0;
    int buttonsHeight = 0;
    for (QPushButton* button : {addRow_, insertRow_, deleteRow_}) {
        buttonsWidth += button->sizeHint().width();
        buttonsHeight = std::max(buttonsHeight, button->sizeHint().height());
    }
    buttonsWidth += 2 * g.margin;
    if (buttons) {
        g.leftWidth = buttonsWidth;
        g.belowHeight = g.margin + buttonsHeight;
    }
    std::vector<QWidget*> candidates = leftWidgets_;
    candidates.push_back(comments_);
    candidates.push_back(picture_);
    for (const auto& [widget, hint] : belowGrid(candidates)) {
        g.leftWidth = std::max(g.leftWidth, hint.width());
        g.belowHeight += g.margin + hint.height();
    }
    if (side_ && !side_->isHidden()) g.side = sidePreferred_;

    if (!size.isValid()) {
        // The preferred size: every column, up to the window's number of rows.
        g.rows = std::max(1, std::min(rowCount, MaxRowsInView()));
        g.vscroll = rowCount > g.rows;
        g.columns = columnCount;
    } else {
        const int sideWidth = g.side.isValid() ? g.side.width() + g.margin : 0;
        const int availableWidth = size.width() - 2 * g.margin - sideWidth;
        const int availableHeight = size.height() - 2 * g.margin - g.belowHeight;
        for (int pass = 0; pass < 2; ++pass) {
            g.rows = std::clamp((availableHeight - gridHeight(0, g.hscroll)) / rowHeight_, 1,
                                std::max(1, rowCount));
            g.vscroll = g.rows < rowCount;
            g.columns = 1;
            while (g.columns < columnCount && gridWidth(g.columns + 1, g.vscroll) <= availableWidth)
                ++g.columns;
            g.hscroll = g.columns < columnCount;
        }
    }
    g.grid = QSize(gridWidth(g.columns, g.vscroll), gridHeight(g.rows, g.hscroll));
    return g;
}

QSize TTableForm::ContentSize(const Geometry& g) const {
    const int leftWidth = std::max(g.grid.width(), g.leftWidth);
    int width = g.margin + leftWidth + g.margin;
    int height = g.margin + g.grid.height() + g.belowHeight + g.margin;
    if (g.side.isValid()) {
        width += g.side.width() + g.margin;
        height = std::max(height, g.side.height() + 2 * g.margin);
    }
    return {width, height};
}

QSize TTableForm::sizeHint() const {
    QSize size = ContentSize(Measure(QSize()));
    // Wide enough for its caption beside the title bar's buttons.
    QFont bold = font();
    bold.setBold(true);
    size.setWidth(std::max(size.width(), QFontMetrics(bold).horizontalAdvance(windowTitle()) +
                                             3 * logicalDpiX() / 2));
    return size;
}

QSize TTableForm::minimumSizeHint() const {
    Geometry g = Measure(QSize(1, 1));
    return ContentSize(g);
}

void TTableForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

void TTableForm::Relayout() {
    const Geometry g = Measure(size());
    rowsInView_ = g.rows;
    const int m = g.margin;
    grid_->setGeometry(m, m, g.grid.width(), g.grid.height());
    grid_->setVerticalScrollBarPolicy(g.vscroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    grid_->setHorizontalScrollBarPolicy(g.hscroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    int y = m + g.grid.height();
    if (!addRow_->isHidden()) {
        y += m;
        int x = m;
        int height = 0;
        for (QPushButton* button : {addRow_, insertRow_, deleteRow_}) {
            const QSize hint = button->sizeHint();
            button->setGeometry(x, y, hint.width(), hint.height());
            x += hint.width() + m;
            height = std::max(height, hint.height());
        }
        y += height;
    }
    std::vector<QWidget*> candidates = leftWidgets_;
    candidates.push_back(comments_);
    candidates.push_back(picture_);
    for (const auto& [widget, hint] : belowGrid(candidates)) {
        y += m;
        widget->setGeometry(m, y, hint.width(), hint.height());
        y += hint.height();
    }
    if (g.side.isValid()) {
        // The chart takes what the window offers beside the grid column.
        const int x = m + std::max(g.grid.width(), g.leftWidth) + m;
        side_->setGeometry(x, m, std::max(g.side.width(), width() - x - m), height() - 2 * m);
    }
}

void TTableForm::FitContainer() {
    QWidget* container = Container();
    if (container == this) {
        resize(sizeHint());
    } else {
        container->adjustSize();
    }
}

void TTableForm::GrowByRows(int rows) {
    const int target = std::min(table_ ? table_->RowCount() : 0, MaxRowsInView());
    const int grow = std::min(rows, target - rowsInView_);
    if (grow <= 0) return;
    QWidget* container = Container();
    container->resize(container->width(), container->height() + grow * rowHeight_);
}

// After the user has dragged the border of the child window, its size snaps to whole rows
// (and to whole columns when not every column fits).
void TTableForm::SnapContainer() {
    const Geometry g = Measure(size());
    QSize target = ContentSize(g);
    if (!g.hscroll) target.setWidth(width());
    const QSize change = target - size();
    QWidget* container = Container();
    if (change.isNull() || container->isMaximized() || container->isMinimized()) return;
    container->resize(container->size() + change);
}

bool TTableForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Container() && watched != this && event->type() == QEvent::MouseButtonRelease)
        SnapContainer();
    return QWidget::eventFilter(watched, event);
}

} // namespace korvel::app
