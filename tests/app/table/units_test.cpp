/*
 * Checks how unit patterns become labels and conversion factors in unit systems 1, 2 and 3, then
 * how a table changes units. The label cases show that system 1 and system 2 each put their own
 * unit names in place of every token, while system 3 drops the token digits. The factor cases show
 * that a factor is the product of each token's factor raised to its power. The last test switches
 * a soil table's units and checks the float cells, the sub-tables, the column captions and the
 * window events.
 */
#include "app/table/units_pattern.h"
#include "table_fixtures.h"

namespace korvel::app {
namespace {

struct LabelCase {
    const char* pattern;
    const char* english;
    const char* si;
    const char* other;
};

// Longest first means "L2" is matched before "L": "F/L2^2" in system 1 gives "lbs/ft^2", not
// "lbs/in2^2".
TEST(UnitsPattern, LabelsReplaceEveryTokenLongestFirst) {
    const LabelCase cases[] = {
        {"F/L2^2", "lbs/ft^2", "kN/m^2", "F/L^2"},
        {"F/L2^3", "lbs/ft^3", "kN/m^3", "F/L^3"},
        {"F-L^2", "lbs-in^2", "kN-m^2", "F-L^2"},
        {"F-L/RAD.", "lbs-in/RAD.", "kN-m/RAD.", "F-L/RAD."},
        {"L1^2", "in^2", "mm^2", "L^2"},
        {"F1/F2", "kips/tons", "kN/kN", "F/F"},
        {"F4 F5 F6 L3", "lb-sec2/in sec slug rad", "Mg sec Mg rad", "M T F L"},
        {"DEG.", "DEG.", "DEG.", "DEG."},
        {"SEE NOTES", "SEE NOTES", "SEE NOTES", "SEE NOTES"},
    };
    for (const auto& c : cases) {
        const QString pattern = QLatin1String(c.pattern);
        // Streaming the pattern names the failing case in the output.
        EXPECT_EQ(unitsLabel(pattern, 1), QLatin1String(c.english)) << c.pattern;
        EXPECT_EQ(unitsLabel(pattern, 2), QLatin1String(c.si)) << c.pattern;
        EXPECT_EQ(unitsLabel(pattern, 3), QLatin1String(c.other)) << c.pattern;
    }
}

struct FactorCase {
    const char* pattern;
    double siToEnglish;
};

TEST(UnitsPattern, ConversionFactorsMultiplyTokenPowers) {
    // Each expected value is built from these token factors. For example, "F/L2^3" expects F /
    // L2³, and "RAD." adds nothing, so "F-L/RAD." expects F·L.
    const double F = 224.8089237, L = 39.37007874, L1 = 0.03937007874, L2 = 3.280839895;
    const FactorCase cases[] = {
        {"F/L2^3", F / (L2 * L2 * L2)},
        {"F-L^2", F * L * L},
        {"F-L/RAD.", F * L},
        {"F/L", F / L},
        {"L1^2", L1 * L1},
        {"L2", L2},
        {"F1", 0.2248089237},
        {"F6/L^3", 68.364249 / (L * L * L)},
        {"DEG.", 1.0},
        {"SEE NOTES", 1.0},
        {"", 1.0},
    };
    for (const auto& c : cases) {
        const QString pattern = QLatin1String(c.pattern);
        EXPECT_DOUBLE_EQ(unitsConversionFactor(pattern, 2, 1), c.siToEnglish) << c.pattern;
        // The opposite direction is the exact reciprocal.
        EXPECT_DOUBLE_EQ(unitsConversionFactor(pattern, 1, 2), 1.0 / c.siToEnglish) << c.pattern;
        // Any conversion to or from system 3 is exactly 1, so plain equality holds here.
        EXPECT_EQ(unitsConversionFactor(pattern, 1, 3), 1.0) << c.pattern;
        EXPECT_EQ(unitsConversionFactor(pattern, 3, 2), 1.0) << c.pattern;
    }
}

TEST(TableUnits, SwitchingConvertsFloatCellsAndSubTables) {
    testing::SoilTables soil;
    soil.layers.SetRowCount(1);
    soil.layers.Cell(1, 0).SetFloat(10.0); // ft
    TGridTable* clay = soil.parameters(0);
    ASSERT_NE(clay, nullptr);
    clay->Cell(0, 0).SetFloat(120.0); // lb/ft^3
    // Attached after the setup, so only the unit switches below show up in `events`.
    testing::RecordingWindow window(soil.layers);

    soil.layers.SetUnits(2);
    EXPECT_EQ(clay->Units(), 2);
    // 10 ft becomes 10 / 3.280839895 ≈ 3.048 m.
    EXPECT_DOUBLE_EQ(soil.layers.Cell(1, 0).GetFloat(), 10.0 / 3.280839895);
    EXPECT_DOUBLE_EQ(clay->Cell(0, 0).GetFloat(), 120.0 / (224.8089237 / std::pow(3.280839895, 3)));
    // The units label is appended to the caption's last line in parentheses, followed by two
    // spaces.
    EXPECT_EQ(soil.layers.Column(1).DisplayCaptionLine(1), QStringLiteral("of the Layer, (m)  "));
    // A single layout notice covers the whole switch; no per-cell notices are sent.
    EXPECT_EQ(window.events, (std::vector<std::string>{"layout"}));

    soil.layers.SetUnits(3); // no conversion to or from other units
    soil.layers.SetUnits(1);
    // Going through system 3 converts nothing, so the value keeps its system-2 magnitude after
    // returning to 1.
    EXPECT_DOUBLE_EQ(soil.layers.Cell(1, 0).GetFloat(), 10.0 / 3.280839895);
    soil.layers.SetUnits(9); // clamped to 3
    EXPECT_EQ(soil.layers.Units(), 3);
    // A layer added now starts in its owner's units.
    soil.layers.AppendRowGroup();
    EXPECT_EQ(soil.parameters(1)->Units(), 3);
}

} // namespace
} // namespace korvel::app
