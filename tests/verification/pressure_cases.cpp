// Earth-pressure checks: Rankine active pressure, surcharge pressures and the apparent-pressure
// trapezoid, against closed forms and the elastic formulas the program uses.
#include "tests/verification/number_text.h"
#include "tests/verification/suite.h"

#include <cmath>
#include <stdexcept>

namespace korvel::verification {
namespace {

constexpr double kDegree = 57.29579926; // degrees per radian, as the program converts
// π as used by stripLoad; the strip-load case text states the same value.
constexpr double kSurchargePi = 3.1416;
// Unit weight of water in lb/in³, as the submerged case's text gives it.
constexpr double kGammaWater = 0.036;
constexpr double kSandWeight = 0.069444444; // 120 pcf

// Ka = tan²(45° − φ/2), using the program's degree factor; φ = 30 gives about 1/3, used by both
// Rankine cases and both trapezoids.
double rankineKa(double phiDegrees) {
    return std::pow(std::tan((45 - phiDegrees / 2) / kDegree), 2);
}

// A force and the depth at which it acts.
struct Resultant {
    double force = 0;
    double moment = 0; // force x depth, summed
    // Depth of the resultant below the top; it has meaning only when force is nonzero.
    double depth() const { return moment / force; }
    // Adds a point force f at depth z and its moment about the top, so several parts combine into
    // one force and one depth.
    void add(double f, double z) {
        force += f;
        moment += f * z;
    }
};

// The resultant of the report's tables of active forces (PA1..PA4 at Z1, Z2, Z3) and water
// forces (PW1, PW2 at Z1, Z2) of the layers above the excavation level.
Resultant reportResultant(const ModelRun& run, bool water) {
    Resultant r;
    // Each numeric row adds three force/depth pairs, from columns 1–2, 3–4, and 7 with depth 6,
    // plus the force in column 5 with no moment; at() throws on a row shorter than eight numbers.
    for (const auto& row : run.reportTable("      *        ACTIVE EARTH PRESSURE OF EACH LAYER")) {
        r.add(row.at(1), row.at(2));
        r.add(row.at(3), row.at(4));
        r.add(row.at(7), row.at(6));
        r.force += row.at(5); // the cohesion term; its depth plays no part without cohesion
    }
    // Only the submerged case reads the water table, so the dry model's report is never searched
    // for it and cannot throw there.
    if (water)
        for (const auto& row :
             run.reportTable("      *        ACTIVE WATER PRESSURE OF EACH LAYER")) {
            r.add(row.at(1), row.at(2));
            r.add(row.at(3), row.at(4));
        }
    return r;
}

// The integral of the generated profile's total pressure from the top to depth `to`, rows
// joined by straight lines.
Resultant profileResultant(const std::vector<ProfileRow>& rows, double to) {
    Resultant r;
    // Trapezoidal rule: pressure is linear on each segment, so the force is the mean pressure
    // times dz and the moment about the top is dz·(p0(2z0+z1)+p1(z0+2z1))/6. Example: rows (0 in,
    // 0 psi) and (120 in, 40 psi) give 2400 lb/in and 192000, so depth() = 80 in = 2H/3.
    for (size_t k = 1; k < rows.size() && rows[k - 1].depth < to - 1e-9; ++k) {
        const double z0 = rows[k - 1].depth, z1 = rows[k].depth;
        const double p0 = rows[k - 1].total, p1 = rows[k].total;
        const double dz = z1 - z0;
        r.force += (p0 + p1) / 2 * dz;
        r.moment += dz * (p0 * (2 * z0 + z1) + p1 * (z0 + 2 * z1)) / 6;
        // Stops after the first segment that reaches to. That segment is taken whole, so the
        // result ends exactly at to only when a row lies there. The 1e-9 lets 119.9999999 count as
        // 120.
        if (z1 >= to - 1e-9) break;
    }
    return r;
}

const ProfileRow& profileRowAt(const ModelRun& run, double depth) {
    // Returns the first row within 1e-6 in of depth; the surcharge checks ask for 30, 72 and 120
    // in.
    for (const ProfileRow& r : run.profile)
        if (std::fabs(r.depth - depth) < 1e-6) return r;
    throw std::runtime_error(run.name + ": the generated profile has no row at " +
                             std::to_string(depth));
}

void addResultantChecks(Case& c, const std::string& model, const ModelRun& run, double force,
                        double depth, bool water) {
    // The closed form is checked against two engine outputs: the report's summed layer forces, and
    // the profile integrated to 120 in, the excavation level of both Rankine models.
    const Resultant table = reportResultant(run, water);
    const Resultant profile = profileResultant(run.profile, 120);
    const std::string formula = caseLink(c.id, "closed form (Rankine)");
    // Half a unit of the second decimal (0.005) on each of six rounded values, 0.03 lb/in in all.
    const Tolerance tableForce{0.005 * 6, "2 decimals of the report's forces"};
    c.checks.push_back({model,
                        "active force above the excavation level (report's layer "
                        "tables)",
                        "lb/in", force, formula, table.force, tableForce});
    c.checks.push_back({model,
                        "depth of that force",
                        "in",
                        depth,
                        formula,
                        table.depth(),
                        {0.02, "2 decimals of the report's forces and depths"}});
    c.checks.push_back({model, "integral of the generated pressure down to the excavation level",
                        "lb/in", force, formula, profile.force,
                        relativeTolerance(force, 5e-4, "4 digits of the profile rows")});
    c.checks.push_back({model, "depth of its resultant", "in", depth, formula, profile.depth(),
                        relativeTolerance(depth, 5e-4, "4 digits of the profile rows")});
}

Case rankineDry(const Suite& suite) {
    const std::string model = "rankine-dry-sand-surcharge.kv5d";
    const ModelRun run = suite.run(model);
    // q is 500 psf in psi and H is 10 ft in inches. Worked: the surcharge rectangle KaqH ≈ 138.89
    // lb/in acts at 60 in, and the soil triangle ½KaγH² ≈ 166.67 lb/in acts at 80 in. So Pa ≈
    // 305.56 lb/in at (138.89·60 + 166.67·80)/305.56 ≈ 70.9 in.
    const double ka = rankineKa(30), q = 3.4722222, h = 120, g = kSandWeight;
    Resultant r;
    r.add(ka * q * h, h / 2);
    r.add(ka * g * h * h / 2, 2 * h / 3);
    Case c{
        "rankine-dry", "Rankine active pressure, dry sand under a uniform surcharge", "", {}, {}};
    c.working =
        "<p>Sand φ = 30°, γ = 120 pcf = " + num(g, 5) + " lb/in³, q = 500 psf = " + num(q, 5) +
        " psi, H = 10 ft = 120 in, no water. K<sub>a</sub> = tan²(45° − φ/2) = " + num(ka, 5) +
        ". P<sub>a</sub> = K<sub>a</sub>qH + ½K<sub>a</sub>γH² = " + num(ka * q * h, 5) + " + " +
        num(ka * g * h * h / 2, 5) + " = " + num(r.force, 5) +
        " lb/in per inch of wall, acting at z̄ = (K<sub>a</sub>qH·H/2 + "
        "½K<sub>a</sub>γH²·2H/3)/P<sub>a</sub> = " +
        num(r.depth(), 5) +
        " in. The engine states the force twice: as the sum of its layer forces in the "
        "report, and as the generated pressure profile that loads the wall "
        "(integrated here row by row).</p>";
    addResultantChecks(c, model, run, r.force, r.depth(), false);
    return c;
}

Case rankineSubmerged(const Suite& suite) {
    const std::string model = "rankine-submerged-sand-surcharge.kv5d";
    const ModelRun run = suite.run(model);
    const double ka = rankineKa(30), q = 3.4722222, h = 120, zw = 60, g = kSandWeight;
    // Buoyant weight γ′ ≈ 0.0334 lb/in³, and the 60 in of soil below the water table.
    const double gs = g - kGammaWater, below = h - zw;
    Resultant r;
    // The five parts about the top: the surcharge rectangle at H/2; the dry triangle at 2zw/3; the
    // dry overburden carried below the table as a rectangle at its mid-depth; and the buoyant-soil
    // and water triangles, both at two thirds of the submerged height below the table.
    r.add(ka * q * h, h / 2);
    r.add(ka * g * zw * zw / 2, 2 * zw / 3);
    r.add(ka * g * zw * below, zw + below / 2);
    r.add(ka * gs * below * below / 2, zw + 2 * below / 3);
    r.add(kGammaWater * below * below / 2, zw + 2 * below / 3);
    Case c{"rankine-submerged",
           "Rankine active pressure, sand partly submerged, uniform surcharge",
           "",
           {},
           {}};
    c.working =
        "<p>The same sand and surcharge with the water table 5 ft (60 in) below the top behind "
        "the wall; γ<sub>w</sub> = 0.036 lb/in³, γ′ = γ − γ<sub>w</sub> = " +
        num(gs, 5) +
        " lb/in³. Below the water table the active pressure is K<sub>a</sub>σ′<sub>v</sub> "
        "plus the water pressure. P<sub>a</sub> = K<sub>a</sub>qH (" +
        num(ka * q * h, 5) + ") + ½K<sub>a</sub>γz<sub>w</sub>² (" + num(ka * g * zw * zw / 2, 5) +
        ") + K<sub>a</sub>γz<sub>w</sub>(H − z<sub>w</sub>) (" + num(ka * g * zw * below, 5) +
        ") + ½K<sub>a</sub>γ′(H − z<sub>w</sub>)² (" + num(ka * gs * below * below / 2, 5) +
        ") + ½γ<sub>w</sub>(H − z<sub>w</sub>)² (" + num(kGammaWater * below * below / 2, 5) +
        ") = " + num(r.force, 5) +
        " lb/in; the moments of the five parts about the top give z̄ = " + num(r.depth(), 5) +
        " in.</p>";
    addResultantChecks(c, model, run, r.force, r.depth(), true);
    return c;
}

// The surcharge pressure the program uses at depth d: the formula at the deepest of 200 grid
// depths k*Lw/200 that lies above d.
double gridDepth(double depth, double wallLength) {
    // Example with the 240 in wall: the step is 1.2 in, and 30/1.2 = 25, whose ceiling minus one
    // gives 24·1.2 = 28.8 in; 72 and 120 give 70.8 and 118.8 in. A depth on a grid point thus
    // takes the point above it. The 1e-9 keeps a quotient such as 25.0000001 from rounding up.
    const double step = wallLength / 200;
    return (std::ceil(depth / step - 1e-9) - 1) * step;
}

struct SurchargeCase {
    std::string id, title, model, text;
    // Pressure in psi at a depth in inches; surcharge passes it the grid depth, not the checked
    // depth.
    double (*pressure)(double depth);
};

// Retained height H and wall length Lw in inches, shared by the three surcharge models.
constexpr double kFreeHeight = 120, kWallLength = 240;

double pointLoad(double d) {
    // m = x/H = 0.5 for the load 60 in from the wall; only n = d/H varies with depth.
    const double q = 10000, m = 60 / kFreeHeight, n = d / kFreeHeight;
    return 1.77 * q * m * m * n * n / (kFreeHeight * kFreeHeight * std::pow(m * m + n * n, 3));
}
double lineLoad(double d) {
    // The line-load formula of the case text for m ≤ 0.4; only n = d/H varies.
    const double q = 100, n = d / kFreeHeight;
    return 0.203 * q * n / (kFreeHeight * std::pow(0.16 + n * n, 2));
}
double stripLoad(double d) {
    const double q = 5, x = 60, b = 48;
    // α1 and α2 are the angles to the strip's edges at 84 and 36 in from the wall, so β is the
    // angle the strip subtends at depth d.
    const double a1 = std::atan((x + b / 2) / d), a2 = std::atan((x - b / 2) / d);
    const double beta = a1 - a2;
    return 2 * q / kSurchargePi * (beta - std::sin(beta) * std::cos(a1 + a2));
}

Case surcharge(const Suite& suite, const SurchargeCase& s) {
    const ModelRun run = suite.run(s.model);
    Case c{s.id, s.title, "", {}, {}};
    c.working = "<p>" + s.text +
                " H = 120 in, wall 240 in long: the program evaluates the pressure at the "
                "deepest of the grid depths k·L<sub>w</sub>/200 = k·1.2 in lying above the "
                "depth, and writes it in the surcharge column of the generated profile "
                "(pressure per unit area, factor F = 1).</p><table class=\"working\"><tr>"
                "<th>depth</th><th>grid depth</th><th>σ</th></tr>";
    // Each expected value comes from the formula at the grid depth, while the measured one is the
    // surcharge column of the profile row at exactly d.
    for (double d : {30.0, 72.0, 120.0}) {
        const double g = gridDepth(d, kWallLength);
        const double expected = s.pressure(g);
        c.working += "<tr><td>" + fixed(d, 0) + " in</td><td>" + num(g, 5) + " in</td><td>" +
                     num(expected, 5) + " psi</td></tr>";
        c.checks.push_back({s.model, "surcharge pressure at " + fixed(d, 0) + " in", "psi",
                            expected, caseLink(c.id, "elastic formula at the grid depth"),
                            profileRowAt(run, d).surcharge, digitsTolerance(expected)});
    }
    c.working += "</table>";
    return c;
}

Case trapezoid(const Suite& suite, const std::string& model, int tiebacks) {
    const ModelRun run = suite.run(model);
    // H = 20 ft = 240 in; Pa = ½KaγH² ≈ 666.67 lb/in, so the diagram must carry 1.3·Pa ≈ 866.67
    // lb/in.
    const double h = 240, ka = rankineKa(30);
    const double pa = ka * kSandWeight * h * h / 2;
    // With one tieback, d1 and dn are both 60 in; with two, they are the upper tieback at 48 in
    // and the lower at 168 in.
    const double d1 = tiebacks == 1 ? 60 : 48, dn = tiebacks == 1 ? 60 : 168;
    const double a = 2 * d1 / 3;
    // One tieback: a = 40, c = 120 and b = H/3 = 80 in, so p = 866.67/(80 + 80) ≈ 5.417 psi. Two:
    // a = 32, c = 48 and b = 240 − 32 − 48 = 160 in, so p = 866.67/(160 + 40) ≈ 4.333 psi.
    double c3 = 2 * (h - d1) / 3, b = h / 3;
    if (tiebacks > 1) {
        c3 = 2 * (h - dn) / 3;
        b = h - a - c3;
    }
    const double p = 1.3 * pa / (b + (a + c3) / 2);
    double height = 0;
    std::vector<ProfileRow> diagram;
    // Copies profile rows down to the first at or below H and takes the largest total pressure
    // among them as the measured height p; deeper rows count toward neither area nor height.
    for (const ProfileRow& r : run.profile) {
        diagram.push_back(r);
        height = std::max(height, r.total);
        if (r.depth >= h - 1e-9) break;
    }
    // Area of the copied diagram, integrated down to H.
    const double area = profileResultant(diagram, h).force;
    const std::string id = tiebacks == 1 ? "trapezoid-one" : "trapezoid-two";
    Case c{id,
           std::string("Apparent-pressure trapezoid, ") +
               (tiebacks == 1 ? "one tieback" : "two tiebacks"),
           "",
           {},
           {}};
    c.working =
        "<p>20 ft (240 in) of dry sand, φ = 30°, γ = 120 pcf, earth-pressure code 3. The active "
        "force of the layered profile is P<sub>a</sub> = ½K<sub>a</sub>γH² = " +
        num(pa, 5) + " lb/in; the diagram carries 1.3·P<sub>a</sub> = " + num(1.3 * pa, 5) +
        " lb/in. " +
        (tiebacks == 1 ? "One tieback at d<sub>1</sub> = 5 ft (60 in): "
                       : "Tiebacks at d<sub>1</sub> = 4 ft (48 in) and d<sub>n</sub> = 14 ft "
                         "(168 in): ") +
        "a = 2d<sub>1</sub>/3 = " + num(a, 4) +
        " in, c = " + (tiebacks == 1 ? "2(H − d<sub>1</sub>)/3" : "2(H − d<sub>n</sub>)/3") +
        " = " + num(c3, 4) + " in, b = " + (tiebacks == 1 ? "H/3" : "H − a − c") + " = " +
        num(b, 4) +
        " in; the area of the diagram is p·(b + (a + c)/2), so p = 1.3·P<sub>a</sub>/(b + (a + "
        "c)/2) = " +
        num(p, 5) + " psi." +
        (tiebacks == 1 ? ""
                       : " (The literal rule p = 1.3·P<sub>a</sub>/(H − (a + c)/3) would give " +
                             num(1.3 * pa / (h - (a + c3) / 3), 5) + " psi and an area of only " +
                             percent((b + (a + c3) / 2) / (h - (a + c3) / 3), 3) +
                             " of 1.3·P<sub>a</sub>; see the departures in the methods "
                             "chapter.)") +
        "</p>";
    const std::string source = caseLink(id, "hand calculation 1.3·½K<sub>a</sub>γH²");
    c.checks.push_back({model, "area of the diagram above the excavation level", "lb/in", 1.3 * pa,
                        source, area,
                        relativeTolerance(1.3 * pa, 5e-4, "4 digits of the profile rows")});
    c.checks.push_back({model, "height p of the diagram", "psi", p,
                        caseLink(id, "hand calculation"), height, digitsTolerance(p)});
    return c;
}

} // namespace

// Builds the pressure cases in a fixed order. Each call runs its model through the suite, and a
// missing report table or profile row throws from inside its case.
std::vector<Case> pressureCases(const Suite& suite) {
    const SurchargeCase point{"surcharge-point", "Point-load surcharge",
                              "surcharge-point-load.kv5d",
                              "Point load Q = 10,000 lb at x = 60 in (m = x/H = 0.5 &gt; 0.4): "
                              "σ = 1.77·Q·m²·n²/(H²(m² + n²)³) with n = depth/H.",
                              pointLoad};
    const SurchargeCase line{"surcharge-line", "Line-load surcharge", "surcharge-line-load.kv5d",
                             "Line load q = 100 lb/in at x = 24 in (m = 0.2 ≤ 0.4): "
                             "σ = 0.203·q·n/(H(0.16 + n²)²).",
                             lineLoad};
    const SurchargeCase strip{
        "surcharge-strip", "Strip-load surcharge", "surcharge-strip-load.kv5d",
        "Strip load q = 5 psi, B = 48 in wide, centred x = 60 in from the wall: with "
        "α<sub>1</sub> = atan((x + B/2)/z), α<sub>2</sub> = atan((x − B/2)/z), β = α<sub>1</sub> − "
        "α<sub>2</sub>: σ = (2q/π)(β − sin β·cos(α<sub>1</sub> + α<sub>2</sub>)), π = 3.1416.",
        stripLoad};
    return {rankineDry(suite),
            rankineSubmerged(suite),
            surcharge(suite, point),
            surcharge(suite, line),
            surcharge(suite, strip),
            trapezoid(suite, "trapezoid-one-tieback.kv5d", 1),
            trapezoid(suite, "trapezoid-two-tiebacks.kv5d", 2)};
}

} // namespace korvel::verification
