#pragma once

#include <QList>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

// A document as a flow of blocks — headings, text, tables, preformatted lines and rows of
// pictures — that the pager lays out on pages. Nothing here knows the page size.
namespace korvel::app {

// A table with its column headings; a table longer than a page continues on the next with
// its headings repeated.
struct TDocTable {
    QStringList headings; // one per column; "\n" breaks a heading into lines
    QList<QStringList> rows;
    QList<bool> numeric; // per column: right-aligned (missing entries: left)
    // Cells (row, column) set in bold: the largest values of a results table.
    QSet<std::pair<int, int>> bold;

    bool Numeric(int column) const { return column < numeric.size() && numeric[column]; }
    // The content as text, for comparing the tables of two stages.
    QString Signature() const;
};

// Paints a picture into a rectangle of the page (device pixels).
using TPaintPicture = std::function<void(QPainter&, const QRect&)>;

struct TDocPicture {
    TPaintPicture paint;
    QString caption; // below the picture
};

struct TDocBlock {
    enum class Kind {
        Chapter, // a large heading that starts a new page
        Heading, // a section heading
        Subheading,
        Text,         // a paragraph, wrapped
        Table,        // `table`, with `text` as its caption
        Preformatted, // `lines` in a fixed-width font, as printed by the report
        Pictures,     // `pictures` side by side in one row, `heightMm` high
    };
    Kind kind = Kind::Text;
    QString text;
    TDocTable table;
    QStringList lines;
    QList<TDocPicture> pictures;
    double heightMm = 0;
    int columns = 0; // pictures per row (0: as many as there are)

    static TDocBlock Of(Kind kind, const QString& text = {}) {
        TDocBlock block;
        block.kind = kind;
        block.text = text;
        return block;
    }
};

// What every page's title block shows, and the blocks.
struct TDocument {
    QString title;    // the model's title
    QString fileName; // the data file's name
    QString date;     // when the document was made
    QString version;  // the program's version
    QList<TDocBlock> blocks;

    void Chapter(const QString& text) {
        blocks.append(TDocBlock::Of(TDocBlock::Kind::Chapter, text));
    }
    void Heading(const QString& text) {
        blocks.append(TDocBlock::Of(TDocBlock::Kind::Heading, text));
    }
    void Subheading(const QString& text) {
        blocks.append(TDocBlock::Of(TDocBlock::Kind::Subheading, text));
    }
    void Text(const QString& text) { blocks.append(TDocBlock::Of(TDocBlock::Kind::Text, text)); }
    void Table(const QString& caption, const TDocTable& table);
    void Preformatted(const QStringList& lines);
    void Pictures(const QList<TDocPicture>& pictures, double heightMm, int columns = 0);
};

} // namespace korvel::app
