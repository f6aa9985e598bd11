// Beam checks: cantilevers, a moment-EI curve, beams on springs, a propped wall and a tieback,
// each against its closed form or its statics.
#include "tests/verification/number_text.h"
#include "tests/verification/suite.h"
#include "tests/verification/svg_chart.h"

#include <cmath>
#include <functional>

namespace korvel::verification {
namespace {

constexpr double kEI = 1e9;
constexpr double kLoad = 1000;
constexpr double kLength = 480;

// The five-point scheme's error falls as (h/L)^2; with 100 increments it is of the order 1e-4.
Tolerance discretisation(double expected, double relative, const std::string& what) {
    return {relative * std::fabs(expected) + fourDigits(expected),
            what + "; 4 digits of the plot file"};
}

std::vector<std::pair<double, double>> curve(double length,
                                             const std::function<double(double)>& f) {
    std::vector<std::pair<double, double>> points;
    for (int k = 0; k <= 200; ++k) {
        const double x = length * k / 200;
        points.emplace_back(f(x), x);
    }
    return points;
}

Figure figure(const std::string& file, const std::string& caption, Chart chart) {
    return {file, caption, svgChart(chart)};
}

const std::string kCantileverScheme = "discretisation, 100 increments (error &prop; h<sup>2</sup>)";

Case cantileverTipLoad(const Suite& suite) {
    const std::string model = "cantilever-tip-load.kv5d";
    const auto rows = wallRows(suite.run(model).block());
    const double top = kLoad * std::pow(kLength, 3) / (3 * kEI);
    const double tipMoment = kLoad * kLength;
    Case c{"cantilever-tip-load", "Cantilever under a tip load", "", {}, {}};
    c.working = "<p>EI = " + num(kEI) + " lb·in², L = " + num(kLength) +
                " in (100 increments of 4.8 in), P = " + num(kLoad) +
                " lb at the top, deflection and slope held at 0 at the tip. With x measured "
                "down from the top: y(x) = P(2L³ − 3L²x + x³)/(6EI), M(x) = P·x, so "
                "y(0) = PL³/(3EI) = " +
                num(top, 5) + " in and M(L) = PL = " + num(tipMoment, 5) + " lb·in.</p>";
    c.checks.push_back({model, "deflection at the top", "in", top,
                        caseLink(c.id, "closed form PL³/(3EI)"), rows.front()[Deflection],
                        discretisation(top, 2e-4, kCantileverScheme)});
    c.checks.push_back({model, "moment at the fixed tip", "lb·in", tipMoment,
                        caseLink(c.id, "statics PL"), rows.back()[Moment],
                        digitsTolerance(tipMoment)});
    const auto deflection = [&](double x) {
        return kLoad * (2 * std::pow(kLength, 3) - 3 * kLength * kLength * x + x * x * x) /
               (6 * kEI);
    };
    c.figures.push_back(figure("verification-cantilever-deflection.svg",
                               "Cantilever under a tip load: deflection, engine and closed form",
                               {"Cantilever, tip load: deflection",
                                "deflection (in)",
                                "depth (in)",
                                {{"closed form", curve(kLength, deflection), false},
                                 {"engine (plot file)", columnPoints(rows, Deflection), true}}}));
    c.figures.push_back(
        figure("verification-cantilever-moment.svg",
               "Cantilever under a tip load: bending moment, engine and statics",
               {"Cantilever, tip load: moment",
                "moment (lb-in)",
                "depth (in)",
                {{"statics P x", curve(kLength, [](double x) { return kLoad * x; }), false},
                 {"engine (plot file)", columnPoints(rows, Moment), true}}}));
    return c;
}

Case cantileverTipMoment(const Suite& suite) {
    const std::string model = "cantilever-tip-moment.kv5d";
    const auto rows = wallRows(suite.run(model).block());
    const double m = 1e5;
    const double top = m * kLength * kLength / (2 * kEI);
    Case c{"cantilever-tip-moment", "Cantilever under a tip moment", "", {}, {}};
    c.working = "<p>The same cantilever with a moment M<sub>0</sub> = " + num(m) +
                " lb·in at the top instead of the load: the moment is M<sub>0</sub> all along "
                "the wall and y(0) = M<sub>0</sub>L²/(2EI) = " +
                num(top, 5) + " in.</p>";
    c.checks.push_back({model, "deflection at the top", "in", top,
                        caseLink(c.id, "closed form M<sub>0</sub>L²/(2EI)"),
                        rows.front()[Deflection], discretisation(top, 2e-4, kCantileverScheme)});
    c.checks.push_back({model, "moment at the fixed tip", "lb·in", m,
                        caseLink(c.id, "statics M<sub>0</sub>"), rows.back()[Moment],
                        digitsTolerance(m)});
    return c;
}

Case cantileverTipSlope(const Suite& suite) {
    const std::string model = "cantilever-tip-slope.kv5d";
    const auto rows = wallRows(suite.run(model).block());
    const double theta = 0.01;
    const double top = kLoad * std::pow(kLength, 3) / (3 * kEI) - theta * kLength;
    Case c{"cantilever-tip-slope", "Cantilever with a specified tip slope", "", {}, {}};
    c.working = "<p>The cantilever under the tip load, its tip held at deflection 0 and slope "
                "θ = " +
                num(theta) +
                " (the wall turned about its tip). The slope adds a rigid rotation and leaves "
                "the statics alone: y(0) = PL³/(3EI) − θL = " +
                num(top, 5) + " in, M(L) = PL.</p>";
    c.checks.push_back({model, "deflection at the top", "in", top,
                        caseLink(c.id, "closed form PL³/(3EI) − θL"), rows.front()[Deflection],
                        discretisation(top, 2e-4, kCantileverScheme)});
    c.checks.push_back({model, "moment at the tip", "lb·in", kLoad * kLength,
                        caseLink(c.id, "statics PL"), rows.back()[Moment],
                        digitsTolerance(kLoad * kLength)});
    return c;
}

Case cantileverGuidedTop(const Suite& suite) {
    const std::string model = "cantilever-guided-top.kv5d";
    const auto rows = wallRows(suite.run(model).block());
    const double top = kLoad * std::pow(kLength, 3) / (12 * kEI);
    const double half = kLoad * kLength / 2;
    Case c{
        "cantilever-guided-top", "Cantilever with its loaded top held at zero slope", "", {}, {}};
    c.working = "<p>The cantilever under the tip load with the top held at slope 0 (free to "
                "move sideways): the moment runs linearly from −PL/2 at the top to +PL/2 at "
                "the tip, and y(0) = PL³/(12EI) = " +
                num(top, 5) + " in.</p>";
    c.checks.push_back({model, "deflection at the top", "in", top,
                        caseLink(c.id, "closed form PL³/(12EI)"), rows.front()[Deflection],
                        discretisation(top, 5e-4, kCantileverScheme)});
    c.checks.push_back({model, "moment at the top", "lb·in", -half, caseLink(c.id, "statics −PL/2"),
                        rows.front()[Moment], discretisation(half, 2e-4, kCantileverScheme)});
    c.checks.push_back({model, "moment at the tip", "lb·in", half, caseLink(c.id, "statics PL/2"),
                        rows.back()[Moment], discretisation(half, 2e-4, kCantileverScheme)});
    return c;
}

// EI on the moment-EI curve (0, 1e9), (2e5, 1e9), (6e5, 4e8), its last segment extended.
double curveEI(double moment) {
    if (moment <= 2e5) return 1e9;
    return 1e9 + (moment - 2e5) * (4e8 - 1e9) / (6e5 - 2e5);
}

Case cantileverMomentEI(const Suite& suite) {
    const std::string model = "cantilever-moment-ei.kv5d";
    const auto rows = wallRows(suite.run(model).block());
    // y(0) = integral of x M(x)/EI(M(x)) over the wall, M = P x: Simpson's rule.
    const int n = 20000;
    const auto f = [](double x) { return x * kLoad * x / curveEI(kLoad * x); };
    double sum = f(0) + f(kLength);
    for (int k = 1; k < n; ++k)
        sum += (k % 2 ? 4 : 2) * f(kLength * k / n);
    const double top = sum * kLength / n / 3;
    Case c{"cantilever-moment-ei", "Cantilever with a moment–EI curve", "", {}, {}};
    c.working =
        "<p>The cantilever under the tip load with the moment–EI curve (0, 1.0·10⁹), "
        "(2.0·10⁵, 1.0·10⁹), (6.0·10⁵, 4.0·10⁸) (lb·in, lb·in²) over the whole wall. At every "
        "station the engine takes the point of the curve whose ratio M/EI is the station's "
        "curvature; the statics fix M(x) = P·x, so the curvature is M/EI(M) and "
        "y(0) = ∫<sub>0</sub><sup>L</sup> x·M(x)/EI(M(x)) dx = " +
        num(top, 5) +
        " in (Simpson's rule, 20,000 intervals). At the tip M = 4.8·10⁵ lb·in and "
        "EI = " +
        num(curveEI(kLoad * kLength)) +
        " lb·in²; with the initial EI alone the deflection would be " +
        num(kLoad * std::pow(kLength, 3) / (3 * kEI), 4) + " in.</p>";
    c.checks.push_back({model, "deflection at the top", "in", top,
                        caseLink(c.id, "integral of x·M/EI(M)"), rows.front()[Deflection],
                        discretisation(top, 1e-3,
                                       "curvature from three stations at 100 increments; "
                                       "closure of the stiffness iteration")});
    c.checks.push_back({model, "moment at the fixed tip", "lb·in", kLoad * kLength,
                        caseLink(c.id, "statics PL"), rows.back()[Moment],
                        digitsTolerance(kLoad * kLength)});
    return c;
}

// A beam of EI 1e9 lb-in2 on springs of 60 lb/in per 6 in station (k = 10 lb/in2).
struct SpringBeam {
    double k = 10;
    double beta = std::pow(10 / (4 * kEI), 0.25);
};

Case beamOnSpringsFree(const Suite& suite) {
    const std::string model = "beam-springs-free-head.kv5d";
    const auto rows = wallRows(suite.run(model).block());
    const SpringBeam b;
    const double top = 2 * kLoad * b.beta / b.k;
    const double pi = std::acos(-1.0);
    const double mMax = kLoad / b.beta * std::exp(-pi / 4) * std::sin(pi / 4);
    const double lambda = 1 / b.beta;
    Case c{"beam-springs-free", "Long beam on linear springs, free head", "", {}, {}};
    c.working =
        "<p>EI = 1.0·10⁹ lb·in², 400 increments of 6 in (2,400 in, 17 characteristic lengths), a "
        "lateral spring of 60 lb/in at every station (half at the two ends), that is k = 60/6 = "
        "10 lb/in per inch of beam; P = 1,000 lb at the free head. The beam on an elastic "
        "foundation (Hetényi) has β = (k/(4EI))<sup>¼</sup> = " +
        num(b.beta, 5) + " in⁻¹, characteristic length λ = 1/β = " + num(lambda, 5) +
        " in, y(x) = (2Pβ/k)·e<sup>−βx</sup>·cos βx and M(x) = (P/β)·e<sup>−βx</sup>·sin βx: "
        "y(0) = 2Pβ/k = " +
        num(top, 5) + " in, M<sub>max</sub> = (P/β)·e<sup>−π/4</sup>·sin(π/4) = " + num(mMax, 5) +
        " lb·in at x = π/(4β), and the deflection first passes zero at x = π/(2β), so the "
        "engine's characteristic length is 2/π times that depth.</p>";
    c.checks.push_back({model, "deflection at the head", "in", top,
                        caseLink(c.id, "closed form 2Pβ/k"), rows.front()[Deflection],
                        discretisation(top, 1e-3, "discretisation at βh = 0.042")});
    c.checks.push_back(
        {model, "largest moment", "lb·in", mMax,
         caseLink(c.id, "closed form (P/β)e<sup>−π/4</sup>sin(π/4)"), largest(rows, Moment)[Moment],
         discretisation(mMax, 3e-3, "discretisation at βh = 0.042; maximum read at the stations")});
    c.checks.push_back(
        {model,
         "characteristic length 2·x<sub>0</sub>/π (x<sub>0</sub> first "
         "zero of deflection)",
         "in", lambda, caseLink(c.id, "closed form 1/β"), 2 * firstZero(rows, Deflection) / pi,
         discretisation(lambda, 2e-3,
                        "discretisation at βh = 0.042; zero interpolated between stations")});
    const double length = 900;
    std::vector<ResultRow> upper;
    for (const ResultRow& r : rows)
        if (r[Depth] <= length) upper.push_back(r);
    c.figures.push_back(figure(
        "verification-springs-deflection.svg",
        "Beam on linear springs, free head: deflection, engine and closed form (upper 900 in)",
        {"Beam on springs, free head: deflection",
         "deflection (in)",
         "depth (in)",
         {{"closed form",
           curve(length,
                 [&](double x) { return top * std::exp(-b.beta * x) * std::cos(b.beta * x); }),
           false},
          {"engine (plot file)", columnPoints(upper, Deflection), true}}}));
    c.figures.push_back(figure(
        "verification-springs-moment.svg",
        "Beam on linear springs, free head: bending moment, engine and closed form (upper 900 in)",
        {"Beam on springs, free head: moment",
         "moment (lb-in)",
         "depth (in)",
         {{"closed form",
           curve(length,
                 [&](double x) {
                     return kLoad / b.beta * std::exp(-b.beta * x) * std::sin(b.beta * x);
                 }),
           false},
          {"engine (plot file)", columnPoints(upper, Moment), true}}}));
    return c;
}

Case beamOnSpringsFixed(const Suite& suite) {
    const std::string model = "beam-springs-fixed-head.kv5d";
    const auto rows = wallRows(suite.run(model).block());
    const SpringBeam b;
    const double pi = std::acos(-1.0);
    const double top = kLoad * b.beta / b.k;
    const double headMoment = -kLoad / (2 * b.beta);
    const double lambda = 1 / b.beta;
    Case c{"beam-springs-fixed", "Long beam on linear springs, fixed head", "", {}, {}};
    c.working = "<p>The same beam with its head held at slope 0: "
                "y(x) = (Pβ/k)·e<sup>−βx</sup>(cos βx + sin βx), "
                "M(x) = (P/(2β))·e<sup>−βx</sup>(sin βx − cos βx): y(0) = Pβ/k = " +
                num(top, 5) + " in, M(0) = −P/(2β) = " + num(headMoment, 5) +
                " lb·in, and the deflection first passes zero at x = 3π/(4β), so the "
                "characteristic length is 4/(3π) times that depth.</p>";
    c.checks.push_back({model, "deflection at the head", "in", top,
                        caseLink(c.id, "closed form Pβ/k"), rows.front()[Deflection],
                        discretisation(top, 1e-3, "discretisation at βh = 0.042")});
    c.checks.push_back({model, "moment at the head", "lb·in", headMoment,
                        caseLink(c.id, "closed form −P/(2β)"), rows.front()[Moment],
                        discretisation(headMoment, 1e-3, "discretisation at βh = 0.042")});
    c.checks.push_back(
        {model, "characteristic length 4·x<sub>0</sub>/(3π)", "in", lambda,
         caseLink(c.id, "closed form 1/β"), 4 * firstZero(rows, Deflection) / (3 * pi),
         discretisation(lambda, 2e-3,
                        "discretisation at βh = 0.042; zero interpolated between stations")});
    return c;
}

Case proppedWall(const Suite& suite) {
    const std::string model = "propped-wall-triangular-load.kv5d";
    const auto rows = wallRows(suite.run(model).block());
    const double pl = 10; // load per unit depth at the toe, lb/in
    const double load = pl * kLength / 2;
    const double prop = -load / 3;
    const double mMax = -pl * kLength * kLength / (9 * std::sqrt(3.0));
    Case c{"propped-wall", "Wall on a rigid prop under a triangular load", "", {}, {}};
    c.working =
        "<p>A wall of 480 in (100 increments), held at deflection 0 at the top (a rigid prop) "
        "and at the toe, loaded by the pressure table 0 lb/in at the top to q = 10 lb/in at "
        "the toe (earth-pressure code 1). Statics of the simply supported span: "
        "W = qL/2 = " +
        num(load, 4) + " lb; moments about the toe give the prop force R = W/3 = " + num(-prop, 4) +
        " lb (it acts against the load, so the engine's net reaction at station 0 is "
        "negative); M(x) = R·x − q·x³/(6L) is largest at x = L/√3: |M|<sub>max</sub> = "
        "qL²/(9√3) = " +
        num(-mMax, 5) + " lb·in (negative in the engine's sign, M = EI·y″).</p>";
    c.checks.push_back(
        {model, "prop force (net reaction at station 0)", "lb", prop,
         caseLink(c.id, "statics −W/3"), rows.front()[Reaction],
         discretisation(prop, 2e-4, "load applied at stations (error &prop; h<sup>2</sup>)")});
    c.checks.push_back(
        {model, "largest moment", "lb·in", mMax, caseLink(c.id, "statics qL²/(9√3)"),
         largest(rows, Moment)[Moment],
         discretisation(mMax, 3e-4, "loads at stations; maximum read at the stations")});
    return c;
}

Case tieback(const Suite& suite) {
    const std::string model = "tieback-known-stiffness.kv5d";
    const ModelRun run = suite.run(model);
    const auto rows = wallRows(run.block());
    const auto table = run.reportTable("     TIE BACK RESULTS");
    const double area = 0.001, modulus = 29e6, free = 120, spacing = 12, width = 12,
                 prestress = 500;
    const double alpha = 30 * 3.1416 / 180;
    const double stiffness =
        modulus * area * std::pow(std::cos(alpha), 2) * width / (free * spacing);
    const double cantilever = 3 * kEI / std::pow(kLength, 3);
    const double top =
        (kLoad - prestress * std::cos(alpha) * width / spacing) / (stiffness + cantilever);
    const double w = rows.front()[Deflection];
    const double force = -(prestress + modulus * area * w * std::cos(alpha) / free);
    Case c{"tieback", "Tieback of known stiffness", "", {}, {}};
    c.working =
        "<p>The cantilever of 480 in (40 increments), EI = 1.0·10⁹ lb·in², fixed at the tip, "
        "P = 1,000 lb at the top, and at the top one tieback: A = 0.001 in², E = 29·10⁶ psi, "
        "unbonded length L<sub>t</sub> = 10 ft = 120 in, α = 30° (converted with π = 3.1416), "
        "spacing s = 1 ft = 12 in, WA = 12 in, lock-off F<sub>0</sub> = 500 lb. The wall feels "
        "the horizontal stiffness S<sub>t</sub> = E·A·cos²α·WA/(L<sub>t</sub>·s) = " +
        num(stiffness, 5) +
        " lb/in and the load F<sub>0</sub>·cos α·WA/s = " + num(prestress * std::cos(alpha), 5) +
        " lb towards the retained side; the cantilever's own stiffness at its top is "
        "3EI/L³ = " +
        num(cantilever, 5) +
        " lb/in. So y(0) = (P − F<sub>0</sub>cos α·WA/s)/(S<sub>t</sub> + "
        "3EI/L³) = " +
        num(top, 5) +
        " in. The tendon stretches by y·cos α beyond its lock-off, so its force is "
        "F<sub>0</sub> + E·A·y·cos α/L<sub>t</sub> (the table gives it negative, a pull): with "
        "the engine's own deflection y = " +
        num(w, 4) + " in that is " + num(-force, 5) + " lb.</p>";
    c.checks.push_back({model, "deflection at the top", "in", top, caseLink(c.id, "closed form"), w,
                        discretisation(top, 2e-4, "cantilever stiffness at 40 increments")});
    c.checks.push_back({model, "force per tieback against its stretch", "lb", force,
                        caseLink(c.id, "hand calculation F<sub>0</sub> + EA·y·cos α/L<sub>t</sub>"),
                        table.at(0).at(5), digitsTolerance(force, 2)});
    return c;
}

} // namespace

std::vector<Case> beamCases(const Suite& suite) {
    return {cantileverTipLoad(suite),   cantileverTipMoment(suite), cantileverTipSlope(suite),
            cantileverGuidedTop(suite), cantileverMomentEI(suite),  beamOnSpringsFree(suite),
            beamOnSpringsFixed(suite),  proppedWall(suite),         tieback(suite)};
}

} // namespace korvel::verification
