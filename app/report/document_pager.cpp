/*
 * Lays out a TDocument's blocks on the pages of a paged device, with a title block at the top of
 * each page. TPager runs the same layout twice: with a null painter it only moves its cursor and
 * counts pages, and with a painter it also draws. This is how each title block can show the page
 * total. Both passes must measure alike, or the painted pages would disagree with that count. A
 * vertical cursor y_ runs from top_, below the title block, down to the device height, and blocks
 * call Need or Break to move to a new page.
 */
#include "app/report/document_pager.h"

#include "app/report/report_fonts.h"
#include "app/report/table_metrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace korvel::app {
namespace {

const QColor kRule(0x60, 0x60, 0x60);
const QColor kGrid(0xC8, 0xC8, 0xC8);
const QColor kHeaderFill(0xE6, 0xE6, 0xE6);
const QColor kStripe(0xF4, 0xF4, 0xF4);

class TPager {
  public:
    TPager(QPagedPaintDevice& device, QPainter* painter, const TDocument& document, int pages)
        : device_(device), p_(painter), doc_(document), pageCount_(pages) {
        // All lengths are device pixels, and Mm converts millimetres with the vertical DPI, which
        // is also used for horizontal spacing.
        dpi_ = device.logicalDpiY();
        width_ = device.width();
        bottom_ = device.height();
    }

    // Returns the number of pages started, including the first, so an empty document still counts
    // one page.
    int Run() {
        StartPage(true);
        for (qsizetype i = 0; i < doc_.blocks.size(); ++i) {
            const TDocBlock& block = doc_.blocks[i];
            const TDocBlock* next = i + 1 < doc_.blocks.size() ? &doc_.blocks[i + 1] : nullptr;
            switch (block.kind) {
            case TDocBlock::Kind::Chapter:
                Chapter(block.text);
                break;
            case TDocBlock::Kind::Heading:
                Heading(block.text, ReportFont(12, true), Mm(5), next);
                heading_ = block.text;
                break;
            case TDocBlock::Kind::Subheading:
                Heading(block.text, ReportFont(10, true), Mm(3.5), next);
                heading_ = block.text;
                break;
            case TDocBlock::Kind::Text:
                Text(block.text);
                break;
            case TDocBlock::Kind::Table:
                Table(block);
                break;
            case TDocBlock::Kind::Preformatted:
                Preformatted(block.lines);
                break;
            case TDocBlock::Kind::Pictures:
                Pictures(block);
                break;
            }
        }
        return page_;
    }

    // Becomes false when the device refuses a new page; layout goes on regardless.
    bool ok = true;

  private:
    double Mm(double mm) const { return mm * dpi_ / 25.4; }
    QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, &device_); }
    // Half a pixel of tolerance, so a cursor just below top_ after rounding still counts as the
    // top of the page.
    bool AtTop() const { return y_ <= top_ + 0.5; }

    // The first page is the one the device already holds, and the counting pass never asks the
    // device for a page.
    void StartPage(bool first) {
        if (!first && p_ && !device_.newPage()) ok = false;
        ++page_;
        TitleBlock();
    }

    // Starts a new page unless the cursor is at the top of one.
    void Break() {
        if (!AtTop()) StartPage(false);
    }
    void Need(double height) {
        if (y_ + height > bottom_) Break();
    }

    // Sets top_ and y_ even when not painting, so both passes start each page at the same height.
    void TitleBlock() {
        const QFont bold = ReportFont(9, true), small = ReportFont(8);
        const QFontMetricsF fb = Metrics(bold), fs = Metrics(small);
        const double line1 = fb.height(), line2 = fs.height();
        const double rule = line1 + line2 + Mm(1.5);
        top_ = rule + Mm(5);
        y_ = top_;
        if (!p_) return;
        p_->save();
        p_->setPen(Qt::black);
        const QString page = QStringLiteral("Page %1 of %2").arg(page_).arg(pageCount_);
        p_->setFont(small);
        const double pageWidth = fs.horizontalAdvance(page);
        p_->drawText(QRectF(0, 0, width_, line1), Qt::AlignRight | Qt::AlignVCenter, page);
        p_->setFont(bold);
        p_->drawText(QRectF(0, 0, width_ - pageWidth - Mm(6), line1),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     fb.elidedText(doc_.title, Qt::ElideRight, width_ - pageWidth - Mm(6)));
        p_->setFont(small);
        const QRectF second(0, line1, width_, line2);
        const QString program = QStringLiteral("KORVEL ") + doc_.version;
        // The file name gets half the width the centred date leaves, less a gap, and is elided in
        // the middle so both ends stay visible.
        const double side = (width_ - fs.horizontalAdvance(doc_.date)) / 2 - Mm(4);
        p_->drawText(second, Qt::AlignLeft | Qt::AlignVCenter,
                     fs.elidedText(doc_.fileName, Qt::ElideMiddle, side));
        p_->drawText(second, Qt::AlignHCenter | Qt::AlignVCenter, doc_.date);
        p_->drawText(second, Qt::AlignRight | Qt::AlignVCenter, program);
        p_->setPen(QPen(kRule, Mm(0.3)));
        p_->drawLine(QPointF(0, rule), QPointF(width_, rule));
        p_->restore();
    }

    void Chapter(const QString& text) {
        Break();
        const QFont font = ReportFont(15, true);
        const double h = Metrics(font).height();
        if (p_) {
            p_->save();
            p_->setFont(font);
            p_->setPen(Qt::black);
            p_->drawText(QRectF(0, y_, width_, h), Qt::AlignLeft | Qt::AlignVCenter, text);
            p_->setPen(QPen(kRule, Mm(0.2)));
            p_->drawLine(QPointF(0, y_ + h + Mm(1)), QPointF(width_, y_ + h + Mm(1)));
            p_->restore();
        }
        y_ += h + Mm(4);
    }

    // Black text wrapped across the page width at the current line, when painting.
    void DrawWrapped(const QFont& font, const QString& text, double height) {
        if (!p_) return;
        p_->save();
        p_->setFont(font);
        p_->setPen(Qt::black);
        p_->drawText(QRectF(0, y_, width_, height), Qt::TextWordWrap, text);
        p_->restore();
    }

    double WrappedHeight(const QFont& font, const QString& text, double width,
                         int flags = Qt::TextWordWrap) const {
        return Metrics(font).boundingRect(QRectF(0, 0, width, 1e9), flags, text).height();
    }

    // A heading stays on the page of what follows it.
    void Heading(const QString& text, const QFont& font, double before, const TDocBlock* next) {
        const double h = WrappedHeight(font, text, width_);
        const double space = AtTop() ? 0 : before;
        // Breaks when the heading together with the first piece of the next block would not fit,
        // so a heading never ends a page alone. At the top of a page the space above it is
        // dropped.
        if (y_ + space + h + Mm(1.5) + FirstPiece(next) > bottom_) Break();
        if (!AtTop()) y_ += before;
        DrawWrapped(font, text, h);
        y_ += h + Mm(1.5);
    }

    void Text(const QString& text) {
        const QFont font = ReportFont(kTextPoints);
        const double h = WrappedHeight(font, text, width_);
        Need(h);
        DrawWrapped(font, text, h);
        y_ += h + Mm(2);
    }

    // The height of the least of a block that may start a page: a heading with it keeps to it.
    double FirstPiece(const TDocBlock* block) const {
        if (!block) return 0;
        switch (block->kind) {
        case TDocBlock::Kind::Chapter:
        case TDocBlock::Kind::Heading:
        case TDocBlock::Kind::Subheading:
            return 0;
        case TDocBlock::Kind::Text:
            return WrappedHeight(ReportFont(kTextPoints), block->text, width_);
        case TDocBlock::Kind::Table: {
            const TTableMetrics m = MeasureTable(block->table);
            double h = CaptionHeight(block->text) + m.headerHeight;
            // Counts at most the first three rows, since a longer table may split after them.
            for (qsizetype r = 0; r < std::min<qsizetype>(3, m.rowHeights.size()); ++r)
                h += m.rowHeights[r];
            return h;
        }
        case TDocBlock::Kind::Preformatted:
            return 3 * Metrics(ReportMonoFont(kMonoPoints)).lineSpacing();
        case TDocBlock::Kind::Pictures:
            return PicturesHeight(*block);
        }
        return 0;
    }

    double CaptionHeight(const QString& caption) const {
        if (caption.isEmpty()) return 0;
        return WrappedHeight(ReportFont(kCaptionPoints + 0.5, true), caption, width_) + Mm(1);
    }

    TTableMetrics MeasureTable(const TDocTable& t) const {
        return app::MeasureTable(t, width_, device_);
    }

    // The caption above a table; on the pages it continues on, a table without a caption of
    // its own is named by the heading above it.
    void TableCaption(QString caption, bool continued) {
        // Uses the last heading or subheading seen by Run, which may be empty.
        if (caption.isEmpty() && continued) caption = heading_;
        if (caption.isEmpty()) return;
        const QFont font = ReportFont(kCaptionPoints + 0.5, true);
        const QString text = continued ? caption + QStringLiteral(" (continued)") : caption;
        const double h = WrappedHeight(font, text, width_);
        DrawWrapped(font, text, h);
        y_ += CaptionHeight(text);
    }

    void Cells(const TTableMetrics& m, const TDocTable& t, const QStringList& cells, int row,
               double height, bool header) {
        if (!p_) return;
        double x = 0;
        p_->save();
        const double width = m.Width();
        if (header)
            p_->fillRect(QRectF(0, y_, width, height), kHeaderFill);
        else if (row % 2 == 1)
            p_->fillRect(QRectF(0, y_, width, height), kStripe);
        p_->setPen(Qt::black);
        for (int c = 0; c < m.widths.size(); ++c) {
            const QString text = c < cells.size() ? cells[c].trimmed() : QString();
            // The header passes row -1, so only data rows can match an entry in bold.
            const bool bold = header || t.bold.contains({row, c});
            p_->setFont(bold ? m.bold : m.font);
            const QRectF box(x + m.pad, y_ + m.pad / 2, m.widths[c] - 2 * m.pad, height - m.pad);
            // Numbers of a numeric column line up on the right; words stay on the left.
            bool number = false;
            if (!header && t.Numeric(c)) text.toDouble(&number);
            const int align = header ? Qt::AlignHCenter | Qt::AlignBottom
                                     : (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
            p_->drawText(box, align | m.flags, text);
            x += m.widths[c];
        }
        p_->setPen(QPen(header ? kRule : kGrid, Mm(header ? 0.25 : 0.1)));
        p_->drawLine(QPointF(0, y_ + height), QPointF(width, y_ + height));
        p_->restore();
    }

    void Frame(const TTableMetrics& m, double top) {
        if (!p_) return;
        p_->save();
        p_->setPen(QPen(kRule, Mm(0.25)));
        p_->setBrush(Qt::NoBrush);
        p_->drawRect(QRectF(0, top, m.Width(), y_ - top));
        double x = 0;
        p_->setPen(QPen(kGrid, Mm(0.1)));
        for (qsizetype c = 0; c + 1 < m.widths.size(); ++c) {
            x += m.widths[c];
            p_->drawLine(QPointF(x, top), QPointF(x, y_));
        }
        p_->restore();
    }

    void Table(const TDocBlock& block) {
        const TDocTable& t = block.table;
        const TTableMetrics m = MeasureTable(t);
        const qsizetype rows = t.rows.size();
        // A short table is not split: it goes whole to the next page when it does not fit.
        double whole = CaptionHeight(block.text) + m.headerHeight;
        for (double h : m.rowHeights)
            whole += h;
        // For example, when the page body is 3000 pixels high, a table of up to 1000 pixels moves
        // whole to the next page if it does not fit. A taller table starts where the cursor is and
        // splits.
        if (whole <= (bottom_ - top_) / 3) Need(whole);
        qsizetype r = 0;
        bool continued = false;
        // The do-while draws the caption and headings once, even for a table with no rows.
        do {
            const double first = r < rows ? m.rowHeights[r] : 0;
            Need(CaptionHeight(continued && block.text.isEmpty() ? heading_ : block.text) +
                 m.headerHeight + first);
            TableCaption(block.text, continued);
            const double top = y_;
            Cells(m, t, t.headings, -1, m.headerHeight, true);
            y_ += m.headerHeight;
            // Each page takes at least one row even if that row overflows, so a row taller than a
            // page cannot loop forever.
            for (bool any = false; r < rows && (!any || y_ + m.rowHeights[r] <= bottom_); ++r) {
                Cells(m, t, t.rows[r], static_cast<int>(r), m.rowHeights[r], false);
                y_ += m.rowHeights[r];
                any = true;
            }
            Frame(m, top);
            // Each continuation page repeats the caption, marked as continued, and the headings.
            if (r < rows) {
                StartPage(false);
                continued = true;
            }
        } while (r < rows);
        y_ += Mm(4);
    }

    void Preformatted(const QStringList& lines) {
        QFont font = ReportMonoFont(kMonoPoints);
        double widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, Metrics(font).horizontalAdvance(line));
        if (widest > width_) font.setPointSizeF(std::max(4.0, kMonoPoints * width_ / widest));
        const QFontMetricsF fm = Metrics(font);
        const double step = fm.lineSpacing();
        for (const QString& line : lines) {
            Need(step);
            if (p_) {
                p_->save();
                p_->setFont(font);
                p_->setPen(Qt::black);
                p_->drawText(QPointF(0, y_ + fm.ascent()), line);
                p_->restore();
            }
            y_ += step;
        }
        y_ += Mm(3);
    }

    double PicturesHeight(const TDocBlock& block) const {
        double caption = 0;
        for (const TDocPicture& picture : block.pictures)
            caption = std::max(caption, picture.caption.isEmpty()
                                            ? 0.0
                                            : Metrics(ReportFont(kCaptionPoints)).height() + Mm(1));
        // Caps the picture height to what a page leaves under the caption, so Need never waits for
        // a page that could not hold the block.
        return std::min(Mm(block.heightMm), bottom_ - top_ - caption) + caption;
    }

    void Pictures(const TDocBlock& block) {
        const double height = PicturesHeight(block);
        Need(height);
        const QFont font = ReportFont(kCaptionPoints);
        const double captionHeight = Metrics(font).height();
        const double picture = std::min(Mm(block.heightMm), bottom_ - y_ - captionHeight);
        // At least one column, so an empty picture list or a zero count never divides by zero.
        const int columns =
            std::max<int>(1, block.columns > 0 ? block.columns : int(block.pictures.size()));
        const double gap = Mm(6);
        const double w = (width_ - gap * (columns - 1)) / columns;
        if (p_) {
            for (qsizetype i = 0; i < block.pictures.size(); ++i) {
                const TDocPicture& pic = block.pictures[i];
                const double x = (i % columns) * (w + gap);
                p_->save();
                pic.paint(*p_, QRect(int(x), int(y_), int(w), int(picture)));
                p_->restore();
                if (pic.caption.isEmpty()) continue;
                p_->save();
                p_->setFont(font);
                p_->setPen(Qt::black);
                p_->drawText(QRectF(x, y_ + picture + Mm(1), w, captionHeight),
                             Qt::AlignHCenter | Qt::AlignTop,
                             Metrics(font).elidedText(pic.caption, Qt::ElideRight, w));
                p_->restore();
            }
        }
        y_ += height + Mm(4);
    }

    QPagedPaintDevice& device_;
    QPainter* p_;
    const TDocument& doc_;
    int pageCount_;
    double dpi_ = 300;
    double width_ = 0;
    double top_ = 0, bottom_ = 0, y_ = 0;
    int page_ = 0;
    QString heading_; // the last heading, for tables continued without a caption
};

} // namespace

// Runs the layout with no painter: nothing is drawn, and the page total shown in the title blocks
// is unused.
int CountPages(QPagedPaintDevice& device, const TDocument& document) {
    TPager pager(device, nullptr, document, 0);
    return pager.Run();
}

// Counts first so each title block can show the total, then returns the pages painted. That number
// equals the count when both passes measure alike.
int PaintDocument(QPagedPaintDevice& device, QPainter& painter, const TDocument& document,
                  bool& ok) {
    const int pages = CountPages(device, document);
    TPager pager(device, &painter, document, pages);
    const int painted = pager.Run();
    ok = pager.ok;
    return painted;
}

} // namespace korvel::app
