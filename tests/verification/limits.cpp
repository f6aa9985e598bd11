/*
 * Computes the values that fill the limits chapter's template, plus its one figure, from runs of
 * small models. limitPage calls one function per topic. Each function runs its models through the
 * Suite and reads deflections, moments, curve points, profile rows or report text, then writes
 * formatted numbers under its own keys in page.values. The hand values set beside them use the
 * constants below, in pounds and inches. The functions share only the page, and their keys do not
 * overlap, so their order affects nothing but when each key is written.
 */
#include "tests/verification/limits.h"

#include "tests/support/temp_dir.h"
#include "tests/verification/number_text.h"
#include "tests/verification/svg_chart.h"

#include <cmath>
#include <stdexcept>

namespace korvel::verification {
namespace {

// Degrees per radian: dividing an angle in degrees by it gives the radians std::tan expects.
constexpr double kDegree = 57.29579926;
// Water's unit weight in lb/in³, 0.036, which the embedment working equates with 62.2 pcf.
constexpr double kGammaWater = 0.036;
// The sand's unit weight, 120/1728 lb/in³ (120 pcf). softClay also uses it as the clay's γ.
constexpr double kSand = 0.069444444;

// Rankine's active coefficient for level ground, tan²(45° − φ/2). For example, φ = 30 gives
// tan²(30°) = 1/3 = 0.3333.
double levelKa(double phi) {
    return std::pow(std::tan((45 - phi / 2) / kDegree), 2);
}

// Takes the pass count from the first report line that begins with the results heading. std::stoi
// skips the spaces after the marker and reads the integer. A report without the heading throws.
int iterations(const ModelRun& run) {
    const auto lines = test::splitLines(run.report);
    const std::string marker = "     RESULTS -- ITERATION";
    for (const auto& line : lines)
        if (line.rfind(marker, 0) == 0) return std::stoi(line.substr(marker.size()));
    throw std::runtime_error(run.name + ": no results heading");
}

// True when the report contains the engine's warning that deflections lie off their curves.
bool offCurve(const ModelRun& run) {
    return run.report.find("DEFLECTION OFF Q - W CURVES") != std::string::npos;
}

// Returns the first curve in the block whose depth lies within 0.006 of the one asked for. Callers
// pass depths such as 120.1 because a layer's curves sit 0.1 in inside it.
const std::vector<double>& curveAt(const PlotBlock& block, double depth) {
    for (const auto& [d, values] : block.curves)
        if (std::fabs(d - depth) < 0.006) return values;
    throw std::runtime_error("no curve at depth " + std::to_string(depth));
}

// Rows are matched to 1e-6 with no interpolation, so only depths that fall exactly on a generated
// row can be asked for.
double profileAt(const ModelRun& run, double depth) {
    for (const ProfileRow& r : run.profile)
        if (std::fabs(r.depth - depth) < 1e-6) return r.total;
    throw std::runtime_error(run.name + ": no profile row at " + std::to_string(depth));
}

void softClay(const Suite& suite, LimitPage& page) {
    const ModelRun run = suite.run("limit-soft-clay-sheet-pile.kv5d");
    const auto rows = wallRows(run.block());
    const double c = 1.5, h = 120;
    auto& v = page.values;
    // With γ = 0.069444 lb/in³, H = 120 in and c = 1.5 psi, the stability number γH/c = 8.333/1.5
    // = 5.556, and the net pressure γH − 4c = 8.333 − 6 = 2.333 psi.
    v["clay-stability"] = num(kSand * h / c, 3);
    v["clay-net"] = num(kSand * h - 4 * c, 3);
    v["clay-iterations"] = std::to_string(iterations(run));
    v["clay-top"] = num(rows.front()[Deflection], 3);
    v["clay-moment"] = num(largest(rows, Moment)[Moment], 3);
    v["clay-offcurve"] = offCurve(run) ? "with the warning that deflections lie off their curves"
                                       : "without a warning";
}

void sandWidth(const Suite& suite, LimitPage& page) {
    const auto a = wallRows(suite.run("limit-sand-width-12.kv5d").block());
    const auto b = wallRows(suite.run("limit-sand-width-36.kv5d").block());
    auto& v = page.values;
    v["width-top-12"] = num(a.front()[Deflection], 4);
    v["width-top-36"] = num(b.front()[Deflection], 4);
    // Each moment is divided by its model's width, 12 or 36, so the two are compared per inch of
    // width. width-ratio is the relative change in top deflection from the narrow model to the
    // wide one.
    v["width-moment-12"] = num(largest(a, Moment)[Moment] / 12, 4);
    v["width-moment-36"] = num(largest(b, Moment)[Moment] / 36, 4);
    v["width-ratio"] = percent(b.front()[Deflection] / a.front()[Deflection] - 1, 2);
}

void slopedBackfill(const Suite& suite, LimitPage& page) {
    const ModelRun run = suite.run("limit-sloped-backfill.kv5d");
    const auto coefficients =
        run.reportTable("      * ACTIVE AND PASSIVE EARTH PRESSURE COEFFICIENT");
    // The first row, second column of the coefficient table is taken as the sloped case's active
    // coefficient. It is printed beside the level-ground value for φ = 30.
    const double ka = coefficients.at(0).at(1);
    const double above = profileAt(run, 120);
    const auto& curve = curveAt(run.block(), 120.1);
    // Index 2k + 1 holds the p of pair k, so this is pair 16.
    const double offset = curve.at(2 * 16 + 1) / 12; // backfill side at y = 0: +A, per inch
    auto& v = page.values;
    v["slope-ka"] = num(ka, 4);
    v["slope-ka-level"] = num(levelKa(30), 4);
    v["slope-pressure"] = num(above, 4);
    v["slope-offset"] = num(offset, 4);
    v["slope-ratio"] = percent(offset / above, 3);
}

void backfillWeight(const Suite& suite, LimitPage& page) {
    const ModelRun run = suite.run("limit-backfill-unit-weight.kv5d");
    const double h = 120, z = 66, submerged = kSand - kGammaWater;
    // The curve sits at the depth of the boundary plus 66 in, that is 186 in.
    const auto& curve = curveAt(run.block(), h + z);
    const double offset = curve.at(2 * 16 + 1);
    // Subtracting the p at pair 16 (the index 33 read above) removes the offset, leaving only the
    // soil's resistance in the plateau.
    const double pu = curve.at(1) - offset; // point 1: the backfill side's plateau
    // This is the true effective vertical stress divided by the one the program's submerged weight
    // gives over the whole depth. With γ' = 0.069444 − 0.036 = 0.033444, the true stress is 8.333
    // + 2.207 = 10.541 and the program's is 0.033444 × 186 = 6.221, so the ratio is 1.694.
    const double ratio = (kSand * h + submerged * z) / (submerged * (h + z));
    auto& v = page.values;
    v["weight-gamma"] = num(submerged, 4);
    v["weight-pu"] = num(pu, 4);
    v["weight-ratio"] = num(ratio, 3);
    v["weight-pu-true"] = num(pu * ratio, 4);
    v["weight-program-stress"] = num(submerged * (h + z), 4);
    v["weight-true-stress"] = num(kSand * h + submerged * z, 4);
}

void trapezoidWater(const Suite& suite, LimitPage& page) {
    const ModelRun run = suite.run("limit-trapezoid-water.kv5d");
    const double h = 240, zw = 120, q = 1.7361111, ka = levelKa(30);
    const double submerged = kSand - kGammaWater;
    // Hand resultants down to 240 in, with water at 120 and ka = 1/3. Soil is 166.67 + 333.33 +
    // 80.27 = 580.27. Water is 0.036 × 120²/2 = 259.2. Surcharge is ka·q·h = 138.89. The water
    // share is therefore 259.2/978.36 = 26.5 %.
    const double soil = ka * kSand * zw * zw / 2 + ka * kSand * zw * (h - zw) +
                        ka * submerged * (h - zw) * (h - zw) / 2;
    const double water = kGammaWater * (h - zw) * (h - zw) / 2;
    const double surcharge = ka * q * h;
    double area = 0;
    // Integrates the generated profile by the trapezoid rule. The loop stops after the first
    // segment that ends at or below h, so the area reaches that row.
    for (size_t k = 1; k < run.profile.size(); ++k) {
        const ProfileRow &a = run.profile[k - 1], &b = run.profile[k];
        area += (a.total + b.total) / 2 * (b.depth - a.depth);
        if (b.depth >= h - 1e-9) break;
    }
    auto& v = page.values;
    v["trap-area"] = num(area, 4);
    // The hand parts are printed multiplied by 1.3, next to the integrated area.
    v["trap-soil"] = num(1.3 * soil, 4);
    v["trap-water"] = num(1.3 * water, 4);
    v["trap-surcharge"] = num(1.3 * surcharge, 4);
    v["trap-water-share"] = percent(water / (soil + water + surcharge), 2);
}

// The same models in the earth-pressure springs.
void springModel(const Suite& suite, LimitPage& page) {
    auto& v = page.values;
    // Runs the same soft-clay model with the spring soil model. The outcome text checks
    // convergence first, then the report's deflection-limit message, and otherwise reports that
    // the solution does not close.
    const ModelRun clay =
        suite.runWithOptions("limit-soft-clay-sheet-pile.kv5d", {"soil-model springs"});
    const bool exceeded =
        clay.report.find("MAX ALLOWABLE DEFLECTION EXCEEDED") != std::string::npos;
    v["springs-clay"] = clay.converged ? "holds the wall"
                        : exceeded     ? "does not hold it: the deflection limit is exceeded"
                                       : "does not hold it: the solution does not close";
    v["springs-clay-passes"] = std::to_string(iterations(clay));
    const auto width = [&](const char* file, const std::vector<std::string>& options) {
        return wallRows(suite.runWithOptions(file, options).block());
    };
    // Each width model runs twice with springs: once with spring-modulus 20 and once with the
    // default. Every moment is again divided by its width.
    const std::vector<std::string> given = {"soil-model springs", "spring-modulus 20"};
    const auto a = width("limit-sand-width-12.kv5d", given);
    const auto b = width("limit-sand-width-36.kv5d", given);
    v["springs-top-12"] = num(a.front()[Deflection], 4);
    v["springs-top-36"] = num(b.front()[Deflection], 4);
    v["springs-moment-12"] = num(largest(a, Moment)[Moment] / 12, 4);
    v["springs-moment-36"] = num(largest(b, Moment)[Moment] / 36, 4);
    const auto d12 = width("limit-sand-width-12.kv5d", {"soil-model springs"});
    const auto d36 = width("limit-sand-width-36.kv5d", {"soil-model springs"});
    v["springs-default-top-12"] = num(d12.front()[Deflection], 4);
    v["springs-default-top-36"] = num(d36.front()[Deflection], 4);
    v["springs-default-moment-12"] = num(largest(d12, Moment)[Moment] / 12, 4);
    v["springs-default-moment-36"] = num(largest(d36, Moment)[Moment] / 36, 4);
}

void curveSpacing(const Suite& suite, LimitPage& page) {
    struct Model {
        const char* file;
        const char* label;
        const char* key;
    };
    // The same pipe pile in sand entered as one, two and ten layers. Each model yields a top
    // deflection, a largest moment and one series of the chart.
    const Model models[] = {{"pile-sand-one-layer.kv5d", "one layer", "one"},
                            {"pile-sand-two-layers.kv5d", "two layers", "two"},
                            {"pile-sand-ten-layers.kv5d", "ten layers", "ten"}};
    Chart chart{"Pipe pile in sand: deflection", "deflection (in)", "depth (in)", {}};
    for (const Model& m : models) {
        const auto rows = wallRows(suite.run(m.file).block());
        page.values[std::string("layers-top-") + m.key] = num(rows.front()[Deflection], 4);
        page.values[std::string("layers-moment-") + m.key] = num(largest(rows, Moment)[Moment], 4);
        std::vector<ResultRow> upper;
        // Only rows down to 360 in (30 ft) are plotted, as the figure's title states.
        for (const ResultRow& r : rows)
            if (r[Depth] <= 360) upper.push_back(r);
        chart.series.push_back({m.label, columnPoints(upper, Deflection), false});
    }
    page.figures.push_back({"limit-layers-deflection.svg",
                            "The same pile and sand as one, two and ten layers (upper 30 ft)",
                            svgChart(chart)});
}

} // namespace

// Collects every topic's values into one page. The only figure comes from curveSpacing.
LimitPage limitPage(const Suite& suite) {
    LimitPage page;
    softClay(suite, page);
    sandWidth(suite, page);
    slopedBackfill(suite, page);
    backfillWeight(suite, page);
    trapezoidWater(suite, page);
    curveSpacing(suite, page);
    springModel(suite, page);
    return page;
}

} // namespace korvel::verification
