/*
 * Parses the text lines of an engine report into a TReportSummary. ReadReportSummary finds the
 * banner lines that open each problem and the END OF ANALYSIS line that bounds the report. It
 * takes any error stop printed before the first banner, then hands each banner-to-banner span to
 * ReadProblem. ReadProblem skips to the "Date:" line and the heading, then walks the lines and
 * passes each section to a reader. Each reader returns the index of the last line it used, and the
 * loop resumes after it. Numbers keep their printed text, and extremes are worked out from the
 * parsed rows when asked.
 */
#include "app/model/report_summary.h"

#include "app/model/text_file.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace korvel::app {
namespace {

const QString kBanner = QStringLiteral("KORVEL for Windows, Version");
const QString kEnd = QStringLiteral("END OF ANALYSIS");
const QString kCheckHeading = QStringLiteral("LIMIT-EQUILIBRIUM CHECK OF THE EMBEDMENT");

// A printed number; a field of asterisks (overflow) is larger than any value.
TReportNumber Number(const QString& text) {
    TReportNumber n{0, text};
    // An overflowed field such as "********" becomes +infinity so Largest picks it. Text that does
    // not parse becomes NaN, which Largest skips.
    if (text.startsWith(QLatin1Char('*'))) {
        n.value = std::numeric_limits<double>::infinity();
        return n;
    }
    bool ok = false;
    n.value = text.toDouble(&ok); // QString::toDouble is locale-independent
    if (!ok) n.value = std::numeric_limits<double>::quiet_NaN();
    return n;
}

QStringList Words(const QString& line) {
    // Runs of blanks count as one separator, so aligned columns split into their words.
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool IsBlank(const QString& line) {
    return line.trimmed().isEmpty();
}

// A warning without its asterisks and runs of blanks.
QString WarningText(QString line) {
    // simplified trims and folds inner whitespace, so "***** WARNING --  X  *****" becomes
    // "WARNING -- X".
    line.remove(QLatin1Char('*'));
    return line.simplified();
}

bool IsErrorStop(const QString& line) {
    const QString t = line.trimmed();
    // A line counts only when indented at least five blanks and its trimmed text starts with one
    // of the three phrases.
    return line.startsWith(QLatin1String("     ")) &&
           (t.startsWith(QLatin1String("ERROR STOP")) || t.startsWith(QLatin1String("ERROR --")) ||
            t.startsWith(QLatin1String("TOO MUCH DATA")));
}

void ReadHeading(const QString& line, TReportProblem& p) {
    p.heading = line.trimmed();
    // "Stage No : 2  Main title" gives stage 2 and title "Main title"; the expressions are
    // compiled once.
    static const QRegularExpression stage(QStringLiteral("^Stage No :\\s*(\\d+)\\s*(.*)$"));
    static const QRegularExpression longTerm(QStringLiteral("^Long Term :\\s*(.*)$"));
    if (const auto m = stage.match(p.heading); m.hasMatch()) {
        p.kind = TReportProblemKind::Stage;
        p.stage = m.captured(1).toInt();
        p.title = m.captured(2).trimmed();
    } else if (const auto m = longTerm.match(p.heading); m.hasMatch()) {
        p.kind = TReportProblemKind::LongTerm;
        p.title = m.captured(1).trimmed();
    } else {
        // Any other heading keeps the Single kind and serves whole as the title.
        p.title = p.heading;
    }
}

// The rows of a table from `k` (its first row) to the first blank line; returns that line.
template <typename Row>
qsizetype ReadRows(const QStringList& lines, qsizetype k, int columns, Row row) {
    for (; k < lines.size() && !IsBlank(lines[k]); ++k) {
        const QStringList w = Words(lines[k]);
        // A line with too few words ends the table as a blank line does. The caller's loop steps
        // past the returned line, so that line is never dispatched.
        if (w.size() < columns) break;
        row(w);
    }
    return k;
}

qsizetype ReadResults(const QStringList& lines, qsizetype k, TReportProblem& p) {
    // The iteration count is the text from column 25 of the "RESULTS -- ITERATION" line.
    p.iterations = lines[k].mid(25).trimmed().toInt();
    // The lines between this heading and the "STA I" column heading carry the solution's warnings.
    for (++k; k < lines.size() && !lines[k].contains(QLatin1String("STA I")); ++k) {
        const QString& line = lines[k];
        if (line.contains(QLatin1String("DEFLECTION OFF Q - W CURVES"))) p.offCurve = true;
        if (line.contains(QLatin1String("MAX ALLOWABLE DEFLECTION EXCEEDED")))
            p.exceedingStations = Words(WarningText(line)).value(5).toInt();
        if (line.contains(QLatin1String("SOLUTION NOT CLOSED"))) p.notClosed = true;
        if (line.trimmed().startsWith(QLatin1String("*****"))) p.warnings << WarningText(line);
    }
    // Without the column heading and two more lines there are no units or rows, and HasResults
    // stays false.
    if (k + 2 >= lines.size()) return k;
    // The units line: the table's fixed columns.
    const QString& units = lines[k + 1];
    // The columns are fixed: 12–14 for length, 46–51 for moment with blanks removed (giving
    // "LBS-IN"), and 59–62 for force.
    p.lengthUnit = units.mid(12, 3).trimmed();
    p.momentUnit = units.mid(46, 6).remove(QLatin1Char(' '));
    p.forceUnit = units.mid(59, 4).trimmed();
    // The rows begin three lines below the "STA I" heading, past the units line and the line after
    // it.
    return ReadRows(lines, k + 3, 8, [&](const QStringList& w) {
        TReportRow r;
        r.station = w[0].toInt();
        r.depth = Number(w[1]);
        r.deflection = Number(w[2]);
        r.slope = Number(w[3]);
        r.moment = Number(w[4]);
        r.shear = Number(w[5]);
        r.reaction = Number(w[6]);
        r.stiffness = Number(w[7]);
        p.rows << r;
    });
}

qsizetype ReadTiebacks(const QStringList& lines, qsizetype k, TReportProblem& p) {
    // Title, rule, blank, heading, units, rule, then the rows.
    return ReadRows(lines, k + 6, 6, [&](const QStringList& w) {
        TReportTieback t;
        t.number = w[0].toInt();
        t.station = w[1].toInt();
        t.depth = Number(w[2]);
        t.horizontalPerStation = Number(w[3]);
        t.perStation = Number(w[4]);
        t.perTieback = Number(w[5]);
        p.tiebacks << t;
    });
}

// A "**** WARNING ****" block: the mark and the lines that follow it up to a blank line.
qsizetype ReadWarningBlock(const QStringList& lines, qsizetype k, TReportProblem& p) {
    QStringList text;
    qsizetype j = k + 1;
    // Takes at most three lines after the mark, stopping at a blank. Returning j - 1 hands back
    // the last line taken; with no text it returns k, and the warning is just "WARNING: ".
    for (; j < lines.size() && j <= k + 3 && !IsBlank(lines[j]); ++j)
        text << lines[j].trimmed();
    p.warnings << QStringLiteral("WARNING: ") + text.join(QLatin1Char(' ')).simplified();
    return j - 1;
}

// The check's section: its box from the line above the heading to the end of the problem.
qsizetype ReadCheckSection(const QStringList& lines, qsizetype k, qsizetype end,
                           TReportProblem& p) {
    qsizetype first = k;
    // A line above the heading that begins with '*' is the box's top rule, and it is kept.
    if (first > 0 && lines[first - 1].trimmed().startsWith(QLatin1Char('*'))) --first;
    qsizetype last = end;
    // Trailing blank lines are dropped from the section.
    while (last > first && IsBlank(lines[last - 1]))
        --last;
    for (qsizetype j = first; j < last; ++j) {
        QString line = lines[j];
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        p.limitEquilibrium << line;
        if (line.trimmed().startsWith(QLatin1String("***** WARNING --")))
            p.warnings << WarningText(line);
    }
    // Returning end - 1 makes the section use the rest of the problem, so nothing after the
    // heading is dispatched again.
    return end - 1;
}

// One problem: the lines from its banner up to the next banner or the end of the analysis.
TReportProblem ReadProblem(const QStringList& lines, qsizetype begin, qsizetype end,
                           QString& errorStop) {
    TReportProblem p;
    bool headed = false;
    bool dated = false;
    for (qsizetype k = begin; k < end; ++k) {
        const QString& line = lines[k];
        // Every line up to and including the first one containing "Date:" is skipped; the next
        // non-blank line is the heading.
        if (!dated) {
            dated = line.contains(QLatin1String("Date:"));
            continue;
        }
        if (!headed) {
            if (!IsBlank(line)) {
                ReadHeading(line, p);
                headed = true;
            }
            continue;
        }
        if (line.startsWith(QLatin1String("     RESULTS -- ITERATION"))) {
            k = ReadResults(lines, k, p);
        } else if (line.startsWith(QLatin1String("     TIE BACK RESULTS"))) {
            k = ReadTiebacks(lines, k, p);
        } else if (line.contains(kCheckHeading)) {
            k = ReadCheckSection(lines, k, end, p);
        } else if (line.trimmed().startsWith(QLatin1String("***** WARNING --"))) {
            p.warnings << WarningText(line);
        } else if (line.trimmed().startsWith(QLatin1String("**** WARNING *"))) {
            k = ReadWarningBlock(lines, k, p);
        } else if (IsErrorStop(line) && errorStop.isEmpty()) {
            errorStop = line.trimmed();
            if (k + 1 < end && !IsBlank(lines[k + 1]))
                errorStop += QLatin1Char('\n') + lines[k + 1].trimmed();
        }
    }
    return p;
}

TReportExtreme Largest(const QList<TReportRow>& rows, TReportNumber TReportRow::*field) {
    TReportExtreme best;
    // Starting at -1 lets a row of magnitude 0 win, so one numeric row is enough. With no usable
    // row, best stays default-constructed.
    double magnitude = -1;
    for (const TReportRow& r : rows) {
        const double m = std::fabs((r.*field).value);
        if (std::isnan(m) || m <= magnitude) continue;
        magnitude = m;
        best = {r.*field, r.depth, r.station};
    }
    return best;
}

} // namespace

QString TReportProblem::Name() const {
    switch (kind) {
    case TReportProblemKind::Stage:
        return QStringLiteral("Stage %1").arg(stage);
    case TReportProblemKind::ShortTerm:
        return QStringLiteral("Short-term analysis");
    case TReportProblemKind::LongTerm:
        return QStringLiteral("Long-term analysis");
    case TReportProblemKind::Single:
        break;
    }
    // The Single kind falls back to the title, or to "Analysis" when the title is empty.
    return title.isEmpty() ? QStringLiteral("Analysis") : title;
}

TReportExtreme TReportProblem::Deflection() const {
    return Largest(rows, &TReportRow::deflection);
}
TReportExtreme TReportProblem::Moment() const {
    return Largest(rows, &TReportRow::moment);
}
TReportExtreme TReportProblem::Shear() const {
    return Largest(rows, &TReportRow::shear);
}

bool TReportSummary::Clean() const {
    // Also false for a report with no problems or one that stops before END OF ANALYSIS.
    if (!errorStop.isEmpty() || !ended || problems.isEmpty()) return false;
    for (const TReportProblem& p : problems)
        if (!p.Converged() || p.offCurve || !p.warnings.isEmpty()) return false;
    return true;
}

TReportSummary ReadReportSummary(const QStringList& lines) {
    TReportSummary summary;
    QList<qsizetype> banners;
    qsizetype end = lines.size();
    // The scan stops at the END line; banners after it are ignored, and that line bounds the last
    // problem.
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (lines[k].contains(kBanner)) banners << k;
        if (lines[k].trimmed() == kEnd) {
            summary.ended = true;
            end = k;
            break;
        }
    }
    // Without any banner, the error-stop scan covers every line up to end.
    const qsizetype first = banners.isEmpty() ? end : banners.front();
    for (qsizetype k = 0; k < first; ++k)
        if (IsErrorStop(lines[k]) && summary.errorStop.isEmpty()) {
            summary.errorStop = lines[k].trimmed();
            if (k + 1 < first && !IsBlank(lines[k + 1]))
                summary.errorStop += QLatin1Char('\n') + lines[k + 1].trimmed();
        }
    for (qsizetype b = 0; b < banners.size(); ++b) {
        const qsizetype stop = b + 1 < banners.size() ? banners[b + 1] : end;
        summary.problems << ReadProblem(lines, banners[b], stop, summary.errorStop);
    }
    bool longTerm = false;
    for (const TReportProblem& p : summary.problems)
        longTerm = longTerm || p.kind == TReportProblemKind::LongTerm;
    // In a report with a long-term problem, the leading unlabelled problem is the short-term one,
    // so [Single, LongTerm] becomes [ShortTerm, LongTerm].
    if (longTerm && !summary.problems.isEmpty() &&
        summary.problems.front().kind == TReportProblemKind::Single)
        summary.problems.front().kind = TReportProblemKind::ShortTerm;
    return summary;
}

TReportSummary ReadReportFile(const QString& path) {
    return ReadReportSummary(ReadTextLines(path));
}

} // namespace korvel::app
