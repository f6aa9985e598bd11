#pragma once

#include <QImage>
#include <QString>

namespace korvel::cli {

// Writes the picture whole in the format of the file's extension (png, bmp, jpg, jpeg): a
// failure leaves an existing file as it was and throws app::UserError naming the file and
// the reason.
void writePicture(const QImage& image, const QString& path);

} // namespace korvel::cli
