/*
 * Writes the machine-readable summary of a run as one JSON document. JsonSummaryWriter streams it:
 * begin opens the object and the "files" array, file adds one entry per data file, and end closes
 * the array and adds the exit status. The shared firstFile_ flag decides whether a comma goes
 * before an entry and how end closes the array, so begin must come first and end last. Inside each
 * file entry, writeProblem renders one analysed problem: its units, extremes, tiebacks and
 * limit-equilibrium check. Text goes through jsonString and numbers through jsonNumber; the
 * indentation is literal text that follows the nesting depth.
 */
#include "cli/json_summary.h"

#include "cli/number_format.h"
#include "cli/run_summary.h"
#include "cli/text_encoding.h"
#include "cli/unit_names.h"

namespace korvel::cli {
namespace {

using engine::ProblemKind;
using engine::ProblemSummary;

// Single breaks to the return after the switch, so Single and any value outside the listed
// enumerators both give "single".
const char* kindName(ProblemKind kind) {
    switch (kind) {
    case ProblemKind::Stage:
        return "stage";
    case ProblemKind::ShortTerm:
        return "short-term";
    case ProblemKind::LongTerm:
        return "long-term";
    case ProblemKind::Single:
        break;
    }
    return "single";
}

// As in kindName, NotAnalysed and any unlisted value both end at the return after the switch.
const char* statusName(FileStatus status) {
    switch (status) {
    case FileStatus::Completed:
        return "completed";
    case FileStatus::ErrorStop:
        return "error-stop";
    case FileStatus::NotWritten:
        return "not-written";
    case FileStatus::Interrupted:
        return "interrupted";
    case FileStatus::NotAnalysed:
        break;
    }
    return "not-analysed";
}

// The value and depth go through jsonNumber, so a non-finite extreme becomes null; the station is
// an integer and is written as it is.
std::string extremeJson(const engine::Extreme& e) {
    return "{\"value\": " + jsonNumber(e.value) + ", \"depth\": " + jsonNumber(e.depth) +
           ", \"station\": " + std::to_string(e.station) + "}";
}

// An empty optional and a held non-finite value both come out as null, so a reader cannot tell
// these two cases apart.
std::string optionalNumber(const std::optional<double>& value) {
    return value ? jsonNumber(*value) : "null";
}

// The check of the embedment: lengths in the run's length unit, forces and moments per WA.
std::string limitEquilibriumJson(const engine::LimitEquilibriumSummary& le) {
    // Fields that only mean something when the check was made become null when it was not; the
    // argument is still formatted before it is dropped.
    const auto made = [&](const std::string& value) { return le.made ? value : "null"; };
    // "reason" is the reverse of the others: null when the check was made. targetFactor is written
    // in both cases. classicalMaxMoment follows whether requiredEmbedment holds a value, not
    // `made`.
    return "{\"made\": " + std::string(le.made ? "true" : "false") +
           ", \"reason\": " + (le.made ? "null" : jsonString(le.reason)) +
           ", \"method\": " + made(jsonString(le.method)) +
           ", \"embedment\": " + made(jsonNumber(le.embedment)) +
           ", \"requiredEmbedment\": " + optionalNumber(le.requiredEmbedment) +
           ", \"targetFactor\": " + jsonNumber(le.targetFactor) +
           ", \"requiredEmbedmentAtTarget\": " + optionalNumber(le.requiredEmbedmentAtTarget) +
           ", \"strengthFactor\": " + made(jsonNumber(le.strengthFactor)) +
           ", \"classicalMaxMoment\": " +
           (le.requiredEmbedment ? jsonNumber(le.classicalMaxMoment) : "null") +
           ", \"classicalSupportForce\": " + optionalNumber(le.classicalSupportForce) + "}";
}

void writeProblem(std::ostream& out, const ProblemSummary& p) {
    // The unit names come from each problem's own units code, so problems in one file may report
    // different units.
    const UnitNames u = unitNames(p.unitsCode);
    out << "        {\n";
    out << "          \"title\": " << jsonString(p.title) << ",\n";
    out << "          \"analysis\": \"" << kindName(p.kind) << "\",\n";
    out << "          \"problem\": " << p.number << ",\n";
    // For a stage problem the stage number is the problem number; "stage" and "stages" appear only
    // for this kind.
    if (p.kind == ProblemKind::Stage)
        out << "          \"stage\": " << p.number << ",\n"
            << "          \"stages\": " << p.stages << ",\n";
    out << "          \"units\": {\"system\": \"" << u.system << "\", \"length\": \"" << u.length
        << "\", \"force\": \"" << u.force << "\", \"moment\": \"" << u.moment << "\"},\n";
    out << "          \"iterations\": " << p.iterations << ",\n";
    out << "          \"converged\": " << (p.converged() ? "true" : "false") << ",\n";
    out << "          \"warnings\": [";
    // The warnings come from problemWarnings, the helper the run summary uses, with each one
    // escaped as a JSON string.
    const auto warnings = problemWarnings(p);
    for (size_t k = 0; k < warnings.size(); ++k)
        out << (k ? ", " : "") << jsonString(warnings[k]);
    out << "],\n";
    out << "          \"maxDeflection\": " << extremeJson(p.deflection) << ",\n";
    out << "          \"maxMoment\": " << extremeJson(p.moment) << ",\n";
    out << "          \"maxShear\": " << extremeJson(p.shear) << ",\n";
    out << "          \"tiebacks\": [";
    for (size_t k = 0; k < p.tiebacks.size(); ++k) {
        const auto& t = p.tiebacks[k];
        // Tiebacks are numbered from 1 by their place in the list, and each starts on a new line,
        // with a comma before all but the first.
        out << (k ? "," : "") << "\n            {\"number\": " << k + 1
            << ", \"station\": " << t.station << ", \"depth\": " << jsonNumber(t.depth)
            << ", \"horizontalForcePerStation\": " << jsonNumber(t.horizontalPerStation)
            << ", \"forcePerStation\": " << jsonNumber(t.perStation)
            << ", \"forcePerTieback\": " << jsonNumber(t.perTieback) << "}";
    }
    // An empty list closes on the same line as "[]"; otherwise the bracket goes on its own,
    // indented line.
    out << (p.tiebacks.empty() ? "],\n" : "\n          ],\n");
    out << "          \"limitEquilibrium\": " << limitEquilibriumJson(p.limitEquilibrium) << "\n";
    out << "        }";
}

} // namespace

std::string jsonString(const std::string& text) {
    static const char* const hex = "0123456789abcdef";
    std::string out = "\"";
    for (const char ch : toUtf8(text)) {
        // The byte is compared and used as an index as unsigned, because `ch` can be negative
        // where char is signed.
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

void JsonSummaryWriter::begin(const std::string& version) {
    out_ << "{\n  \"version\": " << jsonString(version) << ",\n  \"files\": [";
}

void JsonSummaryWriter::file(const FileRun& run) {
    // Only the first entry goes without a leading comma.
    out_ << (firstFile_ ? "\n" : ",\n");
    firstFile_ = false;
    out_ << "    {\n";
    out_ << "      \"file\": " << jsonString(run.file) << ",\n";
    out_ << "      \"status\": \"" << statusName(run.status) << "\",\n";
    // The "message" key is left out entirely when there is no message, rather than written as an
    // empty string.
    if (!run.message.empty()) out_ << "      \"message\": " << jsonString(run.message) << ",\n";
    out_ << "      \"report\": " << jsonString(run.outputs.report.string()) << ",\n";
    out_ << "      \"plot\": " << jsonString(run.outputs.plot.string()) << ",\n";
    out_ << "      \"notes\": " << jsonString(run.outputs.notes.string()) << ",\n";
    out_ << "      \"inputWarnings\": [";
    for (size_t k = 0; k < run.summary.inputWarnings.size(); ++k)
        out_ << (k ? ", " : "") << jsonString(run.summary.inputWarnings[k]);
    out_ << "],\n";
    out_ << "      \"problems\": [";
    for (size_t k = 0; k < run.summary.problems.size(); ++k) {
        out_ << (k ? ",\n" : "\n");
        writeProblem(out_, run.summary.problems[k]);
    }
    out_ << (run.summary.problems.empty() ? "]\n" : "\n      ]\n");
    out_ << "    }";
    // The stream is flushed after each file, so a reader following the output sees each finished
    // entry while later files are still running.
    out_.flush();
}

void JsonSummaryWriter::end(int exitStatus) {
    // With no files, the array closes right after the "[" written by begin, giving "files": [].
    // Otherwise the bracket goes on its own line.
    out_ << (firstFile_ ? "],\n" : "\n  ],\n");
    out_ << "  \"exitStatus\": " << exitStatus << "\n}\n";
}

} // namespace korvel::cli
