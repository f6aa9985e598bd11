// The limit-equilibrium check of the embedment against published worked examples and hand
// calculations (tests/engine/checks/published_examples.h gives the sources and the working).
#include "tests/engine/checks/published_examples.h"
#include "tests/verification/number_text.h"
#include "tests/verification/suite.h"

#include <stdexcept>

namespace korvel::verification {
namespace {

namespace published = test::published;

// Returns the run's first limit-equilibrium summary, and every row in this file reads it through
// here. If the run's list of checks is empty, or its first summary is not marked made, an
// exception naming the model stops the case, so no row compares default values.
const engine::LimitEquilibriumSummary& madeCheck(const ModelRun& run) {
    if (run.checks.empty() || !run.checks.front().made)
        throw std::runtime_error(run.name + ": the limit-equilibrium check was not made");
    return run.checks.front();
}

// Returns the embedment that balances at F = 1, in the model's own length unit. An empty optional
// means no depth balanced, and that throws. The soft-clay row expects exactly that outcome, so it
// reads requiredEmbedment directly instead of calling this.
double required(const ModelRun& run) {
    const auto& le = madeCheck(run);
    if (!le.requiredEmbedment) throw std::runtime_error(run.name + ": no embedment holds at F = 1");
    return *le.requiredEmbedment;
}

// A published example: its embedment at F = 1 within 2 %, its moment and anchor force within
// 3 % (the model's lengths in `toLength`, forces in `toForce` of the book's units).
void addPublished(Case& c, const ModelRun& run, const std::string& example,
                  const published::Expected& e, const std::string& length, const std::string& force,
                  double toLength, double toForce) {
    // Each engine value is converted to the book's units before the comparison. With toLength = 12
    // and toForce = 1000, as for Ex. 9.1, an embedment of 240 in becomes 20 ft and a moment of
    // 1.2e6 lb·in becomes 1.2e6/12000 = 100 kip·ft. The SI examples pass 1 and 1.
    const auto& le = madeCheck(run);
    // All rows of one example share this link, built from the case id and the example's name.
    const std::string source = caseLink(c.id, "Das, " + example);
    c.checks.push_back({run.name, example + ": required embedment at F = 1", length, e.embedment,
                        source, required(run) / toLength,
                        relativeTolerance(e.embedment, 0.02, "2 % asked of the check")});
    c.checks.push_back({run.name, example + ": classical largest moment", force + "·" + length,
                        e.moment, source, le.classicalMaxMoment / (toForce * toLength),
                        relativeTolerance(e.moment, 0.03, "3 % asked of the check")});
    // The anchor row is added only when the expected anchor force is positive, so the two
    // cantilevers get two rows each and Ex. 9.7 gets three. An anchored run without a classical
    // support force records 0.0 as the engine value.
    if (e.anchor > 0)
        c.checks.push_back({run.name, example + ": anchor force", force, e.anchor, source,
                            le.classicalSupportForce ? *le.classicalSupportForce / toForce : 0.0,
                            relativeTolerance(e.anchor, 0.03, "3 % asked of the check")});
}

// Builds one case from the book's three examples. It runs one model per example and takes the
// expected values from the published:: functions. The same values are printed to four digits in
// the working and compared in the rows, so the page and the comparisons cannot drift apart. Rows
// are added in the order 9.1, 9.2, 9.7.
Case publishedExamples(const Suite& suite) {
    Case c{"embedment-published",
           "Limit equilibrium of the embedment: Das's worked examples",
           "",
           {},
           {}};
    const ModelRun sand = suite.run("le-das-cantilever-sand.kv5d");
    const ModelRun clay = suite.run("le-das-cantilever-clay.kv5d");
    const ModelRun anchored = suite.run("le-das-anchored-clay.kv5d");
    // Each expected set is computed once here and used twice: in the working text and in
    // addPublished.
    const auto e91 = published::das91(), e92 = published::das92(), e97 = published::das97();
    c.working =
        "<p>B. M. Das, <i>Principles of Foundation Engineering</i>, chapter 9 “Sheet Pile "
        "Walls”: Examples 9.1 (p. 419), 9.2 (p. 426) and 9.7 (p. 451), with the data, the "
        "printed equations and the printed intermediate values as the FOSSEE Python Textbook "
        "Companion of the book transcribes them. Das solves at F = 1 (the “theoretical "
        "depth”), where his definition and the check's agree; the expected embedment is the "
        "root of the printed equation, the moment and the anchor force are Das's formulas with "
        "the printed values. The models carry each example's wall with an embedment of about "
        "1.3 to 1.5 times the theoretical depth, WA = WP (one foot or one metre of wall).</p>"
        "<ul><li><b>Ex. 9.1</b> (<code>le-das-cantilever-sand.kv5d</code>), a cantilever in "
        "sand, 10 ft at 120 pcf over 20 ft at 129.4 pcf below the water table, φ = 40°, water "
        "at 10 ft on both sides: <i>L</i><sub>3</sub> = 1.88 ft and <i>L</i><sub>4</sub> from "
        "<i>L</i><sub>4</sub><sup>4</sup> + 41.7<i>L</i><sub>4</sub><sup>3</sup> − "
        "270.5<i>L</i><sub>4</sub><sup>2</sup> − 13,363<i>L</i><sub>4</sub> − 106,863 = 0, "
        "so <i>D</i> = " +
        num(e91.embedment, 4) +
        " ft; <i>M</i><sub>max</sub> = <i>P</i>(<i>z̄</i> + <i>z′</i>) − "
        "γ′(<i>K</i><sub>p</sub> − <i>K</i><sub>a</sub>)<i>z′</i><sup>3</sup>/6 with "
        "<i>z̄</i> = 12.1 ft: " +
        num(e91.moment, 4) +
        " kip·ft per foot. The program's water weighs 0.036 lb/in³ (62.2 pcf) against Das's "
        "62.4 pcf.</li>"
        "<li><b>Ex. 9.2</b> (<code>le-das-cantilever-clay.kv5d</code>), a cantilever, 2 m of "
        "sand at 15.9 kN/m³ over 3 m at 19.33 kN/m³ (φ = 32°) retained, clay of "
        "<i>c</i> = 47 kPa below the excavation level, water at 2 m on both sides: 127.4"
        "<i>D</i><sup>2</sup> − 104.4<i>D</i> − 357.15 = 0, <i>D</i> = " +
        num(e92.embedment, 4) +
        " m; <i>M</i><sub>max</sub> = <i>P</i>(<i>z′</i> + <i>z̄</i>) − σ<sub>6</sub><i>z′</i>"
        "<sup>2</sup>/2, <i>z′</i> = <i>P</i>/σ<sub>6</sub>, σ<sub>6</sub> = 4<i>c</i> − "
        "(γ<i>L</i><sub>1</sub> + γ′<i>L</i><sub>2</sub>), <i>z̄</i> = 1.78 m: " +
        num(e92.moment, 4) +
        " kN·m per metre.</li>"
        "<li><b>Ex. 9.7</b> (<code>le-das-anchored-clay.kv5d</code>), anchored 1.5 m below the "
        "top, 3 m of sand at 17 kN/m³ over 6 m at 20 kN/m³ (φ = 35°) retained, clay of "
        "<i>c</i> = 41 kPa below, water at 3 m: <i>D</i><sup>2</sup> + 15<i>D</i> − 25.43 = 0, "
        "<i>D</i> = " +
        num(e97.embedment, 4) +
        " m; anchor force <i>F</i> = <i>P</i> − σ<sub>6</sub><i>D</i> = " + num(e97.anchor, 4) +
        " kN per metre; the moment, which the example does not print, by Das's free-earth "
        "statics: zero shear below the water table where the active force equals <i>F</i>, " +
        num(e97.moment, 4) +
        " kN·m per metre.</li></ul>"
        "<p>Das's anchored example in sand, Ex. 9.3, is not used: its printed cubic "
        "<i>L</i><sub>4</sub><sup>3</sup> + 6.99<i>L</i><sub>4</sub><sup>2</sup> − 14.55 = 0 "
        "does not follow from its own <i>P</i> = 58.38 kN/m and <i>z̄</i> = 2.23 m (they give "
        "15.17 for the last term), and its answer <i>L</i><sub>4</sub> ≈ 1.4 m is the root of "
        "neither. The next case works that wall by hand instead.</p>";
    // The sand model is in inches and pounds, so lengths are divided by 12 and forces by 1000 to
    // reach the book's feet and kips. Both clay models already use metres and kilonewtons.
    addPublished(c, sand, "Ex. 9.1", e91, "ft", "kip", 12, 1000);
    addPublished(c, clay, "Ex. 9.2", e92, "m", "kN", 1, 1);
    addPublished(c, anchored, "Ex. 9.7", e97, "m", "kN", 1, 1);
    return c;
}

// Builds the case whose expected values come from the hand methods in published::, for the
// anchored sand wall and for the soft-clay cantilever that has no embedment at F = 1.
Case handCalculations(const Suite& suite) {
    Case c{"embedment-hand", "Limit equilibrium of the embedment: worked by hand", "", {}, {}};
    const ModelRun sand = suite.run("le-anchored-sand.kv5d");
    const ModelRun soft = suite.run("limit-soft-clay-sheet-pile.kv5d");
    const auto e = published::anchoredSand();
    // The arguments match the working's data in inches and psi: c = 1.5, γ = 120 pcf as 120/1728
    // lb/in³, a retained height of 10 ft = 120 in and an embedment of 20 ft = 240 in. The result
    // is printed in the working and compared below.
    const double factor = published::clayCantileverFactor(1.5, 120.0 / 1728, 120, 240);
    c.working =
        "<p><b>Anchored wall in sand by free earth support</b> (<code>le-anchored-sand.kv5d"
        "</code>, the data of Das's Ex. 9.3): 2 m of sand at 15.9 kN/m³ over sand at "
        "19.33 kN/m³ below the water table at 2 m, φ = 32°, excavation 5 m, anchor 1 m below "
        "the top. The net pressure is zero at <i>L</i><sub>3</sub> = σ′<sub>2</sub>/(γ′("
        "<i>K</i><sub>p</sub> − <i>K</i><sub>a</sub>)) below the excavation level; with the "
        "active force <i>P</i> above that point and its depth, moments about the anchor give "
        "<i>L</i><sub>4</sub><sup>3</sup> + 1.5<i>L</i><sub>4</sub><sup>2</sup>(<i>L</i>"
        "<sub>1</sub> + <i>L</i><sub>2</sub> + <i>L</i><sub>3</sub> − <i>l</i><sub>1</sub>) − "
        "3<i>P</i>(depth of <i>P</i> − <i>l</i><sub>1</sub>)/(γ′(<i>K</i><sub>p</sub> − "
        "<i>K</i><sub>a</sub>)) = 0, so <i>D</i> = <i>L</i><sub>3</sub> + <i>L</i><sub>4</sub> "
        "= " +
        num(e.embedment, 4) +
        " m, and the anchor force <i>P</i> − γ′(<i>K</i><sub>p</sub> − "
        "<i>K</i><sub>a</sub>)<i>L</i><sub>4</sub><sup>2</sup>/2 = " +
        num(e.anchor, 4) +
        " kN per metre.</p>"
        "<p><b>Cantilever in soft clay with γ<i>H</i> &gt; 4<i>c</i></b> (<code>"
        "limit-soft-clay-sheet-pile.kv5d</code>, limits chapter §7.1): 10 ft of clay retained, "
        "<i>c</i> = 1.5 psi, γ = 120 pcf, 20 ft of embedment. Below the excavation level the "
        "net pressure γ<i>H</i> − 4<i>c</i> = 2.33 psi pushes the wall at every depth: no "
        "embedment holds at F = 1. The wall as built holds at the F where Das's clay method "
        "(tension crack 2<i>c</i>/(Fγ) in the retained clay, net resistance 4<i>c</i>/F − "
        "γ<i>H</i> below, 4<i>c</i>/F + γ<i>H</i> at the toe, both equilibrium equations) "
        "balances: F = " +
        num(factor, 4) + ".</p>";
    // The anchored sand model uses metres and kilonewtons, the units of the hand values, so its
    // embedment and anchor force are compared without conversion. The tolerances are 1 % and 2 %,
    // described as set by the grid of the check's sums.
    const auto& le = madeCheck(sand);
    const std::string hand = caseLink(c.id, "hand calculation");
    c.checks.push_back({sand.name, "anchored sand: required embedment at F = 1", "m", e.embedment,
                        hand, required(sand),
                        relativeTolerance(e.embedment, 0.01, "the grid of the check's sums")});
    // If the run has no classical support force, the engine value recorded is 0.0.
    c.checks.push_back({sand.name, "anchored sand: anchor force", "kN", e.anchor, hand,
                        le.classicalSupportForce ? *le.classicalSupportForce : 0.0,
                        relativeTolerance(e.anchor, 0.02, "the grid of the check's sums")});
    // This reads through madeCheck but never through required(), because an empty
    // requiredEmbedment is the outcome this wall is meant to show.
    const auto& clay = madeCheck(soft);
    // Compares the engine's strength factor with the hand F within 1 %. The row also carries a
    // yes/no condition: it holds only when the check found no embedment at F = 1, which the net
    // pressure γH − 4c = 2.33 psi in the working requires.
    Check f{soft.name,
            "soft clay: F of the wall as built",
            "",
            factor,
            hand,
            clay.strengthFactor,
            relativeTolerance(factor, 0.01, "the grid of the check's sums")};
    f.condition = "no embedment holds at F = 1";
    f.conditionHolds = !clay.requiredEmbedment;
    c.checks.push_back(f);
    return c;
}

} // namespace

// Returns the book examples first, then the hand calculations. Each builder makes its own runs,
// and an exception in either one ends the call with no cases.
std::vector<Case> embedmentCases(const Suite& suite) {
    return {publishedExamples(suite), handCalculations(suite)};
}

} // namespace korvel::verification
