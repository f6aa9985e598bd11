#pragma once

#include <QFont>
#include <QString>

// The typefaces of the calculation report. Liberation Sans and Mono ship with the program's
// dependencies (fonts-liberation); the PDF embeds the glyphs it uses.
namespace korvel::app {

inline constexpr double kTextPoints = 9;
inline constexpr double kTablePoints = 8;
inline constexpr double kSmallestTablePoints = 6;
inline constexpr double kCaptionPoints = 8;
inline constexpr double kMonoPoints = 8;

inline QFont ReportFont(double points, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

inline QFont ReportMonoFont(double points) {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(points);
    return font;
}

} // namespace korvel::app
