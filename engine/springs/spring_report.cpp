#include "engine/springs/spring_report.h"

#include "engine/common/channel.h"
#include "engine/common/fixed_format.h"
#include "engine/pressure/section_layout.h"
#include "engine/springs/spring_soil.h"

#include <algorithm>
#include <cmath>

namespace korvel::engine::springs {
namespace {

constexpr int kValueWidth = 11; // 1X E10.3

void labelLine(OutputChannel& out, std::string_view label, const std::string& value) {
    out.line(Line().x(6).text(label).text(value));
}

void writeModelWords(OutputChannel& out) {
    out.line(Line().x(6).text("ON EACH SIDE THAT HAS SOIL THE PRESSURE ON THE WALL IS"));
    out.line(Line().x(6).text("SIGMA = SIGMA0 - KH*DELTA, LIMITED TO ACTIVE <= SIGMA <= PASSIVE,"));
    out.line(Line().x(6).text("DELTA BEING THE WALL'S MOVEMENT AWAY FROM THAT SIDE; EACH STAGE"));
    out.line(Line().x(6).text("STARTS AT REST. THE NET PRESSURE OF BOTH SIDES TIMES WA IS THE"));
    out.line(Line().x(6).text("SOIL REACTION."));
    out.blank();
}

void writeChoices(OutputChannel& out, const SpringSoil& soil) {
    const ModelOptions& o = soil.settings().options;
    labelLine(out,
              "WALL FRICTION ANGLE                    = ", formatE(o.wallFriction, 10, 3) + " DEG");
    labelLine(out, "ACTIVE COEFFICIENT                     = ",
              o.wallFriction > 0 ? "COULOMB, NORMAL COMPONENT" : "RANKINE");
    labelLine(out, "PASSIVE COEFFICIENT                    = ",
              o.wallFriction > 0 ? "LANCELLOTTA (2002)" : "RANKINE");
    if (o.springModulusFactor != 1)
        labelLine(out, "FACTOR ON EVERY SUBGRADE MODULUS       = ",
                  formatE(o.springModulusFactor, 10, 3));
}

std::string modulusText(const SpringSoil& soil, const ColumnLayer& layer, const UnitLabels& u) {
    const ModelOptions& o = soil.settings().options;
    switch (soil.modulusSource(layer)) {
    case ModulusSource::EveryLayer:
        return "GIVEN FOR EVERY LAYER " + formatScaledE(*o.springModulus, 10, 3) + " " +
               modulusUnit(u);
    case ModulusSource::Layer: {
        const LayerSpringModulus& m = *o.springModulusOfLayer(layer.number);
        return "GIVEN " + formatScaledE(m.top, 10, 3) + " TO " + formatScaledE(m.bottom, 10, 3) +
               " " + modulusUnit(u);
    }
    case ModulusSource::Criterion:
        break;
    }
    return SpringSoil::criterionModulusRule(layer.code);
}

void writeCoefficientRow(OutputChannel& out, const SpringSoil& soil, const ColumnLayer& layer,
                         WallSide side, const UnitLabels& u) {
    const double z = std::max(layer.top, soil.column().surface(side));
    const LayerCoefficients k = soil.coefficients(layer, side, z);
    out.line(Line()
                 .x(6)
                 .i(layer.number, 4)
                 .x(2)
                 .a(side == WallSide::Backfill ? "BACKFILL" : "EXCAVATION", 10)
                 .f(k.friction, 8, 2)
                 .x(1)
                 .e(k.k0, 10, 3)
                 .x(1)
                 .e(k.ka, 10, 3)
                 .x(1)
                 .e(k.kp, 10, 3)
                 .x(2)
                 .a(k.totalStress ? "TOTAL" : "EFFECTIVE", 9)
                 .x(2)
                 .text(modulusText(soil, layer, u)));
}

void writeCoefficients(OutputChannel& out, const SpringSoil& soil, const UnitLabels& u) {
    out.blank();
    std::string heading = "      LAYER SIDE      " + rightAligned("PHI", 8);
    for (const char* name : {"K0", "KA", "KP"})
        heading += rightAligned(name, kValueWidth);
    out.line(heading + "  STRESS     SUBGRADE MODULUS KH");
    out.line(rightAligned("DEG", 30));
    out.blank();
    const SoilColumn& column = soil.column();
    for (const ColumnLayer& layer : column.layers()) {
        writeCoefficientRow(out, soil, layer, WallSide::Backfill, u);
        if (layer.bottom > column.surface(WallSide::Excavation))
            writeCoefficientRow(out, soil, layer, WallSide::Excavation, u);
    }
}

std::string dashedTitle(std::string_view title, int width) {
    const int dashes = width - static_cast<int>(title.size()) - 2;
    const int left = dashes / 2;
    return std::string(static_cast<size_t>(left), '-') + " " + std::string(title) + " " +
           std::string(static_cast<size_t>(dashes - left), '-');
}

void writeDepthTable(OutputChannel& out, const std::vector<SpringDepth>& depths,
                     const UnitLabels& u) {
    out.blank();
    out.line(Line().x(6).text("THE LAWS AT THE CURVE DEPTHS (PRESSURES IN " + pressureUnit(u) +
                              ", KH IN " + modulusUnit(u) + ")"));
    out.blank();
    const std::string group = dashedTitle("BACKFILL SIDE", 4 * kValueWidth - 1);
    out.line(
        Line().x(16).text(group).x(1).text(dashedTitle("EXCAVATION SIDE", 4 * kValueWidth - 1)));
    std::string heading = rightAligned("DEPTH", 15);
    for (int side = 0; side < 2; ++side)
        for (const char* name : {"ACTIVE", "AT REST", "PASSIVE", "KH"})
            heading += rightAligned(name, kValueWidth);
    out.line(heading);
    out.line(rightAligned(u.L2, 15));
    for (const SpringDepth& d : depths) {
        Line row;
        row.x(4).f(d.depth, 11, 2);
        for (const SideLaw* law : {&d.backfill, &d.excavation})
            row.x(1)
                .e(law->active, 10, 3)
                .x(1)
                .e(law->atRest, 10, 3)
                .x(1)
                .e(law->passive, 10, 3)
                .x(1)
                .e(law->modulus, 10, 3);
        out.line(row);
    }
}

} // namespace

std::string pressureUnit(const UnitLabels& labels) {
    return labels.F3 + "/" + labels.L2 + "**2";
}

std::string modulusUnit(const UnitLabels& labels) {
    return labels.F3 + "/" + labels.L2 + "**3";
}

void writeSpringSection(OutputChannel& out, const UnitLabels& labels, const SpringSoil& soil,
                        const std::vector<SpringDepth>& depths) {
    writeSectionTitle(out, "EARTH-PRESSURE SPRINGS");
    writeModelWords(out);
    writeChoices(out, soil);
    writeCoefficients(out, soil, labels);
    writeDepthTable(out, depths, labels);
}

void writeSpringWarning(const RunOutputs& outputs, const std::string& text) {
    for (OutputChannel* channel : {&outputs.report, &outputs.notes}) {
        channel->blank();
        channel->line("     ***** WARNING -- " + text);
    }
}

std::string pressureState(const SideLaw& law, double pressure) {
    if (!law.soil) return "NO SOIL";
    const double tolerance =
        1e-9 * std::max({std::fabs(law.active), std::fabs(law.passive), 1e-30});
    if (pressure >= law.passive - tolerance) return "PASSIVE";
    if (pressure <= law.active + tolerance) return "ACTIVE";
    return "ELASTIC";
}

} // namespace korvel::engine::springs
