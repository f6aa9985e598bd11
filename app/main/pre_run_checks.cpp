/*
 * Runs three cross-field consistency checks on the model before an analysis and returns the first
 * failure as a multi-line warning. Each check is a free function that takes the model and returns
 * an empty string when it passes. PreRunWarning tries them in a fixed order: the wall stiffness
 * node ranges, then the backfill slope against sand or silt friction angles, then the depth of the
 * soil layering against the wall depth. Every number in a message goes through the general text
 * format with kMessageDigits digits.
 */
#include "app/main/pre_run_checks.h"

#include "app/table/general_format.h"

namespace korvel::app {
namespace {

// Soil-type codes in column 0 of the soil-layer table that get the slope check; layers of any
// other type are skipped.
constexpr int kSandLayer = 4;
constexpr int kSiltLayer = 5;

QString Number(double value) {
    return formatGeneralText(value, kMessageDigits);
}

QString StiffnessWarning(const TProgramData& model) {
    const auto& sections = model.Tables().PileSect();
    for (int row = 0; row < sections.RowCount(); ++row) {
        // Columns 0 and 1 hold the start and end node of a stiffness section. A start node past
        // IncrementCount is reported before the end node of the same row, and only the first bad
        // row is reported.
        const int from = sections.Cell(0, row).GetInteger();
        const int to = sections.Cell(1, row).GetInteger();
        QString which;
        int node = 0;
        if (from > model.IncrementCount) {
            which = QStringLiteral("Initial Node, ");
            node = from;
        } else if (to > model.IncrementCount) {
            which = QStringLiteral("End Node, ");
            node = to;
        } else {
            continue;
        }
        // Rows are shown 1-based: index 2 appears as "row 3".
        return which + Number(node) + QStringLiteral(" in row ") + Number(row + 1) +
               QStringLiteral(" of Wall Stiffness definition\nis greater than number of nodes "
                              "defined, ") +
               Number(model.IncrementCount) +
               QStringLiteral(".\nPlease check on Wall Properties Windows and Wall Stiffness "
                              "Table");
    }
    return {};
}

QString SlopeWarning(const TProgramData& model) {
    // A zero, negative or NaN slope skips the check, because the negated comparison is also true
    // for NaN.
    if (!(model.BackfillSlope > 0)) return {};
    const auto& layers = model.Tables().NewSoil();
    const QString slope = Number(model.BackfillSlope);
    for (int row = 0; row < layers.RowCount(); ++row) {
        const int type = layers.Cell(0, row).GetInteger();
        if (type != kSandLayer && type != kSiltLayer) continue;
        const TGridTable* params = layers.Cell(2, row).GetTable();
        // A layer with no parameter sub-table, or an empty one, is skipped; the friction angle is
        // read from column 1 of the sub-table's first row.
        if (!params || params->RowCount() < 1) continue;
        const double angle = params->Cell(1, 0).GetFloat();
        // An angle equal to the slope passes, and so does a NaN angle.
        if (!(angle < model.BackfillSlope)) continue;
        const QString layer = Number(row + 1);
        // Sand messages give both values in degrees; silt messages give bare numbers and a shorter
        // hint.
        if (type == kSandLayer)
            return QStringLiteral("Slope of the Backfill: ") + slope +
                   QStringLiteral(" deg.\nis greater than friction angle, ") + Number(angle) +
                   QStringLiteral(" deg.,\nin layer ") + layer +
                   QStringLiteral("\nPlease check on Wall Configuration and Soil Layers Windows");
        return QStringLiteral("Slope of the Backfill: ") + slope +
               QStringLiteral("\nis greater than friction angle, ") + Number(angle) +
               QStringLiteral(",\nin layer ") + layer +
               QStringLiteral("\nPlease check Soil Layers");
    }
    return {};
}

QString LayerDepthWarning(const TProgramData& model) {
    if (!model.GeneratedPressure && !model.GeneratePYCurves) return {};
    const auto& layers = model.Tables().NewSoil();
    if (layers.RowCount() < 1) return {};
    // Wall depth is the node count times the increment length, divided by 12 in unit system 1: for
    // example, 40 increments of 6 give 240, which is reported as 20.
    double wallDepth = model.IncrementCount * model.IncrementLength;
    if (model.UnitSystem == 1) wallDepth /= 12.0;
    // Only column 1 of the last layer is compared, as the bottom of the layering; a bottom exactly
    // at the wall depth passes.
    const double bottom = layers.Cell(1, layers.RowCount() - 1).GetFloat();
    if (!(bottom < wallDepth)) return {};
    const QString unit = model.UnitSystem == 2 ? QStringLiteral(" m") : QStringLiteral(" ft");
    return QStringLiteral("Depth of Bottom of Soil Layering: ") + Number(bottom) + unit +
           QStringLiteral("\nshould extend at least below Depth of Wall: ") + Number(wallDepth) +
           unit + QStringLiteral("\nPlease check Soil Layer Data and/or Wall Properties Windows");
}

} // namespace

QString PreRunWarning(const TProgramData& model) {
    // Order matters: only the first non-empty warning is returned, so a stiffness problem hides
    // any slope or depth problem behind it.
    for (auto check : {StiffnessWarning, SlopeWarning, LayerDepthWarning}) {
        QString warning = check(model);
        if (!warning.isEmpty()) return warning;
    }
    return {};
}

} // namespace korvel::app
