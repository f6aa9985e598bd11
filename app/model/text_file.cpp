#include "app/model/text_file.h"

#include "app/table/word_reader.h"

#include <QFile>
#include <QSaveFile>

namespace korvel::app {

QStringList ReadTextLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot open file %1:\n%2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(QStringLiteral("Cannot read file %1:\n%2").arg(path, file.errorString()));
    return SplitTextLines(QString::fromLatin1(bytes));
}

void WriteTextLines(const QString& path, const QStringList& lines) {
    QList<QByteArray> latin1;
    for (const QString& line : lines)
        latin1 << line.toLatin1();
    WriteByteLines(path, latin1);
}

void WriteByteLines(const QString& path, const QList<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    QSaveFile file(path);
    // The explicit flush: commit() alone can miss a failure of the buffered tail (a full disk)
    // and rename a truncated file over the old one.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit())
        throw EInOutError(
            QStringLiteral("Cannot write file %1:\n%2").arg(path, file.errorString()));
}

} // namespace korvel::app
