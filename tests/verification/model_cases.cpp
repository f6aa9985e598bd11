// Whole-model checks: the same wall in English and SI units, a uniform soil as one layer and as
// several, and the statics of the last stage of a staged excavation.
#include "tests/verification/number_text.h"
#include "tests/verification/suite.h"

#include <cmath>
#include <stdexcept>

namespace korvel::verification {
namespace {

constexpr double kInchesPerMetre = 39.37007874015748;
constexpr double kPoundsPerKilonewton = 224.80894309971;

// Runs one wall in SI and in English units. Each English result is converted back to SI and must
// lie within 0.2 % of the SI result.
Case unitSystems(const Suite& suite) {
    const std::string english = "units-english.kv5d", si = "units-si.kv5d";
    const auto e = wallRows(suite.run(english).block());
    const auto s = wallRows(suite.run(si).block());
    // Pound-inches per kilonewton-metre, 224.809 × 39.370 ≈ 8850.7, used to bring the English
    // moments back to kN·m.
    const double moment = kPoundsPerKilonewton * kInchesPerMetre;
    Case c{"units", "The same wall in English and SI units", "", {}, {}};
    c.working =
        "<p>A sheet-pile cantilever of 10 m (40 increments of 0.25 m), EI = 50,000 kN·m² per "
        "metre, retaining 3.9 m of dry sand (φ = 32°, γ = 18 kN/m³, k = 20,000 kN/m³) above a "
        "soft clay (c = 40 kPa, γ = 17 kN/m³, ε<sub>50</sub> = 0.01), WA = WP = 1 m, generated "
        "pressures and curves; <code>units-english.kv5d</code> is the same wall with every "
        "input converted to pounds and inches (1 m = 39.370079 in, 1 kN = 224.80894 lb, eight "
        "digits). The English results, converted back, must equal the SI results. The methods "
        "are free of units except where the program fixes a length: the first and last curve "
        "of a layer lie 0.1 in or 0.01 m inside it, the generated profile has a row every "
        "inch or every 0.05 m, and the water weighs 0.036 lb/in³ or 9.81 kN/m³ (the models "
        "hold no water). The wall is chosen so that no curve depth falls half-way between two "
        "stations (the engine rounds the curve's station to the nearest, and a tie would "
        "round either way).</p>";
    const std::string source = caseLink(c.id, "the SI model's result");
    // This supplies only the shared description. Each row replaces the value with its own band.
    const Tolerance near{0, "δ of 0.1 in against 0.01 m, profile rows of 1 in against 0.05 m, "
                            "inputs in 8 digits"};
    const auto add = [&](const std::string& what, const std::string& unit, double expected,
                         double engine) {
        Tolerance t = near;
        // The band is 0.2 % of the SI value; for example, a top deflection of 0.05 m allows 1e-4
        // m.
        t.value = 2e-3 * std::fabs(expected);
        c.checks.push_back(
            {english, what + " (English run, converted)", unit, expected, source, engine, t});
    };
    // Inches divided by 39.370 give metres, pound-inches divided by 8850.7 give kN·m, and pounds
    // divided by 224.81 give kN.
    add("deflection at the top", "m", s.front()[Deflection],
        e.front()[Deflection] / kInchesPerMetre);
    add("largest moment", "kN·m", largest(s, Moment)[Moment], largest(e, Moment)[Moment] / moment);
    add("largest shear", "kN", largest(s, Shear)[Shear],
        largest(e, Shear)[Shear] / kPoundsPerKilonewton);
    return c;
}

// Returns the first curve whose depth is within 0.006 of the one asked for, and throws when none
// is.
const std::vector<double>& curveAt(const PlotBlock& block, double depth) {
    for (const auto& [d, values] : block.curves)
        if (std::fabs(d - depth) < 0.006) return values;
    throw std::runtime_error("no curve at depth " + std::to_string(depth));
}

// Makes two comparisons. The first sets the curve points of a sand pile entered as one layer
// against those of the same sand as two layers, at depths both models share. The second sets the
// head deflection and largest moment of a clay cantilever entered as one layer against those of
// two layers.
Case layers(const Suite& suite) {
    const std::string one = "pile-sand-one-layer.kv5d", two = "pile-sand-two-layers.kv5d";
    const PlotBlock a = suite.run(one).block(), b = suite.run(two).block();
    const std::string clayOne = "uniform-clay-one-layer.kv5d",
                      clayTwo = "uniform-clay-two-layers.kv5d";
    const auto c1 = wallRows(suite.run(clayOne).block()), c2 = wallRows(suite.run(clayTwo).block());
    Case c{"layers", "A uniform soil as one layer and as several identical layers", "", {}, {}};
    c.working =
        "<p><strong>Curves.</strong> The free-head pipe pile of <code>" + one +
        "</code> (24 in, 69 ft, submerged sand φ = 39°, k = 125 lb/in³) and the same sand split "
        "into two identical layers at 35 ft (<code>" +
        two +
        "</code>). The second layer's curves come from its equivalent depth, which carries the "
        "resistance of the layer above; for identical layers it must equal the real depth, "
        "so the curves of both models at the depths they share (" +
        num(630.0 / 12, 3) + " ft and " + num(839.9 / 12, 4) +
        " ft, the third and fifth curve of the lower layer) must be the same to the four digits "
        "the curves are "
        "written with. (The piles' head deflections differ, " +
        num(a.results.front()[Deflection], 3) + " in against " +
        num(b.results.front()[Deflection], 3) +
        " in, because the two models place their curves at different depths: see the limits "
        "chapter.)</p>"
        "<p><strong>Earth pressures.</strong> <code>" +
        clayOne + "</code> and <code>" + clayTwo +
        "</code>: a cantilever retaining 20 ft of wet soft clay entered as one layer and as two "
        "identical layers split at 12.5 ft. A wet clay works in total stress, so the split "
        "changes nothing and the results must agree to the digits of the plot file.</p>";
    const std::string source = caseLink(c.id, "the one-layer model");
    // These depths are 52.5 ft and 69.99 ft, which the case text describes as the third and fifth
    // curve of the lower layer in the two-layer model.
    for (double depth : {630.0, 839.9}) {
        const auto& ca = curveAt(a, depth);
        const auto& cb = curveAt(b, depth);
        for (int k : {9, 17}) {
            // Index of the p of pair 15 + k. For k = 9 this is index 49 (pair 24), and for k = 17
            // it is index 65 (pair 32). Both the expected and the engine value are negated before
            // recording.
            const size_t at = 2 * static_cast<size_t>(15 + k) + 1;
            c.checks.push_back(
                {two,
                 "p at point " + std::to_string(k) + " of the curve at " + num(depth, 4) + " in",
                 "lb/in",
                 -ca.at(at),
                 source,
                 -cb.at(at),
                 {2 * fourDigits(ca.at(at)),
                  "both curves in 4 digits; equivalent depths to 10<sup>−6</sup>"}});
        }
    }
    // The clay results of the two-layer run are compared with the one-layer run's values under
    // digitsTolerance(…, 2).
    c.checks.push_back({clayTwo, "deflection at the top", "in", c1.front()[Deflection], source,
                        c2.front()[Deflection], digitsTolerance(c1.front()[Deflection], 2)});
    c.checks.push_back({clayTwo, "largest moment", "lb·in", largest(c1, Moment)[Moment], source,
                        largest(c2, Moment)[Moment],
                        digitsTolerance(largest(c1, Moment)[Moment], 2)});
    return c;
}

// The soil force a p-y curve ("y p" pairs in increasing y) gives at deflection y: the straight
// line through the segment that holds y, the end segments extended.
struct CurveValue {
    double p = 0, slope = 0;
};
// Starts at the first segment and moves on while y exceeds the segment's upper y, stopping at the
// last segment, so values outside the curve extend its end lines. At least two pairs are needed.
// For example, with pairs (0, 0), (1, 10), (2, 15) and y = 1.5, m ends at 2, the slope is 5 and p
// = 12.5. A segment of zero width gives slope 0 and p0.
CurveValue curveValue(const std::vector<double>& yp, double y) {
    const size_t n = yp.size() / 2;
    size_t m = 1;
    while (m < n - 1 && y > yp[2 * m])
        ++m;
    const double y0 = yp[2 * (m - 1)], p0 = yp[2 * (m - 1) + 1], y1 = yp[2 * m], p1 = yp[2 * m + 1];
    const double slope = y1 == y0 ? 0 : (p1 - p0) / (y1 - y0);
    return {p0 + slope * (y - y0), slope};
}

// Interpolates linearly between the two rows around the depth. A depth at or above the first row
// returns that row's total. For example, rows at 12 (total 2) and 24 (total 4) give 3 at depth 18.
double profileAt(const std::vector<ProfileRow>& rows, double depth) {
    for (size_t k = 0; k < rows.size(); ++k)
        if (rows[k].depth >= depth) {
            if (k == 0) return rows[0].total;
            const ProfileRow &a = rows[k - 1], &b = rows[k];
            return a.total + (b.total - a.total) * (depth - a.depth) / (b.depth - a.depth);
        }
    throw std::runtime_error("depth below the generated profile");
}

// Sums of the forces on the wall and of their moments about its top.
struct Statics {
    double loads = 0, tiebacks = 0, soil = 0;
    double moment = 0;
    double forceRounding = 0, momentRounding = 0; // what the four digits of the inputs allow
    // Adds the force to its part and f·depth to the moment about the top. The rounding bound goes,
    // unsigned, into the force bound, and rounding × depth into the moment bound, so both bounds
    // only grow.
    void add(double f, double depth, double rounding, double& part) {
        part += f;
        moment += f * depth;
        forceRounding += rounding;
        momentRounding += rounding * depth;
    }
    double sum() const { return loads + tiebacks + soil; }
};

Case stagedStatics(const Suite& suite) {
    const std::string model = "staged-three-stages.kv5d";
    const ModelRun run = suite.run(model);
    // Block 2 is the block this case reads as stage 3.
    const PlotBlock& block = run.block(2);
    // h is the 12 in station spacing and wa the width of 12. freeHeight = 192 in is the 16 ft cut,
    // and ni = 30 is the tip station.
    const double h = 12, wa = 12, freeHeight = 192;
    const int ni = 30;
    Statics s;
    // Earth-pressure loads at stations 1..H/h: the profile x WA x h.
    for (int st = 1; st <= static_cast<int>(std::lround(freeHeight / h)); ++st) {
        // The load at station st is the profile at depth st·h times wa times h. lround(192/12)
        // gives 16 stations.
        const double p = profileAt(run.profile, st * h);
        s.add(p * wa * h, st * h, fourDigits(p) * wa * h, s.loads);
    }
    // Column 3 of each tieback row is taken as the horizontal force and column 2 as its depth.
    for (const auto& row : run.reportTable("     TIE BACK RESULTS", 1))
        s.add(row.at(3), row.at(2), fourDigits(row.at(3)), s.tiebacks);
    // Soil: each pair of neighbouring curves governs the stations between them, interpolated in
    // station position, half at both ends of the range; the range stops at the tip station.
    const auto rows = block.results;
    std::vector<std::pair<int, const std::vector<double>*>> curves;
    for (const auto& [depth, values] : block.curves)
        curves.emplace_back(static_cast<int>(std::lround(depth / h)), &values);
    for (size_t k = 1; k < curves.size(); ++k) {
        const int a = curves[k - 1].first, b = curves[k].first;
        // Two curves on one station would make b − a zero in the fraction below, so this throws
        // instead.
        if (b <= a) throw std::runtime_error(model + ": curves share a station");
        // Stations past the tip are not read; a range that would reach beyond ni ends at ni.
        const int last = std::min(b, ni);
        for (int j = a; j <= last; ++j) {
            const double f = static_cast<double>(j - a) / (b - a);
            const double w = rows.at(static_cast<size_t>(j))[Deflection];
            const CurveValue u = curveValue(*curves[k - 1].second, w);
            const CurveValue v = curveValue(*curves[k].second, w);
            // A station shared by two neighbouring ranges takes half from each. For curves at
            // stations 17 and 20, station 17 gets f = 0 with weight 0.5, stations 18 and 19 get f
            // = 1/3 and 2/3, and station 20 gets f = 1 with weight 0.5.
            const double weight = (j == a || j == last) ? 0.5 : 1.0;
            const double p = (u.p + (v.p - u.p) * f) * h * weight;
            const double slope = (u.slope + (v.slope - u.slope) * f) * h * weight;
            // The bound combines the last-digit error of p at the upper curve with the error of
            // the deflection times the local slope, which already includes h and the weight.
            const double rounding = fourDigits(u.p) * h * weight + std::fabs(slope) * fourDigits(w);
            s.add(p, j * h, rounding, s.soil);
        }
    }
    Case c{"staged-statics", "Statics of stage 3 of a staged excavation", "", {}, {}};
    c.working =
        "<p>A sheet pile of 30 ft (30 increments of 12 in, EI = 2.45·10⁹ lb·in² per foot) in "
        "sand (φ = 32°, 120 pcf, k = 90 lb/in³), no water: stage 1 a cantilever to 5.5 ft, "
        "stage 2 a tieback at 4 ft and the cut to 10.5 ft, stage 3 a second tieback at 11 ft "
        "and the cut to 16 ft (tiebacks 0.5 in², 15 ft free, 15°, 8 ft apart, locked off at "
        "20 kip). For stage 3 the forces on the wall are read from the run and summed: the "
        "earth-pressure loads at the stations down to the excavation level (the generated "
        "profile × WA × h: " +
        num(s.loads, 5) + " lb), the horizontal tieback forces of the report (" +
        num(s.tiebacks, 5) +
        " lb), and the soil reactions, each station's curves evaluated at "
        "its deflection in the plot file, interpolated between the curve depths as the engine "
        "distributes the soil support (" +
        num(s.soil, 5) +
        " lb). Their sum and the sum of their moments about the top must vanish; the tolerance "
        "is what the four digits of the values they are made from allow, summed over every "
        "term.</p>";
    const std::string source = caseLink(c.id, "statics: 0");
    // Both rows expect zero. The tolerance is the accumulated rounding bound, so any value within
    // it counts as vanishing.
    c.checks.push_back(
        {model,
         "stage 3: sum of loads, tieback forces and soil reactions",
         "lb",
         0,
         source,
         s.sum(),
         {s.forceRounding, "4 digits of every load, force, curve point and deflection, "
                           "summed"}});
    c.checks.push_back(
        {model,
         "stage 3: sum of their moments about the top",
         "lb·in",
         0,
         source,
         s.moment,
         {s.momentRounding, "4 digits of every load, force, curve point and deflection, "
                            "summed"}});
    return c;
}

struct PileAnswer {
    double top = 0;
    double moment = 0;
};

// Returns the head deflection and largest moment of the run's first plot block, run with the given
// options.
PileAnswer pileAnswer(const Suite& suite, const std::string& model,
                      const std::vector<std::string>& options) {
    const auto rows = wallRows(suite.run(model, options).block());
    return {rows.front()[Deflection], largest(rows, Moment)[Moment]};
}

// Runs the one-, two- and ten-layer sand piles with a curve at every station and compares them,
// then sets the ten-layer pile with five curves per layer against them. A layered model is
// reported under both options, for the text only.
Case curvesAtEveryStation(const Suite& suite) {
    const std::vector<std::string> stations{"curves=stations"};
    const std::string one = "pile-sand-one-layer.kv5d", two = "pile-sand-two-layers.kv5d",
                      ten = "pile-sand-ten-layers.kv5d",
                      layered = "layered-clay-sand-weak-rock.kv5d";
    const PileAnswer a = pileAnswer(suite, one, stations);
    // The ten-layer pile run with default options, that is, five curves per layer.
    const PileAnswer fiveTen = pileAnswer(suite, ten, {});
    const auto layeredFive = wallRows(suite.run(layered).block());
    const auto layeredEvery = wallRows(suite.run(layered, stations).block());
    Case c{"stations",
           "Curves at every station: one answer however a uniform sand is split",
           "",
           {},
           {}};
    c.working =
        "<p>With the model option <code>curves stations</code> every station below the excavation "
        "level takes a curve of its own, made at its depth by its layer's criterion with the "
        "equivalent depth and the group factors, in place of the support interpolated between "
        "five curves per layer (§5.11). The free-head pipe pile of <code>" +
        one + "</code> is run with it as one layer, as two identical layers (<code>" + two +
        "</code>) and as ten (<code>" + ten +
        "</code>, nine thin layers near the top, their boundaries between stations). The "
        "equivalent depths carry each layer to its real depth, so the three models have the "
        "same curve at every station but where a boundary meets a station, whose curve is then "
        "made δ = 0.1 in below it: the head deflection and the largest moment must agree to "
        "1 %. With five curves per layer the ten-layer model comes closest to it, from the "
        "stiff side, since the straight lines between its curves lie above the sand's "
        "resistance, which grows with the square of the depth near the surface (limits, §7.6); "
        "its head deflection must lie below the value with curves at every station and within "
        "6 % of it.</p>"
        "<p>A layered model, <code>" +
        layered +
        "</code> (soft clay, sand and weak rock below a 10 ft cut, 24 in soldier piles at "
        "8 ft), runs with both options: head deflection " +
        num(layeredFive.front()[Deflection], 4) + " in with five curves per layer, " +
        num(layeredEvery.front()[Deflection], 4) +
        " in with curves at every station; largest "
        "moment " +
        num(largest(layeredFive, Moment)[Moment], 4) + " and " +
        num(largest(layeredEvery, Moment)[Moment], 4) +
        " lb·in. Where one of its stations lies at a curve depth of the five, its curve is that "
        "curve to the last digit (the engine's tests compare them).</p>";
    const std::string source = caseLink(c.id, "one layer, curves at every station");
    const std::string split =
        "1 %: a station on a boundary takes its curve δ below it, as the first of the five";
    // The two- and ten-layer piles must match the one-layer answer within 1 % in both head
    // deflection and largest moment.
    for (const std::string& model : {two, ten}) {
        const PileAnswer b = pileAnswer(suite, model, stations);
        c.checks.push_back({model, "deflection at the head, curves at every station", "in", a.top,
                            source, b.top, relativeTolerance(a.top, 0.01, split)});
        c.checks.push_back({model, "largest moment, curves at every station", "lb·in", a.moment,
                            source, b.moment, relativeTolerance(a.moment, 0.01, split)});
    }
    // The ten-layer pile with five curves must come within 6 % of the answer with curves at every
    // station. Its extra condition holds only when its deflection is strictly smaller.
    Check approach{ten,
                   "deflection at the head, five curves per layer",
                   "in",
                   a.top,
                   source,
                   fiveTen.top,
                   relativeTolerance(a.top, 0.06,
                                     "6 %: the support interpolated between five curves per "
                                     "layer")};
    approach.condition = "below the value with curves at every station (the stiff side)";
    approach.conditionHolds = fiveTen.top < a.top;
    c.checks.push_back(approach);
    return c;
}

} // namespace

// Returns the four cases in this order. stagedStatics is built last, although its case appears in
// the list at the same position.
std::vector<Case> modelCases(const Suite& suite) {
    return {unitSystems(suite), layers(suite), curvesAtEveryStation(suite), stagedStatics(suite)};
}

} // namespace korvel::verification
