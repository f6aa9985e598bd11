/*
 * Shows the model's side view in a window and prints it. TDlgSideView keeps an optional TSideView,
 * rebuilt from the model on construction, on each show and on each activation. TSideViewCanvas
 * paints that view, or only the background when there is none. Pointer moves on the canvas map the
 * pixel row to a world depth for the title. A failed build shows its message once and queues the
 * close.
 */
#include "app/views/side_view_window.h"

#include "app/table/user_error.h"
#include "app/views/side_view_painter.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace korvel::app {
namespace {

const QString kCaption = QStringLiteral("Side View");

} // namespace

// The drawing area of the window.
class TSideViewCanvas : public QWidget {
  public:
    explicit TSideViewCanvas(TDlgSideView& owner) : QWidget(&owner), owner_(owner) {
        setObjectName(QStringLiteral("Profile"));
        setMouseTracking(true);
        setMinimumSize(200, 150);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const TSideViewColors colors{palette().color(QPalette::Window),
                                     palette().color(QPalette::WindowText)};
        if (owner_.view_)
            PaintSideView(painter, *owner_.view_, rect(), colors);
        else
            painter.fillRect(rect(), colors.background);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        owner_.PointerAt(event->position().toPoint().y());
    }
    // Away from the profile the window is named again, as the Window menu lists it.
    void leaveEvent(QEvent*) override { owner_.setWindowTitle(kCaption); }

  private:
    TDlgSideView& owner_;
};

TDlgSideView::TDlgSideView(const TProgramData& model, QWidget* parent)
    : QWidget(parent), model_(model), canvas_(new TSideViewCanvas(*this)) {
    setObjectName(QStringLiteral("SideView"));
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* label = new QLabel(QStringLiteral("Wall Profile"), this);
    auto* print = new QPushButton(QStringLiteral("Print"), this);
    print->setObjectName(QStringLiteral("Print"));
    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addStretch();
    top->addWidget(print);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(canvas_, 1);
    connect(print, &QPushButton::clicked, this, &TDlgSideView::Print);
    resize(sizeHint());
    // Building here lets a model that cannot be drawn report at once, before the window is first
    // shown.
    Activate();
}

void TDlgSideView::ShowMessage(const QString& message) {
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Side View"), message,
                                QMessageBox::Ok, parentWidget() ? parentWidget() : this);
    box->setObjectName(QStringLiteral("SideViewMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

bool TDlgSideView::Activate() {
    try {
        view_ = BuildSideView(model_);
    } catch (const UserError& e) {
        // Without a view the canvas shows only its background, and PointerAt and Print do nothing.
        view_.reset();
        // Activations keep arriving while the message box is open; closing_ lets the message and
        // the queued close happen only once.
        if (closing_) return false;
        closing_ = true;
        ShowMessage(e.message());
        // Closing from inside an activation would pull the window out from under its caller.
        QTimer::singleShot(0, this, &QWidget::close);
        return false;
    }
    canvas_->update();
    return true;
}

void TDlgSideView::showEvent(QShowEvent* event) {
    Activate();
    QWidget::showEvent(event);
}

void TDlgSideView::changeEvent(QEvent* event) {
    // Only becoming active while visible rebuilds; losing activation does not.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) Activate();
    QWidget::changeEvent(event);
}

void TDlgSideView::PointerAt(int y) {
    if (!view_) return;
    // Built from the canvas size just as paintEvent's rect() is, so the row maps to the depth
    // drawn at it.
    const TSideViewMapping map(view_->world, canvas_->width(), canvas_->height());
    if (!map.Drawable()) return;
    setWindowTitle(DepthReadout(*view_, map.WorldY(y)));
}

void TDlgSideView::PrintTo(QPrinter& printer) const {
    if (view_) PrintSideView(printer, *view_);
}

void TDlgSideView::Print() {
    if (!view_) return;
    try {
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            // No printer installed: the page goes to a PDF file of the user's choice.
            const QString file = QFileDialog::getSaveFileName(
                this, QStringLiteral("Print to PDF"), QStringLiteral("Soil-Pile Profile.pdf"),
                QStringLiteral("PDF files (*.pdf)"));
            // An empty name means the dialog was cancelled.
            if (!file.isEmpty()) WriteSideViewPdf(*view_, file);
            return;
        }
        // High resolution gives the page a large DPI, so PaintSideView scales pens and symbols up
        // with it.
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageOrientation(QPageLayout::Landscape);
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted) PrintTo(printer);
    } catch (const UserError& e) {
        ShowMessage(e.message());
    }
}

QSize TDlgSideView::sizeHint() const {
    return {720, 560};
}

} // namespace korvel::app
