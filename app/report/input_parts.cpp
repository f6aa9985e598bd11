/*
 * Turns a model's input into report parts. InputParts picks which parts apply from the model's
 * switches and options, and each part builder fills a TPart with captioned tables and text.
 * TQuantities gathers name, value and unit rows for scalar settings, while GridTable copies an
 * input grid as the window shows it, turning enum codes into choice texts. Parts keep a fixed
 * order, and their blocks are later compared between stages through TPart::Signature, so equal
 * input must give equal text.
 */
#include "app/report/input_parts.h"

#include "app/main/dialogs/display_units.h"
#include "app/table/enum_column.h"
#include "app/table/general_format.h"
#include "app/table/grid_table.h"
#include "app/table/units_pattern.h"

#include <QMap>

namespace korvel::app {
namespace {

// Every numeric value in the report goes through here, so all cells share the same digit count,
// kCellDigits.
QString Number(double value) {
    return formatGeneralText(value, kCellDigits);
}

// A table of named quantities with their values and units.
class TQuantities {
  public:
    // `units` is the model's unit system; it only affects the unit labels made from patterns by
    // the double overload of Add.
    explicit TQuantities(int units) : units_(units) {}
    void Add(const QString& name, const QString& value, const QString& unit = {}) {
        table_.rows.append({name, value, unit});
    }
    // A number with an empty pattern gets an empty unit cell, as for the active pressure factor;
    // otherwise the pattern is turned into the label for the model's units.
    void Add(const QString& name, double value, const QString& pattern = {}) {
        Add(name, Number(value), pattern.isEmpty() ? QString() : unitsLabel(pattern, units_));
    }
    // Headings and column flags are set on a copy at each call, so rows added later show up in the
    // next call; only the value column is marked numeric.
    TDocTable Table() const {
        TDocTable t = table_;
        t.headings = {QStringLiteral("Quantity"), QStringLiteral("Value"), QStringLiteral("Unit")};
        t.numeric = {false, true, false};
        return t;
    }
    bool Empty() const { return table_.rows.isEmpty(); }

  private:
    int units_;
    TDocTable table_;
};

// The stored value is a 1-based index into the choices: with two choices, 2 gives the second text,
// while 0 or 3 falls back to the bare number. A non-empty `shortChoices` replaces the column's own
// choice list, which is then not read.
QString ChoiceText(const TColumn& column, int row, const QStringList& shortChoices) {
    const int value = column.GetInteger(row);
    const auto& choices =
        shortChoices.isEmpty() ? static_cast<const TEnumColumn&>(column).Choices() : shortChoices;
    if (value >= 1 && value <= choices.size()) return choices[value - 1].trimmed();
    return QString::number(value);
}

// A multi-line caption stays multi-line in the table heading, one trimmed line per caption line.
QString Heading(const TColumn& column) {
    QStringList lines;
    for (int i = 0; i < column.CaptionLineCount(); ++i)
        lines << column.DisplayCaptionLine(i).trimmed();
    return lines.join(QLatin1Char('\n'));
}

// A table of the program's input tables as its window shows it: its column captions with
// their units, choices as their text (or the short texts given for a column), sub-tables left
// out. `firstColumn`: a leading column of row labels ("Row 1" ...) under that heading.
TDocTable GridTable(const TGridTable& t, const QMap<int, QStringList>& shortChoices = {},
                    const QString& firstColumn = {}) {
    // `columns` maps each output column back to its source index, so the row loop reads the same
    // columns the heading loop kept and `shortChoices` stays keyed by the source index.
    TDocTable table;
    QList<int> columns;
    if (!firstColumn.isEmpty()) {
        table.headings << firstColumn;
        table.numeric << true;
    }
    for (int c = 0; c < t.ColumnCount(); ++c) {
        const TColumn& column = t.Column(c);
        if (!column.Visible() || column.ClassId() == ColumnClass::Table) continue;
        columns << c;
        table.headings << Heading(column);
        table.numeric << (column.ClassId() == ColumnClass::Float ||
                          column.ClassId() == ColumnClass::Int);
    }
    for (int r = 0; r < t.RowCount(); ++r) {
        QStringList row;
        // Row labels count from 1: the first row is labelled "1".
        if (!firstColumn.isEmpty()) row << QString::number(r + 1);
        for (int c : columns) {
            const TColumn& column = t.Column(c);
            // Enum cells show their choice text, looked up in the short texts for that source
            // column; the const map yields an empty list for a column without them, so the
            // column's own choices are used. Other cells show the text the column gives.
            row << (column.ClassId() == ColumnClass::Enum ? ChoiceText(column, r, shortChoices[c])
                                                          : column.GetText(r));
        }
        table.rows << row;
    }
    return table;
}

// Short choice texts used in place of the column's own choices for column 2 of the stiffness
// sections and column 0 of the concentrated loads and springs tables.
const QStringList kInterpolation = {QStringLiteral("constant"),
                                    QStringLiteral("linear to the next row")};

// Lengths as the dialogs show them: depths and heights in ft (English), others as held.
QString Feet(double inches, int units) {
    // The held length is converted for display by FeetShown and then formatted like any other
    // number.
    return Number(FeetShown(inches, units));
}

// Scalar wall settings come first, then the stiffness sections, then one table per moment-EI curve
// when those curves are applied.
TPart WallPart(const TProgramData& m) {
    const int u = m.UnitSystem;
    TPart part{QStringLiteral("Wall")};
    TQuantities q(u);
    q.Add(QStringLiteral("Number of increments"), QString::number(m.IncrementCount));
    q.Add(QStringLiteral("Increment length"), m.IncrementLength, QStringLiteral("L"));
    // The wall length is the increment count times the increment length, converted like the other
    // depths; for example, 40 increments of 6 give 240 before conversion.
    q.Add(QStringLiteral("Length of the wall"), Feet(m.IncrementCount * m.IncrementLength, u),
          unitsLabel(QStringLiteral("L2"), u));
    q.Add(QStringLiteral("Free height of the wall (excavation depth)"), Feet(m.FreeHeight, u),
          unitsLabel(QStringLiteral("L2"), u));
    q.Add(QStringLiteral("Width for active earth pressure, Wa"), m.WidthActive,
          QStringLiteral("L"));
    q.Add(QStringLiteral("Width for p-y soil resistance, Wp"), m.WidthPY, QStringLiteral("L"));
    q.Add(QStringLiteral("Maximum allowable deflection"), m.MaxDeflection, QStringLiteral("L"));
    q.Add(QStringLiteral("Deflection closure tolerance"), m.ClosureTolerance, QStringLiteral("L"));
    part.Table(QStringLiteral("Wall and solution control"), q.Table());
    part.Table(QStringLiteral("Wall stiffness sections"),
               GridTable(m.Tables().PileSect(), {{2, kInterpolation}}, QStringLiteral("Row")));
    // Each row of the curve set names a node range in columns 0 and 1 and holds its points as a
    // sub-table in column 2. A row without a sub-table, or a set with two or fewer columns, adds
    // no table.
    if (m.ApplyEICurves) {
        const TGridTable& sets = m.Tables().MEICurves2();
        for (int r = 0; r < sets.RowCount(); ++r) {
            const TGridTable* points =
                sets.ColumnCount() > 2 ? sets.Column(2).GetTable(r) : nullptr;
            if (!points) continue;
            part.Table(QStringLiteral("Moment vs EI curve %1, nodes %2 to %3")
                           .arg(r + 1)
                           .arg(sets.Column(0).GetText(r), sets.Column(1).GetText(r)),
                       GridTable(*points, {}, QStringLiteral("Point")));
        }
    }
    return part;
}

// Options 1 and 3 have their own texts; any other value, 2 included, is reported as the triangular
// distribution.
QString EarthPressureText(const TProgramData& m) {
    switch (m.EarthPressureOption) {
    case 1:
        return QStringLiteral("specified by the user (distributed loads)");
    case 3:
        return QStringLiteral("generated, trapezoidal distribution");
    default:
        return QStringLiteral("generated, triangular distribution");
    }
}

// The site quantities and soil layers are reported only when earth pressure is generated (option 2
// or above) or when p-y curves are generated from the soil.
bool HasSite(const TProgramData& m) {
    return m.EarthPressureOption >= 2 || m.GeneratePYCurves;
}

TPart SitePart(const TProgramData& m) {
    const int u = m.UnitSystem;
    // The part title follows the same test. A stage that switches between the two cases therefore
    // files this part under a different title, and it is never reported as equal to the stage
    // before.
    TPart part{HasSite(m) ? QStringLiteral("Earth pressure, site and water tables")
                          : QStringLiteral("Earth pressure and p-y curves")};
    TQuantities q(u);
    q.Add(QStringLiteral("Earth pressure"), EarthPressureText(m));
    q.Add(QStringLiteral("p-y curves"), m.GeneratePYCurves
                                            ? QStringLiteral("generated from the soil layers")
                                            : QStringLiteral("specified by the user only"));
    if (HasSite(m)) {
        q.Add(QStringLiteral("Modification factor for active earth pressure"),
              m.ActivePressureFactor);
        q.Add(QStringLiteral("Slope of the backfill, beta"), Number(m.BackfillSlope),
              QStringLiteral("deg."));
        q.Add(QStringLiteral("Depth to the water table, backfill side, DWb"),
              Feet(m.WaterDepthBackfill, u), unitsLabel(QStringLiteral("L2"), u));
        q.Add(QStringLiteral("Depth to the water table, excavation side, DWe"),
              Feet(m.WaterDepthExcavation, u), unitsLabel(QStringLiteral("L2"), u));
        q.Add(QStringLiteral("Uniform surcharge at the top of the backfill"),
              Number(PerSquareFootShown(m.UniformSurcharge, u)),
              unitsLabel(QStringLiteral("F/L2^2"), u));
    }
    // The table has no caption of its own; the part's subheading is all that names it.
    part.Table({}, q.Table());
    return part;
}

// The layers of a soil layer table and each layer's parameters at its top and bottom.
TPart SoilPart(const TGridTable& layers, const QString& title, int units) {
    TPart part{title};
    TDocTable summary;
    const QString depthUnit = unitsLabel(QStringLiteral("L2"), units);
    summary.headings = {QStringLiteral("Layer"), QStringLiteral("Soil type"),
                        QStringLiteral("Top\n(%1)").arg(depthUnit),
                        QStringLiteral("Bottom\n(%1)").arg(depthUnit)};
    summary.numeric = {true, false, true, true};
    // The table stores only each layer's bottom, so tops are carried down as text. With bottoms 10
    // and 25, layer 1 runs from 0 to 10 and layer 2 from 10 to 25.
    QString top = QStringLiteral("0");
    QList<TDocBlock> parameters;
    for (int r = 0; r < layers.RowCount(); ++r) {
        const QString type = ChoiceText(layers.Column(0), r, {});
        const QString bottom = layers.Column(1).GetText(r);
        summary.rows.append({QString::number(r + 1), type, top, bottom});
        // Column 2 holds the layer's parameters as a sub-table whose rows are labelled Top and
        // Bottom, with any further rows numbered from 3. A layer without a sub-table still appears
        // in the summary.
        if (const TGridTable* values = layers.Column(2).GetTable(r)) {
            TDocTable t = GridTable(*values);
            // The empty heading and the non-numeric flag line up with the row label inserted at
            // the front of each row below.
            t.headings.prepend(QString());
            t.numeric.prepend(false);
            const QStringList where = {QStringLiteral("Top"), QStringLiteral("Bottom")};
            for (qsizetype k = 0; k < t.rows.size(); ++k)
                t.rows[k].prepend(k < where.size() ? where[k] : QString::number(k + 1));
            TDocBlock block =
                TDocBlock::Of(TDocBlock::Kind::Table, QStringLiteral("Layer %1: %2, %3 to %4 %5")
                                                          .arg(r + 1)
                                                          .arg(type, top, bottom, depthUnit));
            block.table = t;
            parameters << block;
        }
        top = bottom;
    }
    // The summary is added before the per-layer tables gathered in the loop, so it comes first in
    // the part even though the loop builds both.
    part.Table({}, summary);
    part.blocks += parameters;
    return part;
}

TPart DistributedPart(const TGridTable& table, const QString& title) {
    TPart part{title};
    part.Table({}, GridTable(table, {}, QStringLiteral("Row")));
    return part;
}

TPart SurchargePart(const TProgramData& m) {
    const int u = m.UnitSystem;
    TPart part{QStringLiteral("Surcharge loads")};
    const TGridTable& t = m.Tables().SurchargeTable();
    TDocTable table;
    const QString x = unitsLabel(QStringLiteral("L1"), u);
    table.headings = {QStringLiteral("Row"),
                      QStringLiteral("Load type"),
                      QStringLiteral("Load magnitude"),
                      QStringLiteral("Unit"),
                      QStringLiteral("Distance, X\n(%1)").arg(x),
                      QStringLiteral("Width of strip\nload, W (%1)").arg(x)};
    table.numeric = {true, false, true, false, true, true};
    // Indexed by the 1-based load type: type 2 gets the "F/L" label, and a type outside 1 to 3
    // leaves the unit cell empty.
    const QStringList magnitudeUnits = {QStringLiteral("F"), QStringLiteral("F/L"),
                                        QStringLiteral("F/L^2")};
    for (int r = 0; r < t.RowCount(); ++r) {
        const int type = t.Column(0).GetInteger(r);
        table.rows.append(
            {QString::number(r + 1), ChoiceText(t.Column(0), r, {}), t.Column(1).GetText(r),
             type >= 1 && type <= 3 ? unitsLabel(magnitudeUnits[type - 1], u) : QString(),
             t.Column(2).GetText(r), t.Column(3).GetText(r)});
    }
    part.Table({}, table);
    part.Text(QStringLiteral("For a strip load the distance X runs from the wall to the middle "
                             "of the strip."));
    return part;
}

// Only the three load magnitudes decide. A distance or strip width alone, with all loads zero,
// gives no part.
bool HasLegacySurcharge(const TProgramData& m) {
    return m.PointSurcharge != 0 || m.LineSurcharge != 0 || m.StripSurcharge != 0;
}

TPart LegacySurchargePart(const TProgramData& m) {
    TPart part{QStringLiteral("Surcharge of the data file's older layout")};
    TQuantities q(m.UnitSystem);
    q.Add(QStringLiteral("Distance from the wall"), m.SurchargeDistance, QStringLiteral("L"));
    q.Add(QStringLiteral("Point load"), m.PointSurcharge, QStringLiteral("F"));
    q.Add(QStringLiteral("Line load"), m.LineSurcharge, QStringLiteral("F/L"));
    q.Add(QStringLiteral("Strip load"), m.StripSurcharge, QStringLiteral("F/L^2"));
    q.Add(QStringLiteral("Strip width"), m.StripWidth, QStringLiteral("L"));
    part.Table({}, q.Table());
    return part;
}

// Every generic table gets a leading "Row" column numbered from 1.
TPart TablePart(const QString& title, const TGridTable& t,
                const QMap<int, QStringList>& shortChoices = {}) {
    TPart part{title};
    part.Table({}, GridTable(t, shortChoices, QStringLiteral("Row")));
    return part;
}

TPart ExternalCurvesPart(const TProgramData& m) {
    TPart part{QStringLiteral("External p-y curves")};
    const TGridTable& sets = m.Tables().PYCurves2();
    // The set table shows its own columns, without the point sub-tables that GridTable skips. Each
    // row's points then follow as a separate table captioned with the node from column 0, and rows
    // without points are left out.
    part.Table({}, GridTable(sets, {}, QStringLiteral("Curve")));
    for (int r = 0; r < sets.RowCount(); ++r) {
        const TGridTable* points = sets.Column(1).GetTable(r);
        if (!points) continue;
        part.Table(QStringLiteral("Curve %1 at node %2").arg(r + 1).arg(sets.Column(0).GetText(r)),
                   GridTable(*points, {}, QStringLiteral("Point")));
    }
    return part;
}

} // namespace

// Parts are appended in a fixed order and only when their switch is on, so two stages with the
// same switches give lists with matching titles for comparison.
QList<TPart> InputParts(const TProgramData& m) {
    const TInputTables& t = m.Tables();
    QList<TPart> parts{WallPart(m), SitePart(m)};
    // The short-term suffix is added only when a long-term analysis exists, to tell the first soil
    // and pressure tables apart from their long-term counterparts.
    const QString shortTerm = m.LongTermAnalysis ? QStringLiteral(" (short term)") : QString();
    if (HasSite(m))
        parts << SoilPart(t.NewSoil(), QStringLiteral("Soil layers") + shortTerm, m.UnitSystem);
    if (HasSite(m) && m.LongTermAnalysis)
        parts << SoilPart(t.LongSoil(), QStringLiteral("Soil layers (long term)"), m.UnitSystem);
    // User-given distributed pressure is reported only for option 1, the value that
    // EarthPressureText calls user-specified.
    if (m.EarthPressureOption == 1) {
        parts << DistributedPart(t.DistLoad(),
                                 QStringLiteral("Distributed earth pressure") + shortTerm);
        if (m.LongTermAnalysis)
            parts << DistributedPart(t.LongDist(),
                                     QStringLiteral("Distributed earth pressure (long term)"));
    }
    if (m.ApplySurcharge) parts << SurchargePart(m);
    if (HasLegacySurcharge(m)) parts << LegacySurchargePart(m);
    if (m.ApplyConcentratedLoads)
        parts << TablePart(QStringLiteral("Concentrated loads"), t.BoundCond(),
                           {{0, kInterpolation}});
    if (m.ApplyTiebacks) parts << TablePart(QStringLiteral("Tiebacks"), t.TiebackTable1());
    if (m.ApplySprings)
        parts << TablePart(QStringLiteral("Lateral and rotational springs"), t.SoilStrength(),
                           {{0, kInterpolation}});
    if (m.ApplyRestraints)
        parts << TablePart(QStringLiteral("Specified deflections and slopes"), t.SoilLayer());
    if (m.ApplyPYModification)
        parts << TablePart(QStringLiteral("p-y modification factors"), t.PYMod());
    if (m.ApplyExternalPY) parts << ExternalCurvesPart(m);
    return parts;
}

} // namespace korvel::app
