/*
 * Turns a finished TStudyResult into the three outputs of `korvel sweep`: aligned text tables, CSV
 * text and an indented JSON document. Results are indexed by wall length r and problem k;
 * study.Problem(r, k) gives a summary, or null when that length has none for that problem, and
 * each writer then falls back to the row's status and message. The tieback columns of a table
 * number the most tiebacks any row of that problem has (in the CSV, of any problem), so rows with
 * fewer are padded. Messages in the tables pass through printable, those in the CSV through
 * toUtf8.
 */
#include "cli/sweep_output.h"

#ifdef KORVEL_WITH_STUDY

#include "cli/number_format.h"
#include "cli/run_summary.h"
#include "cli/text_encoding.h"
#include "cli/unit_names.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace korvel::cli {
namespace {

using app::TStudyResult;
using app::TStudyRow;
using engine::ProblemSummary;

// NotAnalysed breaks to the shared return, which also answers any status value outside the three
// cases.
std::string statusText(const TStudyRow& row) {
    switch (row.status) {
    case TStudyRow::Status::Completed:
        return "completed";
    case TStudyRow::Status::ErrorStop:
        return "error-stop";
    case TStudyRow::Status::NotAnalysed:
        break;
    }
    return "not-analysed";
}

// What a row says of problem k when it has no result for it.
std::string missingText(const TStudyRow& row) {
    // A completed row without this problem just says "not analysed"; otherwise the row's message
    // follows a prefix naming its status, with control characters turned into '?' by printable.
    if (row.status == TStudyRow::Status::Completed) return "not analysed";
    return (row.status == TStudyRow::Status::ErrorStop ? "error stop: " : "not analysed: ") +
           printable(row.message.toStdString());
}

// To the hundredth, as the report and `korvel run` give the check's figures.
std::string hundredths(double value) {
    // E.g. 1.234 becomes 123.4, rounds to 123 and is shown from 1.23; a half rounds away from
    // zero.
    return figure(std::round(value * 100) / 100);
}

// "1.21", "> 10", or "not made" when the check was not made (the reason follows the table).
std::string factorText(const ProblemSummary& p) {
    // A factor of 10 or more prints as "> 10" (e.g. 12.7), lower ones to the hundredth (1.214
    // gives "1.21").
    const auto& le = p.limitEquilibrium;
    if (!le.made) return "not made";
    return le.strengthFactor >= 10 ? "> 10" : hundredths(le.strengthFactor);
}

// "yes", or "NO" with the warning that tells why (the deflection limit or the closure).
std::string convergedText(const ProblemSummary& p) {
    // rfind(prefix, 0) == 0 is a starts-with test; the first warning with either prefix is the one
    // shown.
    if (p.converged()) return "yes";
    for (const std::string& w : problemWarnings(p))
        if (w.rfind("MAX ALLOWABLE", 0) == 0 || w.rfind("SOLUTION NOT CLOSED", 0) == 0)
            return "NO: " + w;
    return "NO";
}

// The largest tieback count over the lengths that have a result for problem k, 0 when none has.
size_t supportCount(const TStudyResult& study, size_t k) {
    size_t n = 0;
    for (size_t r = 0; r < study.rows.size(); ++r)
        if (const auto* p = study.Problem(r, k)) n = std::max(n, p->tiebacks.size());
    return n;
}

int unitsCodeOf(const TStudyResult& study) {
    return study.plan.wall.unitSystem;
}

// Column widths come from every cell but the last of each row, so a final cell is never padded and
// a long message in a short row (a length without results has three cells) spills on instead of
// widening the "converged" column. Each other cell is padded to its column's width plus 2, lines
// start with three spaces and trailing spaces are cut, which trims the empty unit cells at the end
// of the units row.
class Table {
  public:
    void add(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }
    void write(std::ostream& out) const {
        std::vector<size_t> width;
        for (const auto& row : rows_)
            for (size_t c = 0; c + 1 < row.size(); ++c) {
                if (width.size() <= c) width.resize(c + 1, 0);
                width[c] = std::max(width[c], row[c].size());
            }
        for (const auto& row : rows_) {
            std::string line = "   ";
            for (size_t c = 0; c < row.size(); ++c) {
                std::string cell = row[c];
                if (c + 1 < row.size()) cell.resize(width[c] + 2, ' ');
                line += cell;
            }
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            out << line << '\n';
        }
    }

  private:
    std::vector<std::vector<std::string>> rows_;
};

std::string requiredText(const TStudyResult& study, size_t k, bool atTarget) {
    const auto e = study.RequiredEmbedment(k, atTarget);
    return e ? hundredths(*e) + " " + study.plan.LengthUnit().toStdString() : "none holds";
}

// The first reason any length gives for problem k; lengths without a result or with an empty
// reason are skipped.
std::string checkNotMadeReason(const TStudyResult& study, size_t k) {
    for (size_t r = 0; r < study.rows.size(); ++r)
        if (const auto* p = study.Problem(r, k); p && !p->limitEquilibrium.reason.empty())
            return p->limitEquilibrium.reason;
    return "the analysis made none";
}

// JSON has no NaN or infinity, so such values become null.
QJsonValue number(double value) {
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue();
}

// The value is divided by scale, so a length can be written in the study's unit of wall lengths;
// no value gives null.
QJsonValue optionalNumber(const std::optional<double>& value, double scale = 1) {
    return value ? number(*value / scale) : QJsonValue();
}

// The check of one length with the keys `korvel run --json` gives it (its warnings are the
// row's); lengths in the study's unit of wall lengths.
QJsonObject limitEquilibriumJson(const engine::LimitEquilibriumSummary& le, double scale) {
    // Fields that mean something only when the check was made are null otherwise; the required
    // embedments and the target factor are written either way, and the classical moment only when
    // a required embedment exists.
    const auto made = [&](const QJsonValue& value) { return le.made ? value : QJsonValue(); };
    return QJsonObject{
        {"made", le.made},
        {"reason", le.made ? QJsonValue() : QJsonValue(QString::fromStdString(le.reason))},
        {"method", made(QString::fromStdString(le.method))},
        {"embedment", made(number(le.embedment / scale))},
        {"requiredEmbedment", optionalNumber(le.requiredEmbedment, scale)},
        {"targetFactor", number(le.targetFactor)},
        {"requiredEmbedmentAtTarget", optionalNumber(le.requiredEmbedmentAtTarget, scale)},
        {"strengthFactor", made(number(le.strengthFactor))},
        {"classicalMaxMoment", le.requiredEmbedment ? number(le.classicalMaxMoment) : QJsonValue()},
        {"classicalSupportForce", optionalNumber(le.classicalSupportForce)}};
}

// The CSV's message of a problem: the error stop, the warnings, and why no check was made.
std::string csvMessage(const TStudyRow& row, const ProblemSummary& p) {
    // Parts are joined with "; ", e.g. "error stop text; warning; limit-equilibrium check not
    // made: reason"; with no parts the message is empty.
    std::vector<std::string> parts;
    if (row.status == TStudyRow::Status::ErrorStop) parts.push_back(row.message.toStdString());
    for (const std::string& w : problemWarnings(p))
        parts.push_back(w);
    if (!p.limitEquilibrium.made)
        parts.push_back("limit-equilibrium check not made: " + p.limitEquilibrium.reason);
    std::string message;
    for (const std::string& part : parts)
        message += (message.empty() ? "" : "; ") + part;
    return message;
}

} // namespace

// A heading line, then either the list of lengths with why none was analysed (when no problem has
// a result) or one table per problem followed by its required embedments or the reason no check
// was made.
void writeSweepTables(std::ostream& out, const TStudyResult& study) {
    const app::TStudyPlan& plan = study.plan;
    const UnitNames u = unitNames(unitsCodeOf(study));
    const std::string lu = plan.LengthUnit().toStdString();
    out << printable(plan.dataFile.toStdString()) << ": embedment study, " << study.rows.size()
        << (study.rows.size() == 1 ? " wall length" : " wall lengths") << " (" << u.system
        << " units; target factor " << figure(study.targetFactor) << ")\n";
    const size_t problems = study.ProblemCount();
    if (problems == 0) {
        out << "  no length was analysed\n";
        for (const TStudyRow& row : study.rows)
            out << "   " << figure(row.wallLength) << " " << lu << ": " << missingText(row) << '\n';
        out << '\n';
        return;
    }
    for (size_t k = 0; k < problems; ++k) {
        const size_t supports = supportCount(study, k);
        out << "\n  " << study.ProblemLabel(k).toStdString() << '\n';
        Table table;
        std::vector<std::string> head = {"wall",      "embedment", "converged",
                                         "top defl.", "tip defl.", "max moment"};
        std::vector<std::string> units = {lu, lu, "", u.length, u.length, u.moment};
        for (size_t s = 0; s < supports; ++s) {
            head.push_back("tieback " + std::to_string(s + 1));
            units.push_back(std::string(u.force) + "/tieback");
        }
        head.push_back("F");
        units.push_back("");
        table.add(head);
        table.add(units);
        for (size_t r = 0; r < study.rows.size(); ++r) {
            const TStudyRow& row = study.rows[r];
            // The embedment depends on the problem as well as the length, since ShownEmbedment
            // takes k.
            const std::string embedment = figure(plan.ShownEmbedment(row.increments, k));
            const ProblemSummary* p = study.Problem(r, k);
            // Three cells only: the message takes the place of the result columns.
            if (!p) {
                table.add({figure(row.wallLength), embedment, missingText(row)});
                continue;
            }
            std::vector<std::string> cells = {figure(row.wallLength),   embedment,
                                              convergedText(*p),        figure(p->topDeflection),
                                              figure(p->tipDeflection), figure(p->moment.value)};
            for (size_t s = 0; s < supports; ++s)
                cells.push_back(s < p->tiebacks.size() ? figure(p->tiebacks[s].perTieback) : "-");
            cells.push_back(factorText(*p));
            table.add(cells);
        }
        table.write(out);
        if (study.CheckMade(k))
            out << "   required embedment below the excavation level: "
                << requiredText(study, k, false) << " for F = 1, " << requiredText(study, k, true)
                << " for F = " << figure(study.targetFactor) << '\n';
        else
            out << "   no limit-equilibrium check: " << printable(checkNotMadeReason(study, k))
                << '\n';
    }
    // Lengths not reached are rows marked not analysed; this line tells a reader why.
    if (study.cancelled) out << "\n  the study was stopped before every length was analysed\n";
    out << '\n';
}

// Tieback columns are counted over all problems so that every line has the same number of fields;
// lines end in CR LF and numbers are written by jsonNumber.
QByteArray sweepCsv(const TStudyResult& study) {
    const app::TStudyPlan& plan = study.plan;
    const UnitNames u = unitNames(unitsCodeOf(study));
    const std::string lu = plan.LengthUnit().toStdString();
    size_t supports = 0;
    for (size_t k = 0; k < study.ProblemCount(); ++k)
        supports = std::max(supports, supportCount(study, k));
    // Every text field is quoted and its quotes doubled, so a"b becomes "a""b", which keeps commas
    // and quotes inside one field.
    const auto quoted = [](const std::string& text) {
        std::string q = "\"";
        for (char c : text)
            q += c == '"' ? std::string("\"\"") : std::string(1, c);
        return q + "\"";
    };
    std::string text = "problem,wall length (" + lu + "),embedment (" + lu +
                       "),status,converged,top deflection (" + u.length + "),tip deflection (" +
                       u.length + "),max moment (" + u.moment + ")";
    for (size_t s = 0; s < supports; ++s)
        text += ",tieback " + std::to_string(s + 1) + " (" + u.force + "/tieback)";
    text += ",F,message\r\n";
    // At least one pass is made, so each length still has a line when no problem was analysed.
    const size_t problems = std::max<size_t>(study.ProblemCount(), 1);
    for (size_t k = 0; k < problems; ++k)
        for (size_t r = 0; r < study.rows.size(); ++r) {
            const TStudyRow& row = study.rows[r];
            const ProblemSummary* p = study.Problem(r, k);
            text += quoted(study.ProblemLabel(k).toStdString()) + "," + figure(row.wallLength) +
                    "," + figure(plan.ShownEmbedment(row.increments, k)) + "," + statusText(row);
            // Four empty fields (converged, deflections, moment), one per tieback column, then an
            // empty F before the message, matching the header's field count.
            if (!p) {
                text += ",,,,";
                for (size_t s = 0; s < supports; ++s)
                    text += ",";
                text += ",," + quoted(toUtf8(missingText(row))) + "\r\n";
                continue;
            }
            // F stays empty when the check was not made; the reason is then in the message field.
            text += std::string(",") + (p->converged() ? "yes" : "no") + "," +
                    jsonNumber(p->topDeflection) + "," + jsonNumber(p->tipDeflection) + "," +
                    jsonNumber(p->moment.value);
            for (size_t s = 0; s < supports; ++s)
                text += "," + (s < p->tiebacks.size() ? jsonNumber(p->tiebacks[s].perTieback)
                                                      : std::string());
            text += "," +
                    (p->limitEquilibrium.made ? jsonNumber(p->limitEquilibrium.strengthFactor)
                                              : std::string()) +
                    ",";
            text += quoted(toUtf8(csvMessage(row, *p))) + "\r\n";
        }
    return QByteArray::fromStdString(text);
}

// Writes the units, the target factor, one entry per length and one object per problem with its
// required embedments and a row per length; exitStatus is the status the process will end with, so
// readers of the document see it too.
QByteArray sweepJson(const TStudyResult& study, const std::string& version, int exitStatus) {
    const app::TStudyPlan& plan = study.plan;
    const UnitNames u = unitNames(unitsCodeOf(study));
    // LengthScale converts the lengths of the limit-equilibrium check into the unit of wall
    // lengths in limitEquilibriumJson.
    const double scale = plan.LengthScale();
    QJsonObject root;
    root["version"] = QString::fromStdString(version);
    root["file"] = plan.dataFile;
    root["units"] = QJsonObject{{"system", u.system},
                                {"wallLength", plan.LengthUnit()},
                                {"length", u.length},
                                {"force", u.force},
                                {"moment", u.moment}};
    root["targetFactor"] = number(study.targetFactor);
    QJsonArray lengths;
    for (const TStudyRow& row : study.rows) {
        QJsonObject o{{"wallLength", number(row.wallLength)},
                      {"increments", row.increments},
                      {"status", QString::fromStdString(statusText(row))}};
        // The key is left out when the length has no message.
        if (!row.message.isEmpty()) o["message"] = row.message;
        lengths.append(o);
    }
    root["lengths"] = lengths;
    QJsonArray problems;
    for (size_t k = 0; k < study.ProblemCount(); ++k) {
        QJsonObject problem{
            {"label", study.ProblemLabel(k)},
            {"requiredEmbedment", optionalNumber(study.RequiredEmbedment(k, false))},
            {"requiredEmbedmentAtTarget", optionalNumber(study.RequiredEmbedment(k, true))}};
        QJsonArray rows;
        for (size_t r = 0; r < study.rows.size(); ++r) {
            const TStudyRow& row = study.rows[r];
            QJsonObject o{{"wallLength", number(row.wallLength)},
                          {"embedment", number(plan.ShownEmbedment(row.increments, k))},
                          {"status", QString::fromStdString(statusText(row))}};
            const ProblemSummary* p = study.Problem(r, k);
            if (!p) {
                o["analysed"] = false;
                o["message"] = row.message;
                rows.append(o);
                continue;
            }
            // Every analysed row sets the title again; the last analysed row's title is the one
            // kept.
            problem["title"] = QString::fromStdString(toUtf8(p->title));
            o["analysed"] = true;
            o["converged"] = p->converged();
            QJsonArray warnings;
            for (const std::string& w : problemWarnings(*p))
                warnings.append(QString::fromStdString(w));
            o["warnings"] = warnings;
            o["topDeflection"] = number(p->topDeflection);
            o["tipDeflection"] = number(p->tipDeflection);
            o["maxMoment"] = QJsonObject{{"value", number(p->moment.value)},
                                         {"depth", number(p->moment.depth)},
                                         {"station", p->moment.station}};
            QJsonArray supports;
            for (const auto& t : p->tiebacks)
                supports.append(
                    QJsonObject{{"station", t.station},
                                {"depth", number(t.depth)},
                                {"forcePerTieback", number(t.perTieback)},
                                {"horizontalForcePerStation", number(t.horizontalPerStation)}});
            o["supportForces"] = supports;
            o["strengthFactor"] = p->limitEquilibrium.made
                                      ? number(p->limitEquilibrium.strengthFactor)
                                      : QJsonValue();
            o["limitEquilibrium"] = limitEquilibriumJson(p->limitEquilibrium, scale);
            rows.append(o);
        }
        problem["rows"] = rows;
        problems.append(problem);
    }
    root["problems"] = problems;
    root["cancelled"] = study.cancelled;
    root["exitStatus"] = exitStatus;
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace korvel::cli

#endif
