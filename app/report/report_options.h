#pragma once

#include <QList>
#include <QString>

// What a calculation report holds and on what paper: chosen in the export dialog or on the
// command line of `korvel report`.
namespace korvel::app {

// The parts of the document, in the order it shows them.
enum class TReportSection {
    Inputs,   // the model's input as tables
    View,     // the side view of the wall
    Summary,  // per problem: iterations, convergence, warnings, extremes, support forces
    Check,    // per problem: the limit-equilibrium check of the embedment, when the report has it
    Graphs,   // per problem: deflection, moment, shear, soil reaction and earth pressure
    PYCurves, // the p-y curves, once
    Table,    // per problem: the results table
};

inline constexpr TReportSection kAllSections[] = {TReportSection::Inputs,  TReportSection::View,
                                                  TReportSection::Summary, TReportSection::Check,
                                                  TReportSection::Graphs,  TReportSection::PYCurves,
                                                  TReportSection::Table};

enum class TPaper { A4, Letter };

struct TReportOptions {
    QList<TReportSection> sections{std::begin(kAllSections), std::end(kAllSections)};
    TPaper paper = TPaper::A4;
    // Every step-th station of the results tables (1: every station); the first and the last
    // station and the rows of the largest values are always shown.
    int step = 1;

    bool Has(TReportSection section) const { return sections.contains(section); }
};

// The name of a section on the command line ("inputs", "view", ...) and its caption in the
// export dialog ("Inputs", "Side view", ...).
QString SectionName(TReportSection section);
QString SectionCaption(TReportSection section);
// Reads a comma-separated list of section names into `sections` (in the document's order);
// the reason naming the unknown name otherwise.
QString ParseSections(const QString& list, QList<TReportSection>& sections);
// The names, comma-separated, for help texts.
QString SectionNames();

QString PaperName(TPaper paper); // "a4", "letter"
bool PaperFromName(const QString& name, TPaper& paper);
// The paper of the user's locale: Letter where the locale's paper (LC_PAPER) is the US letter
// size, or, without that, where the locale measures in US units; A4 otherwise.
TPaper LocalePaper();

} // namespace korvel::app
