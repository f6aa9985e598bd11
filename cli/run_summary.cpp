#include "cli/run_summary.h"

#include "cli/number_format.h"
#include "cli/text_encoding.h"
#include "cli/unit_names.h"

#include <algorithm>
#include <cmath>

namespace korvel::cli {
namespace {

using engine::ProblemKind;
using engine::ProblemSummary;

// "0.51234 in at 146.4 in (station 12)"
std::string extremeText(const engine::Extreme& e, const char* unit, const UnitNames& u) {
    return figure(e.value) + " " + unit + " at " + figure(e.depth) + " " + u.length + " (station " +
           std::to_string(e.station) + ")";
}

std::string outcomeText(const ProblemSummary& p) {
    std::string text = std::to_string(p.iterations) + ", ";
    text += p.converged() ? "converged" : "NOT CONVERGED";
    const auto warnings = problemWarnings(p);
    for (size_t k = 0; k < warnings.size(); ++k)
        text += (k == 0 ? "; warning: " : "; ") + warnings[k];
    return text;
}

// A length of the check in the unit engineers read it in: feet for English units.
std::string checkLength(double length, int unitsCode) {
    const double value = unitsCode == 1 ? length / 12 : length;
    const char* unit = unitsCode == 1 ? "ft" : unitsCode == 2 ? "m" : "L";
    return figure(std::round(value * 100) / 100) + " " + unit;
}

std::string factorFigure(double factor) {
    return figure(std::round(factor * 100) / 100);
}

void writeRow(std::ostream& out, const std::string& name, const std::string& value) {
    std::string padded = "    " + name;
    padded.resize(std::max<size_t>(padded.size() + 1, 22), ' ');
    out << padded << value << '\n';
}

void writeProblem(std::ostream& out, const ProblemSummary& p) {
    const UnitNames u = unitNames(p.unitsCode);
    out << "  " << problemLabel(p) << ": " << printable(p.title) << " (" << u.system << " units)\n";
    if (p.earthPressureSprings) writeRow(out, "soil model", "earth-pressure springs");
    writeRow(out, "iterations", outcomeText(p));
    writeRow(out, "max |deflection|", extremeText(p.deflection, u.length, u));
    writeRow(out, "max |moment|", extremeText(p.moment, u.moment, u));
    writeRow(out, "max |shear|", extremeText(p.shear, u.force, u));
    for (size_t k = 0; k < p.tiebacks.size(); ++k) {
        const auto& t = p.tiebacks[k];
        writeRow(out, "tieback " + std::to_string(k + 1),
                 figure(t.perTieback) + " " + u.force + " per tieback at " + figure(t.depth) + " " +
                     u.length + " (station " + std::to_string(t.station) + "; " +
                     figure(t.perStation) + " " + u.force + " per station, horizontal " +
                     figure(t.horizontalPerStation) + " " + u.force + ")");
    }
    writeRow(out, "limit equilibrium", limitEquilibriumText(p));
}

} // namespace

std::vector<std::string> problemWarnings(const ProblemSummary& p) {
    std::vector<std::string> warnings;
    if (p.offCurve) warnings.emplace_back("DEFLECTION OFF Q - W CURVES");
    if (p.exceedingStations > 0)
        warnings.push_back("MAX ALLOWABLE DEFLECTION EXCEEDED AT " +
                           std::to_string(p.exceedingStations) + " STATIONS");
    if (p.notClosedStations > 0)
        warnings.emplace_back("SOLUTION NOT CLOSED WITHIN SPECIFIED TOLERANCE");
    for (const std::string& w : p.limitEquilibrium.warnings)
        warnings.push_back(w);
    return warnings;
}

std::string limitEquilibriumText(const ProblemSummary& p) {
    const engine::LimitEquilibriumSummary& le = p.limitEquilibrium;
    if (!le.made) return "check not made: " + printable(le.reason);
    const int units = p.unitsCode;
    std::string text = "embedment " + checkLength(le.embedment, units) + ": F ";
    text += le.strengthFactor >= 10 ? "> 10" : "= " + factorFigure(le.strengthFactor);
    const std::string target = factorFigure(le.targetFactor);
    if (le.requiredEmbedmentAtTarget)
        text +=
            ", needs " + checkLength(*le.requiredEmbedmentAtTarget, units) + " for F = " + target;
    else
        text += ", no embedment holds for F = " + target;
    return text;
}

std::string problemLabel(const ProblemSummary& p) {
    switch (p.kind) {
    case ProblemKind::Stage:
        return "Stage " + std::to_string(p.number) + " of " + std::to_string(p.stages);
    case ProblemKind::ShortTerm:
        return "Short term";
    case ProblemKind::LongTerm:
        return "Long term";
    case ProblemKind::Single:
        break;
    }
    return "Analysis";
}

void writeTextSummary(std::ostream& out, const FileRun& run) {
    out << printable(run.file) << '\n';
    const char* failure = run.status == FileStatus::NotAnalysed   ? "not analysed: "
                          : run.status == FileStatus::NotWritten  ? "not written: "
                          : run.status == FileStatus::Interrupted ? ""
                                                                  : nullptr;
    if (failure) {
        out << "  " << failure << printable(run.message) << "\n\n";
        return;
    }
    out << "  report " << printable(run.outputs.report.string()) << ", plot data "
        << printable(run.outputs.plot.string()) << ", run notes "
        << printable(run.outputs.notes.string()) << '\n';
    for (const std::string& warning : run.summary.inputWarnings)
        out << "  warning: " << printable(warning) << '\n';
    for (const auto& p : run.summary.problems)
        writeProblem(out, p);
    if (run.status == FileStatus::ErrorStop)
        out << "  ended at an error stop: " << printable(run.message) << '\n';
    out << '\n';
}

void writeFailureLine(std::ostream& err, const FileRun& run) {
    if (run.status == FileStatus::Completed) return;
    err << "korvel: " << printable(run.file) << ": " << printable(run.message) << '\n';
}

} // namespace korvel::cli
