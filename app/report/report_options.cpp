/*
 * Converts report sections and paper sizes to and from their command-line names and captions, and
 * picks a default paper from the user's locale. ParseSections checks names against SectionName for
 * each entry of kAllSections, so a new section needs an entry there and a case in both switches.
 * LocalePaper asks glibc for the LC_PAPER width where it can and otherwise falls back to Qt's
 * measurement system.
 */
#include "app/report/report_options.h"

#include <QLocale>
#include <QStringList>

#include <langinfo.h>
#include <locale.h>

#include <cstdint>
#include <optional>

namespace korvel::app {
namespace {

// The paper width of the environment's LC_PAPER in millimetres (glibc), if it can be had.
// The process's own locale is not touched: a locale object is made for the question.
std::optional<int> LocalePaperWidth() {
#if defined(__GLIBC__)
    // An empty locale name takes the paper category from the environment; on failure no width is
    // returned.
    locale_t paper = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
    if (!paper) return std::nullopt;
    // For this item glibc returns the number itself in the pointer value, not a string, hence the
    // cast through an integer type.
    const auto width =
        static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, paper)));
    // Freed before the width is checked, so the locale object is released on every path that
    // created it.
    freelocale(paper);
    if (width > 0) return width;
#endif
    return std::nullopt;
}

} // namespace

QString SectionName(TReportSection section) {
    switch (section) {
    case TReportSection::Inputs:
        return QStringLiteral("inputs");
    case TReportSection::View:
        return QStringLiteral("view");
    case TReportSection::Summary:
        return QStringLiteral("summary");
    case TReportSection::Check:
        return QStringLiteral("check");
    case TReportSection::Graphs:
        return QStringLiteral("graphs");
    case TReportSection::PYCurves:
        return QStringLiteral("py");
    // Table falls out of the switch to the final return, which also covers any value outside the
    // enum.
    case TReportSection::Table:
        break;
    }
    return QStringLiteral("table");
}

QString SectionCaption(TReportSection section) {
    switch (section) {
    case TReportSection::Inputs:
        return QStringLiteral("Input data");
    case TReportSection::View:
        return QStringLiteral("Side view of the wall");
    case TReportSection::Summary:
        return QStringLiteral("Summary of results");
    case TReportSection::Check:
        return QStringLiteral("Limit-equilibrium check of the embedment");
    case TReportSection::Graphs:
        return QStringLiteral("Graphs of the results");
    case TReportSection::PYCurves:
        return QStringLiteral("p-y curves");
    case TReportSection::Table:
        break;
    }
    return QStringLiteral("Results tables");
}

QString ParseSections(const QString& list, QList<TReportSection>& sections) {
    QList<TReportSection> chosen;
    // Empty items are skipped, names match regardless of case and surrounding spaces, and repeats
    // are kept once. For example, " Table ,inputs,table" gives Inputs, then Table.
    for (const QString& word : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = word.trimmed().toLower();
        bool known = false;
        for (TReportSection s : kAllSections)
            if (SectionName(s) == name) {
                known = true;
                if (!chosen.contains(s)) chosen << s;
            }
        // On an unknown name, or when nothing is chosen, the reason is returned and `sections` is
        // left as it was; an empty return means success.
        if (!known)
            return QStringLiteral("unknown section '%1' (the sections are %2)")
                .arg(word.trimmed(), SectionNames());
    }
    if (chosen.isEmpty())
        return QStringLiteral("no section given (the sections are %1)").arg(SectionNames());
    sections.clear();
    // Refilled in the order of kAllSections, not in the order the names were given.
    for (TReportSection s : kAllSections)
        if (chosen.contains(s)) sections << s;
    return {};
}

QString SectionNames() {
    QStringList names;
    for (TReportSection s : kAllSections)
        names << SectionName(s);
    return names.join(QLatin1Char(','));
}

QString PaperName(TPaper paper) {
    return paper == TPaper::Letter ? QStringLiteral("letter") : QStringLiteral("a4");
}

bool PaperFromName(const QString& name, TPaper& paper) {
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("a4")) {
        paper = TPaper::A4;
        return true;
    }
    if (n == QLatin1String("letter")) {
        paper = TPaper::Letter;
        return true;
    }
    return false;
}

TPaper LocalePaper() {
    // A width of exactly 216 mm selects Letter, and any other positive width, such as 210, selects
    // A4. Qt's measurement system decides only when no width is found.
    if (const auto width = LocalePaperWidth()) return *width == 216 ? TPaper::Letter : TPaper::A4;
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? TPaper::Letter
                                                                              : TPaper::A4;
}

} // namespace korvel::app
