// The earth-pressure springs: the elastic closed form far from their limits, collapse at the
// embedment of limit equilibrium, and the coefficients with wall friction.
#include "tests/support/temp_dir.h"
#include "tests/verification/number_text.h"
#include "tests/verification/suite.h"

#include <cmath>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace korvel::verification {
namespace {

// π for the degree-to-radian conversion in lancellotta.
constexpr double kPi = 3.14159265358979;
// Unit weight of water in lb/in³, for the pore pressures of Sand.
constexpr double kGammaWater = 0.036;

Case buriedBeam(const Suite& suite) {
    const std::string file = "springs-buried-beam.kv5d";
    // block() on the temporary run takes the rvalue overload, which returns a copy, so wallRows
    // gets a block that outlives the run.
    const auto rows = wallRows(suite.run(file).block());
    const double ei = 1e9, kh = 5, wa = 12, load = 1000, h = 4;
    // Both sides push back with kh·WA, so the modulus is their sum. Worked: k = 120 lb/in², λ =
    // (120/(4·10⁹))^¼ ≈ 0.01316 /in, w0 = Pλ/(2k) ≈ 0.0548 in, and M0 = P/(4λ) ≈ 1.90·10⁴ lb·in.
    const double k = 2 * kh * wa;
    const double lambda = std::pow(k / (4 * ei), 0.25);
    const double w0 = load * lambda / (2 * k), m0 = load / (4 * lambda);
    // Row 200 of the block, 800 in down at 4 in per increment, where the load acts; at() throws if
    // the block has fewer rows.
    const ResultRow& middle = rows.at(200);
    Case c{"springs-elastic",
           "Springs far from their limits: a beam on an elastic foundation",
           "",
           {},
           {}};
    c.working =
        "<p><code>" + file +
        "</code>: a wall of 1600 in (400 increments of 4 in), EI = 10<sup>9</sup> lb·in², "
        "WA = 12 in, with no excavation and the same strong clay on both sides (c = 1000 psi, "
        "so the limits lie 2c from the at-rest pressure), kh = 5 lb/in³ given for every layer "
        "and 1000 lb at mid-length. Both sides push back with kh·WA, so the wall is Hetényi's "
        "infinite beam on an elastic foundation of modulus k = 2·kh·WA = " +
        num(k, 4) + " lb/in²: λ = (k/4EI)<sup>1/4</sup> = " + num(lambda, 4) +
        " /in, w<sub>0</sub> = Pλ/(2k) = " + num(w0, 4) +
        " in, M<sub>0</sub> = P/(4λ) = " + num(m0, 4) +
        " lb·in. The ends lie λ·800 in = " + num(lambda * 800, 3) +
        " from the load, where its effect has died out. Without the load the at-rest pressures "
        "of the two sides balance and the wall does not move (the engine's tests check it).</p>";
    const std::string source = caseLink(c.id, "Hetényi (1946)");
    c.checks.push_back({file, "deflection under the load", "in", w0, source, middle[Deflection],
                        relativeTolerance(w0, 0.01, "stations at λh = " + num(lambda * h, 2))});
    // The expected moment is −M0, so this passes only if the engine's moment under the load is
    // negative.
    c.checks.push_back({file, "moment under the load", "lb·in", -m0, source, middle[Moment],
                        relativeTolerance(m0, 0.01, "stations at λh = " + num(lambda * h, 2))});
    return c;
}

// Limit pressures of the sand of the templates (psi): 120 pcf, phi 30, H = 120 in, water at
// 60 in behind the wall and at the excavation level in front.
struct Sand {
    // The templates' limit pressures with no surcharge: Ka = 1/3 and Kp = 3 for φ = 30°, with
    // water tables 60 in down behind (wtb) and at the excavation level in front (wte). Pressures
    // are in psi, positive toward the excavation.
    double gamma = 0.069444444, ka = 1.0 / 3, kp = 3, h = 120, wtb = 60, wte = 120;
    // Hydrostatic pore pressure below a water table, zero above it.
    double u(double z, double table) const { return kGammaWater * std::max(0.0, z - table); }
    double behind(double z) const { return gamma * z - u(z, wtb); }
    // Soil in front starts at the excavation level h; above it, the front carries nothing.
    double front(double z) const { return z < h ? 0.0 : gamma * (z - h) - u(z, wte); }
    // Net water pressure: the head behind less the head in front, which starts at the excavation
    // level.
    double water(double z) const { return u(z, wtb) - (z < h ? 0.0 : u(z, wte)); }
    // Active behind and passive in front, as when the wall moves toward the excavation; inwards is
    // the reverse. Example at z = 120: behind = 8.333 − 2.16 = 6.173 psi, so outwards = 6.173/3 +
    // 2.16 ≈ 4.22 psi.
    double outwards(double z) const { return ka * behind(z) - kp * front(z) + water(z); }
    double inwards(double z) const { return kp * behind(z) - ka * front(z) + water(z); }
};

struct Resultant {
    double force = 0, moment = 0;
};
Resultant integrate(const std::function<double(double)>& p, double from, double to) {
    Resultant r;
    // Midpoint rule with 1000 slices; the moment is taken about the top, z = 0.
    const int n = 1000;
    const double dz = (to - from) / n;
    for (int i = 0; i < n; ++i) {
        const double z = from + (i + 0.5) * dz;
        r.force += p(z) * dz;
        r.moment += p(z) * z * dz;
    }
    return r;
}

double bisect(const std::function<double(double)>& f, double low, double high) {
    // Forty halvings shrink the bracket by 2⁴⁰, keeping the half where f changes sign. f must
    // change sign between low and high; without that, the result drifts to high.
    for (int i = 0; i < 40; ++i) {
        const double mid = (low + high) / 2;
        (f(low) * f(mid) <= 0 ? high : low) = mid;
    }
    return (low + high) / 2;
}

double fullMethodTip(const Sand& s) {
    const auto out = [&](double z) { return s.outwards(z); };
    const auto in = [&](double z) { return s.inwards(z); };
    // For a trial tip, first finds the pivot z0 between the excavation level and the tip where the
    // horizontal forces balance, then returns the moment of that pressure distribution about the
    // top.
    const auto moment = [&](double tip) {
        const double z0 = bisect(
            [&](double p) { return integrate(out, 0, p).force + integrate(in, p, tip).force; }, s.h,
            tip);
        return integrate(out, 0, z0).moment + integrate(in, z0, tip).moment;
    };
    // The tip is where that moment vanishes, sought between 2H and 5H; every outer evaluation
    // reruns the inner bisection.
    return bisect(moment, 2 * s.h, 5 * s.h);
}

double freeEarthSupportTip(const Sand& s, double anchor) {
    return bisect(
        [&](double tip) {
            const Resultant r = integrate([&](double z) { return s.outwards(z); }, 0, tip);
            return r.moment - anchor * r.force;
        },
        1.05 * s.h, 4 * s.h);
}

// The template with its wall cut to `tip` (same increment, the number of increments changed in
// the control record and the stiffness record): does the engine's solution hold?
bool holdsAt(const std::filesystem::path& templateFile, double tip) {
    std::istringstream in(test::readFile(templateFile));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Line index 2 is the control record: the increment count first, then the increment length.
    std::istringstream control(lines.at(2));
    int increments = 0;
    double h = 0;
    control >> increments >> h;
    // The increment is kept and only the count changes; with h = 1.2 in, a tip of 180 in gives 150
    // increments.
    const int ni = static_cast<int>(std::lround(tip / h));
    // Replaces only the first field, keeping everything from the first space on.
    lines[2] = std::to_string(ni) + lines[2].substr(lines[2].find(' '));
    // In the stiffness record, the first two tab-separated fields become 0 and the new count;
    // everything from the second tab on is kept.
    const size_t second = lines[3].find('\t', lines[3].find('\t') + 1);
    lines[3] = "0\t" + std::to_string(ni) + lines[3].substr(second);
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    const test::TempDir dir;
    test::writeFile(dir.path() / "cut.kv5d", text);
    // Runs the engine directly, not through the suite; the cut file lives only for this call.
    const ModelRun run = runModel(dir.path() / "cut.kv5d");
    // An error stop aborts the search rather than counting as a wall that does not hold.
    if (run.errorStop) throw std::runtime_error(templateFile.string() + ": error stop when cut");
    return run.converged;
}

// The shortest wall that holds, between `low` (fails) and `high` (holds), to 0.2 % of high.
double collapseTip(const std::filesystem::path& file, double low, double high) {
    // Two runs check the bracket first: the lower length must fail and the upper must hold, or the
    // halving would not close on the collapse.
    if (holdsAt(file, low) || !holdsAt(file, high))
        throw std::runtime_error(file.string() + ": collapse not bracketed");
    // Each halving is a full engine run; with high = 200 in, the search stops once the bracket is
    // 0.4 in or less.
    while (high - low > 0.002 * high) {
        const double mid = (low + high) / 2;
        (holdsAt(file, mid) ? high : low) = mid;
    }
    return (low + high) / 2;
}

Case collapse(const Suite& suite, const std::filesystem::path& models) {
    const Sand sand;
    const std::string cantilever = "springs-cantilever-sand.kv5d",
                      anchored = "springs-anchored-sand.kv5d";
    // Both templates run once through the suite; the cut runs that follow read the templates from
    // models and call the engine directly.
    suite.run(cantilever);
    suite.run(anchored);
    const double anchor = 24;
    // The hand results are tip depths; subtracting the retained height gives embedments.
    const double full = fullMethodTip(sand), free = freeEarthSupportTip(sand, anchor);
    const double dFull = full - sand.h, dFree = free - sand.h;
    // Brackets of ±15 % around the full-method embedment and ±20 % around the free-earth-support
    // one; collapseTip throws if the engine's collapse lies outside them.
    const double springsFull =
        collapseTip(models / cantilever, sand.h + 0.85 * dFull, sand.h + 1.15 * dFull) - sand.h;
    const double springsFree =
        collapseTip(models / anchored, sand.h + 0.8 * dFree, sand.h + 1.2 * dFree) - sand.h;
    Case c{
        "springs-collapse", "Springs at collapse: the embedment of limit equilibrium", "", {}, {}};
    c.working =
        "<p>At collapse every spring stands at its limit, so the shortest wall that the springs "
        "hold must be the one that limit equilibrium with Rankine's active and passive pressures "
        "asks for at a factor of 1. The sand of both models: 120 pcf, φ = 30° "
        "(K<sub>a</sub> = 1/3, K<sub>p</sub> = 3), 10 ft retained, water 5 ft below the top "
        "behind the wall and at the excavation level in front (hydrostatic on each side). "
        "The verification cuts each model's wall to other lengths (the same increment) and "
        "halves the bracket between a length that does not hold (the deflection limit of 100 in "
        "exceeded, or no closure) and one that holds down to 0.2 %.</p>"
        "<p><strong>Cantilever</strong> (<code>" +
        cantilever +
        "</code>, the full method): the wall turns about a point z<sub>0</sub> above its tip; "
        "above it the pressures are active behind and passive in front, below it the reverse. "
        "Horizontal force and moment vanish for z<sub>0</sub> and the tip depth; integrated "
        "here, the embedment is " +
        num(dFull, 4) + " in (" + num(dFull / sand.h, 3) +
        " times the retained height).</p>"
        "<p><strong>Propped wall</strong> (<code>" +
        anchored +
        "</code>, free earth support): a stiff prop 24 in below the top; the wall turns about "
        "it with active pressure behind and passive in front, and the moment about the prop "
        "vanishes at an embedment of " +
        num(dFree, 4) + " in.</p>";
    const std::string source = caseLink(c.id, "limit equilibrium, F = 1");
    // 2 % of the hand embedment, ten times the 0.2 % bracket.
    const Tolerance stations{0.02 * dFull,
                             "the bracket (0.2 %), stations of 1.2 in and their end halves"};
    c.checks.push_back({cantilever, "embedment at collapse, cantilever", "in", dFull, source,
                        springsFull, stations});
    c.checks.push_back(
        {anchored,
         "embedment at collapse, propped wall",
         "in",
         dFree,
         source,
         springsFree,
         {0.02 * dFree, "the bracket (0.2 %), stations of 1 in and their end halves"}});
    return c;
}

// Lancellotta's (2002) passive coefficient, his equations (1) and (2).
double lancellotta(double phi, double delta) {
    // Degrees to radians. sin δ must not exceed sin φ, or asin has no real result. For φ = 30° and
    // δ = 20°: 2θ ≈ 0.754 + 0.349 = 1.103 rad, so Kp ≈ (0.9397/0.5)·(0.9397 +
    // 0.3647)·e^(1.103·0.5774) ≈ 4.63.
    const double p = phi * kPi / 180, d = delta * kPi / 180;
    const double twoTheta = std::asin(std::sin(d) / std::sin(p)) + d;
    return std::cos(d) / (1 - std::sin(p)) *
           (std::cos(d) + std::sqrt(std::pow(std::sin(p), 2) - std::pow(std::sin(d), 2))) *
           std::exp(twoTheta * std::tan(p));
}

Case wallFriction(const Suite& suite) {
    const std::string file = "springs-wall-friction.kv5d";
    const ModelRun run = suite.run(file);
    // The backfill row of the coefficient table: layer, side, phi, K0, KA, KP, ...
    std::istringstream report(run.report.substr(run.report.find("      LAYER SIDE")));
    std::vector<double> behind;
    // Stops at the first row whose second word is BACKFILL. Its first four numbers, φ, K0, Ka and
    // Kp, are kept; a shorter row leaves fewer than four and throws below.
    for (std::string line; std::getline(report, line) && behind.empty();) {
        std::istringstream words(line);
        std::string layer, side;
        words >> layer >> side;
        if (side != "BACKFILL") continue;
        for (double v = 0; behind.size() < 4 && words >> v;)
            behind.push_back(v);
    }
    if (behind.size() != 4) throw std::runtime_error(file + ": no coefficient row");
    const double delta = 20 * kPi / 180;
    Case c{"springs-coefficients", "Springs: coefficients with wall friction", "", {}, {}};
    c.working = "<p><code>" + file +
                "</code>: sand of φ = 30° with a wall friction angle of 20° (2φ/3). The active "
                "coefficient is Coulomb's for a vertical wall and level ground, 0.2973 as "
                "tabulated by Das; the springs take its normal component, 0.2973·cos 20° = " +
                num(0.2973 * std::cos(delta), 4) +
                ". The passive coefficient is Lancellotta's lower bound, "
                "K<sub>p</sub> = cos δ/(1 − sin φ)·(cos δ + √(sin²φ − sin²δ))·e<sup>2θ tan "
                "φ</sup> with 2θ = sin<sup>−1</sup>(sin δ/sin φ) + δ: " +
                num(lancellotta(30, 20), 4) + ". K<sub>0</sub> = 1 − sin φ = 0.5 (Jaky).</p>";
    const std::string das = caseLink(c.id, "Das: 0.2973·cos 20°");
    const std::string lan = caseLink(c.id, "Lancellotta (2002)");
    // Half a unit in the report's third decimal.
    const Tolerance printed{5e-4, "the report's three digits"};
    c.checks.push_back(
        {file, "K<sub>0</sub>", "", 0.5, caseLink(c.id, "Jaky"), behind.at(1), printed});
    // Expected 0.2973·cos 20° ≈ 0.2794.
    c.checks.push_back({file,
                        "K<sub>a</sub>, normal component",
                        "",
                        0.2973 * std::cos(delta),
                        das,
                        behind.at(2),
                        {1e-3, "Das's four digits and the report's three"}});
    c.checks.push_back({file,
                        "K<sub>p</sub>",
                        "",
                        lancellotta(30, 20),
                        lan,
                        behind.at(3),
                        {5e-3, "the report's three digits"}});
    return c;
}

} // namespace

// The collapse case needs the models folder because it reads the templates from there to cut them.
std::vector<Case> springCases(const Suite& suite, const std::filesystem::path& models) {
    return {buriedBeam(suite), collapse(suite, models), wallFriction(suite)};
}

} // namespace korvel::verification
