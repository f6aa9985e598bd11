#include "engine/checks/check_report.h"

#include "engine/checks/check_text.h"
#include "engine/common/channel.h"
#include "engine/common/fixed_format.h"
#include "engine/common/run_outputs.h"
#include "engine/pressure/section_layout.h"

#include <algorithm>
#include <string>

namespace korvel::engine::checks {
namespace {

constexpr size_t kLabelWidth = 44;

void row(OutputChannel& out, std::string label, const std::string& value) {
    label.resize(std::max(label.size() + 1, kLabelWidth), ' ');
    out.line(Line().x(6).text(label).text("= ").text(value));
}

std::string forceUnit(int units) {
    return units == 1 ? "LBS" : units == 2 ? "KN" : "F";
}
std::string momentUnit(int units) {
    return units == 1 ? "LBS-IN" : units == 2 ? "KN-M" : "F-L";
}

std::string perWidth(double value, const std::string& unit) {
    const std::string number = Line().pe(value, 11, 4).str();
    return number.substr(number.find_first_not_of(' ')) + " " + unit + " PER WA";
}

std::string methodText(const EmbedmentCheck& c) {
    switch (c.supports.method) {
    case Method::Cantilever:
        return "CANTILEVER, FULL METHOD (NET PRESSURES REVERSED NEAR THE TOE)";
    case Method::SingleSupport:
        return "FREE EARTH SUPPORT, ONE SUPPORT LEVEL AT " +
               lengthText(c.supports.depth, c.unitsCode);
    case Method::MultipleSupports:
        break;
    }
    return "MOMENTS ABOUT THE LOWEST OF " + std::to_string(c.supportLevels) +
           " SUPPORT LEVELS, AT " + lengthText(c.supports.depth, c.unitsCode);
}

std::string factorText(const EmbedmentCheck& c) {
    if (c.factorAbove) return "> " + decimal(kLargestFactor, 0);
    if (c.factorBelow) return "< " + decimal(kSmallestFactor, 2);
    return decimal(c.factor, 2);
}

std::string requiredText(const std::optional<double>& length, int units) {
    return length ? lengthText(*length, units) : "NONE HOLDS";
}

} // namespace

void writeEmbedmentSection(OutputChannel& out, const EmbedmentCheck& c) {
    writeSectionTitle(out, "LIMIT-EQUILIBRIUM CHECK OF THE EMBEDMENT");
    if (!c.made) {
        out.line(Line().x(6).text("CHECK NOT MADE: ").text(c.reason));
        return;
    }
    const int u = c.unitsCode;
    row(out, "METHOD", methodText(c));
    row(out, "RESISTING SIDE",
        c.soldierPiles ? "ULTIMATE RESISTANCE OF THE P-Y CURVES (SOLDIER PILES, WA/WP >= 1.1)"
                       : "RANKINE PASSIVE EARTH PRESSURE (CONTINUOUS WALL)");
    out.line(Line().x(6).text("F DIVIDES THE SOIL STRENGTH, TAN(PHI), C AND CU, ON BOTH SIDES"));
    row(out, "EMBEDMENT BELOW THE EXCAVATION LEVEL", lengthText(c.embedment, u));
    row(out, "REQUIRED EMBEDMENT AT F = 1", requiredText(c.required, u));
    row(out, "REQUIRED EMBEDMENT AT THE TARGET F = " + decimal(c.targetFactor, 2),
        requiredText(c.requiredAtTarget, u));
    row(out, "F OF THE WALL AS BUILT", factorText(c));
    if (c.required) {
        row(out,
            c.supports.method == Method::MultipleSupports
                ? "MAX. MOMENT BELOW LOWEST SUPPORT AT F = 1"
                : "CLASSICAL MAXIMUM MOMENT AT F = 1",
            perWidth(c.classicalMoment, momentUnit(u)));
        if (c.supportForce)
            row(out, "CLASSICAL SUPPORT FORCE AT F = 1", perWidth(*c.supportForce, forceUnit(u)));
    }
    if (c.supports.method == Method::MultipleSupports)
        out.line(Line().x(6).text("THE SUPPORT FORCES ARE THOSE OF THE P-Y ANALYSIS"));
    for (const std::string& w : c.warnings) {
        out.blank();
        out.line(std::string(kWarningLead) + w);
    }
}

LimitEquilibriumSummary summaryOf(const EmbedmentCheck& c) {
    LimitEquilibriumSummary s;
    s.made = c.made;
    s.reason = c.reason;
    s.targetFactor = c.targetFactor;
    if (!c.made) return s;
    s.method = c.supports.method == Method::Cantilever      ? "cantilever"
               : c.supports.method == Method::SingleSupport ? "single support"
                                                            : "multiple supports";
    s.embedment = c.embedment;
    s.requiredEmbedment = c.required;
    s.requiredEmbedmentAtTarget = c.requiredAtTarget;
    s.strengthFactor = c.factor;
    s.classicalMaxMoment = c.classicalMoment;
    s.classicalSupportForce = c.supportForce;
    s.warnings = c.warnings;
    return s;
}

LimitEquilibriumSummary runEmbedmentCheck(const Problem& problem, double sigmaExc,
                                          const RunOutputs& outputs) {
    const EmbedmentCheck check = checkEmbedment(problem, sigmaExc, outputs.workDir);
    writeEmbedmentSection(outputs.report, check);
    return summaryOf(check);
}

} // namespace korvel::engine::checks
