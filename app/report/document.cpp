/*
 * Builders that append table, preformatted and picture blocks to a document, plus the text
 * signature used to compare tables.
 */
#include "app/report/document.h"

namespace korvel::app {

// Puts the headings on the first line, then one line per row with cells separated by tabs. Bold
// and numeric flags are left out, so tables that differ only in those give the same signature.
QString TDocTable::Signature() const {
    QString text = headings.join(QLatin1Char('\t'));
    for (const QStringList& row : rows)
        text += QLatin1Char('\n') + row.join(QLatin1Char('\t'));
    return text;
}

void TDocument::Table(const QString& caption, const TDocTable& table) {
    TDocBlock block = TDocBlock::Of(TDocBlock::Kind::Table, caption);
    block.table = table;
    blocks.append(block);
}

void TDocument::Preformatted(const QStringList& lines) {
    TDocBlock block = TDocBlock::Of(TDocBlock::Kind::Preformatted);
    block.lines = lines;
    blocks.append(block);
}

void TDocument::Pictures(const QList<TDocPicture>& pictures, double heightMm, int columns) {
    TDocBlock block = TDocBlock::Of(TDocBlock::Kind::Pictures);
    block.pictures = pictures;
    block.heightMm = heightMm;
    block.columns = columns;
    blocks.append(block);
}

} // namespace korvel::app
