/*
 * Writes a QImage through QSaveFile, so the target is replaced only on commit. The format is
 * passed to QImage::save as the lowercased extension, which must be png, bmp, jpg or jpeg. Every
 * failure throws UserError with the path and a reason.
 */
#include "cli/picture_file.h"

#include "app/table/user_error.h"

#include <QFileInfo>
#include <QSaveFile>

namespace korvel::cli {

void writePicture(const QImage& image, const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    static const QStringList kFormats = {QStringLiteral("png"), QStringLiteral("bmp"),
                                         QStringLiteral("jpg"), QStringLiteral("jpeg")};
    if (!kFormats.contains(suffix))
        throw app::UserError(QStringLiteral("Cannot write picture %1: the extension must be "
                                            ".png, .bmp or .jpg")
                                 .arg(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw app::UserError(
            QStringLiteral("Cannot write picture %1:\n%2").arg(path, file.errorString()));
    // cancelWriting discards the partial temporary file. When the encoder fails, the device may
    // report no error, so a fixed reason is given instead.
    if (!image.save(&file, suffix.toLatin1().constData())) {
        file.cancelWriting();
        throw app::UserError(QStringLiteral("Cannot write picture %1:\n%2")
                                 .arg(path, file.errorString().isEmpty()
                                                ? QStringLiteral("the image could not be encoded")
                                                : file.errorString()));
    }
    // Commit moves the finished file into place; if it fails, any existing file at the path is
    // left as it was.
    if (!file.commit())
        throw app::UserError(
            QStringLiteral("Cannot write picture %1:\n%2").arg(path, file.errorString()));
}

} // namespace korvel::cli
