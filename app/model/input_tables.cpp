/*
 * Builds each input grid of the program once. Each table gets an identifier, a caption, row limits
 * and comments, then its columns with defaults, entry limits and unit patterns. The soil parameter
 * tables and the point tables are built first. The soil-layer and curve-set tables name them by
 * identifier through a table column. Plain tables go into the plain registry and charted tables
 * into the chart one. PlainTables and ChartTables list both families; AllTables joins them, and
 * Reset, GrowToMinimum and SetUnits walk that joined list. The column order of each table is what
 * the record maps in model_records.cpp index into.
 */
#include "app/model/input_tables.h"

#include "app/table/enum_column.h"
#include "app/table/float_column.h"
#include "app/table/int_column.h"
#include "app/table/table_column.h"

namespace korvel::app {
namespace {

// Start-node columns stop at kNodeMax, while several end-node and node columns go up to kIntMax.
constexpr int kNodeMax = 2147483600;
constexpr int kIntMax = 2147483647;
// Written as an expression because the literal 2147483648 does not fit in int; negating it would
// give a wider type.
constexpr int kIntMin = -2147483647 - 1;

// Added to the comments of the stiffness, concentrated-load and spring tables, which each have a
// constant-or-interpolate column.
const QString kInterpolateLine = QStringLiteral(
    "Linear interpolation (when selected) is performed from START node of previous line to END "
    "node of the following line.");

const QString kEarthPressureComment = QStringLiteral(
    "The user may optionally enter an earth pressure coefficient for generating \n"
    "lateral earth pressure that is equal to the vertical soil pressure multiplied \n"
    "by this user-specified coefficient. If the user does not intend to use this option, \n"
    "please leave the optional earth pressure coefficient as zero and the program will \n"
    "use the active earth pressure coefficient calculated internally.");

// The table is built on the registry of its family. Its identifier and row limits are set before
// any column is added. Comments default to empty, and the caller owns the result.
template <class Table>
std::unique_ptr<Table> MakeTable(TGridTableRegistry& registry, int identifier,
                                 const QString& caption, int minRows, int maxRows,
                                 const QString& comments = {}) {
    auto table = std::make_unique<Table>(registry);
    table->SetIdentifier(identifier);
    table->SetCaption(caption);
    table->SetMinRows(minRows);
    table->SetMaxRows(maxRows);
    table->SetComments(comments);
    return table;
}

// Each call in this file passes a default that lies inside its own min..max range.
void AddInt(TGridTable& t, const QStringList& captions, int def, int min, int max) {
    t.Add<TIntColumn>(captions, def, min, max);
}

// Returns the new column so that a limit helper can wrap the call, as in Positive(AddReal(...)).
// The default is 0.0 unless given; the p-y multiplier columns pass 1.0.
TFloatColumn& AddReal(TGridTable& t, const QStringList& captions, const QString& units = {},
                      double def = 0.0) {
    return t.Add<TFloatColumn>(captions, units, def);
}

// Entry limits of the values no soil or wall can have.
void Positive(TFloatColumn& column) {
    column.SetMinimum(0, true);
}
void NotNegative(TFloatColumn& column) {
    column.SetMinimum(0);
}
// Friction angles are entered in degrees and limited to 0..50.
void FrictionAngle(TFloatColumn& column) {
    column.SetMinimum(0);
    column.SetMaximum(50);
}

void AddChoice(TGridTable& t, const QStringList& captions, const QStringList& choices) {
    t.Add<TEnumColumn>(captions, choices);
}

// The short-term and long-term distributed tables share this column order. DistributedMap reads
// depth from column 0 and load from column 1.
void AddDistributedLoadColumns(TGridTable& t) {
    AddReal(t, {"Depth measured from the top of the wall,"}, "L2");
    AddReal(t, {"Lateral distributed line load, "}, "F/L2");
}

// Seven choices, in the same order as the seven template identifiers given to the parameter column
// in AddSoilLayerColumns.
const QStringList kSoilTypes = {
    "Soft Clay", "Stiff Clay with Free Water", "Stiff Clay w/o Free Water",
    "Sand",      "Silt (c-phi soil)",          "Strong Rock",
    "Weak Rock"};

// LayersOf and FillLayers depend on this column order: column 0 is the type, column 1 the bottom
// depth, column 2 the parameter table.
void AddSoilLayerColumns(TGridTable& t) {
    AddChoice(t, {"Soil ", "Type"}, kSoilTypes);
    // A layer's thickness, the difference of its bottom and the one above, is not negative.
    TFloatColumn& bottom = AddReal(t, {"Depth at Bottom", "of the Layer,"}, "L2");
    NotNegative(bottom);
    bottom.SetAscending(true);
    // One template identifier per soil type, in the order of kSoilTypes. The three clay choices
    // share the clay table 18; sand uses 17, silt 29, strong rock 30 and weak rock 31.
    t.Add<TTableColumn>(QStringList{"Edit Soil", "Parameters"},
                        QList<int>{18, 18, 18, 17, 29, 30, 31});
}

const QStringList kInterpolateChoices = {"Use Constant Values for all Nodes on this Line",
                                         "Linear Interpolate to End Node of Next Line"};

} // namespace

TInputTables::TInputTables() {
    // Templates first: the layer and curve tables refer to them by identifier.
    tblClay1_ = MakeTable<TGridTable>(plain_, 18, "Clay", 2, 2, kEarthPressureComment);
    Positive(AddReal(*tblClay1_, {"Total Unit", "Weight,"}, "F/L2^3"));
    NotNegative(AddReal(*tblClay1_, {"Cohesive", "Strength,"}, "F/L2^2"));
    AddReal(*tblClay1_, {"E50"});
    NotNegative(AddReal(*tblClay1_, {"k(py)"}, "F/L^3"));
    AddReal(*tblClay1_, {"Optional Earth", "Pressure Coefficient"});

    // Sand columns fill slots 0, 2, 4 and 5; the friction angle in column 1 goes to slot 2.
    tblSand1_ = MakeTable<TGridTable>(plain_, 17, "Sand", 2, 2, kEarthPressureComment);
    Positive(AddReal(*tblSand1_, {"Total Unit", "Weight,"}, "F/L2^3"));
    FrictionAngle(AddReal(*tblSand1_, {"Friction", "Angle, deg."}));
    NotNegative(AddReal(*tblSand1_, {"k(py)"}, "F/L^3"));
    AddReal(*tblSand1_, {"Optional Earth", "Pressure Coefficient"});

    // Silt columns fill slots 0, 2, 1, 3, 4 and 5. The cohesive strength, column 2 here, goes to
    // slot 1, so column order and slot order differ.
    tblSilt1_ = MakeTable<TGridTable>(plain_, 29, "Silt", 2, 2, kEarthPressureComment);
    Positive(AddReal(*tblSilt1_, {"Total Unit ", "Weight,"}, "F/L2^3"));
    FrictionAngle(AddReal(*tblSilt1_, {"Friction", "Angle, deg."}));
    NotNegative(AddReal(*tblSilt1_, {"Cohesive", "Strength,"}, "F/L2^2"));
    AddReal(*tblSilt1_, {"E50"});
    NotNegative(AddReal(*tblSilt1_, {"K(py)"}, "F/L^3"));
    AddReal(*tblSilt1_, {"Optional Earth", "Pressure Coefficient"});

    // Strong rock fills slots 0 and 1 only; it has no optional earth pressure column and no
    // comment.
    tblRock1_ = MakeTable<TGridTable>(plain_, 30, "Strong Rock", 2, 2);
    Positive(AddReal(*tblRock1_, {"Total Unit", "Weight,"}, "F/L2^3"));
    NotNegative(AddReal(*tblRock1_, {"Uniaxial Compressive", "Strength,"}, "F/L^2"));

    // Weak rock columns fill slots 0, 1, 3, 4 and 5; slot 2 is a placeholder.
    tblRock2_ = MakeTable<TGridTable>(
        plain_, 31, "Weak Rock", 2, 2,
        "* krm is a strain constant that seve to establish the overall stiffness of the curves");
    Positive(AddReal(*tblRock2_, {"Total Unit", "Weight,"}, "F/L2^3"));
    NotNegative(AddReal(*tblRock2_, {"Uniaxial Compressive", "Strength,"}, "F/L^2"));
    AddReal(*tblRock2_, {"krm *"});
    NotNegative(AddReal(*tblRock2_, {"Elastic", "Modulus,"}, "F/L^2"));
    AddReal(*tblRock2_, {"RQD", "%"});

    // Template 38 of the chart family, named by the curve-set column below. Column 0 (y) and
    // column 1 (p) are charted in that order and match kPointMap.
    pyCurve2_ = MakeTable<TGridTableChart>(
        chart_, 38, "External p-y Curve", 2, 17,
        "* Use negative (-) values for deflections to the left (to backfill)\n"
        "     and positive (+) to the right (to excavation).\n"
        "Lateral movement (y) should start from negative deflection\n"
        "     (towards backfill) and gradually increase to positive\n"
        "     deflection (towards excavation) for the range of the response.\n"
        "Positive soil resistance (p) should correspond to the negative\n"
        "     soil movement (-y) and negative soil resistance (-p) should\n"
        "     correspond to the positive soil movement (y).");
    AddReal(*pyCurve2_, {"Lateral Deflection, y (*)"}, "L");
    AddReal(*pyCurve2_, {"Soil Resistance, p"}, "F/L");
    pyCurve2_->SetChartVisible(true);
    pyCurve2_->SetChartColumns(0, 1);
    pyCurve2_->SetGetDataFromFile(true);

    // Identifier 0 in the chart registry, which the moment-EI column below names. The deflection
    // and slope table also uses identifier 0, but in the plain registry, so the two do not
    // collide.
    rows2_ = MakeTable<TGridTableChart>(chart_, 0, "Moment and EI data", 1, 100);
    AddReal(*rows2_, {"Bending moment"}, "F-L");
    NotNegative(AddReal(*rows2_, {"Flexural rigidity"}, "F-L^2"));
    rows2_->SetChartVisible(true);
    rows2_->SetChartColumns(0, 1);
    rows2_->SetGetDataFromFile(true);

    // The columns are from node, to node, the constant-or-interpolate choice and EI. kStiffnessMap
    // takes them in this order. BuildDataSet and ApplySaveEffects set the choice of the last row
    // to 1.
    pileSect_ = MakeTable<TGridTable>(
        plain_, 15, "Wall Stiffness", 1, 10,
        "The nodal number at the top of the wall is set to be 0.\n"
        "Values of Flexural Stiffness (EI) must be specified for all nodes of the wall.\n" +
            kInterpolateLine);
    AddInt(*pileSect_, {"From Node No. (Start)"}, 0, 0, kNodeMax);
    AddInt(*pileSect_, {"To Node No. (End)"}, 1, 0, kIntMax);
    AddChoice(*pileSect_, {"Constant or Interpolate?"},
              {"Use Constant Value for all Nodes on this Line",
               "Linear Interpolate to End Node of Next Line"});
    NotNegative(AddReal(*pileSect_, {"Flexural Stiffness (EI)"}, "F-L^2"));

    // Holds the specified deflection and slope rows; kRestraintMap reads its four columns as the
    // restraint records.
    soilLayer_ = MakeTable<TGridTable>(plain_, 0, "Specify Deflection and Slope on Wall", 1, 10);
    AddChoice(*soilLayer_, {"Case"}, {"Specify Deflection", "Specify Slope"});
    AddInt(*soilLayer_, {"Nodal No."}, 0, 0, kNodeMax);
    AddReal(*soilLayer_, {"Deflection"}, "L");
    AddReal(*soilLayer_, {"Slope"});

    // The file keeps this column order (choice, from, to, lateral load, moment, axial load)
    // through kLoadMap.
    boundCond_ = MakeTable<TGridTable>(
        plain_, 123, "Concentrated Loads on Wall", 1, 20,
        "The concentrated loads are applied at nodal points only (including the specified START "
        "and END nodes).\n" +
            kInterpolateLine);
    AddChoice(*boundCond_, {"Constant or Interpolate?"}, kInterpolateChoices);
    AddInt(*boundCond_, {"From Node No.", "(Start)"}, 0, 0, kNodeMax);
    AddInt(*boundCond_, {"To Node No.", "(End)"}, 1, 0, kIntMax);
    AddReal(*boundCond_, {"Lateral Load"}, "F");
    AddReal(*boundCond_, {"Moment"}, "F-L");
    AddReal(*boundCond_, {"Axial Load"}, "F");

    // The choice is the first column here but the third value in the file; kSpringMap reorders it
    // to {from, to, choice, ...}.
    soilStrength_ = MakeTable<TGridTable>(
        plain_, 4, "Lateral Spring and Rotation Spring", 1, 20,
        "The spring stiffnesses are applied at nodal points only (including the specified START "
        "and END nodes).\n" +
            kInterpolateLine);
    AddChoice(*soilStrength_, {"Constant or Interpolate?"}, kInterpolateChoices);
    AddInt(*soilStrength_, {"From Node No."}, 0, 0, kIntMax);
    // Unlike the from column, the to column accepts negative node numbers.
    AddInt(*soilStrength_, {"To Node No."}, 0, kIntMin, kIntMax);
    AddReal(*soilStrength_, {"Lateral Spring", "Stiffness"}, "F/L");
    AddReal(*soilStrength_, {"Rotational Spr.", "Stiff."}, "F-L/RAD.");

    // Mapped one to one into the file. In SI, TiebackMap scales column 1, the entered steel area,
    // by 1e-6.
    tiebackTable1_ = MakeTable<TGridTable>(plain_, 77, "Tieback (ground anchor) Table", 1, 20);
    AddReal(*tiebackTable1_, {"Depth from top", "of wall,"}, "L2");
    AddReal(*tiebackTable1_, {"Cross sectional area", "of steel rod,"}, "L1^2");
    NotNegative(AddReal(*tiebackTable1_, {"Elastic modulus", "of steel,"}, "F/L^2"));
    AddReal(*tiebackTable1_, {"Unbonded anchor", "length,"}, "L2");
    AddReal(*tiebackTable1_, {"Angle from", "horizontal,"}, "DEG.");
    AddReal(*tiebackTable1_, {"Anchor spacing", "in each row,"}, "L2");
    AddReal(*tiebackTable1_, {"Prestressing Force"}, "F");

    // At least two rows; both multipliers default to 1.0, and PYModMap scales the depth column by
    // 12 for English units.
    pyMod_ = MakeTable<TGridTable>(plain_, 16, "p-y Modification Factors", 2, 30);
    AddReal(*pyMod_, {"Depth"}, "L2");
    AddReal(*pyMod_, {"p-Multiplier"}, {}, 1.0);
    AddReal(*pyMod_, {"y-Multiplier"}, {}, 1.0);

    distLoad_ = MakeTable<TGridTable>(plain_, 22, "Distributed Loads", 2, 100);
    AddDistributedLoadColumns(*distLoad_);
    longDist_ = MakeTable<TGridTable>(plain_, 104, "Distributed Load (Long-Term)", 1, 0);
    AddDistributedLoadColumns(*longDist_);

    // ApplyLegacySurcharge writes choices 1, 2 and 3 into column 0 and fills magnitude, distance
    // and width in columns 1 to 3.
    surchargeTable_ = MakeTable<TGridTable>(
        plain_, 23, "Surcharge Loads", 1, 20,
        "The unit for point load is lbs or kN \n"
        "The unit for line load is lbs/in. or kN/m \n"
        "The unit for strip load is lbs/in^2 or kN/m^2 \n"
        "For strip load, Distance X goes from the wall to the middle of the strip width");
    AddChoice(*surchargeTable_, {"Load Types"}, {"Point Load", "Line Load", "Strip Load"});
    AddReal(*surchargeTable_, {"Load Magnitude"}, "SEE NOTES");
    AddReal(*surchargeTable_, {"Distance, X"}, "L1");
    AddReal(*surchargeTable_, {"Width of Strip Load, W"}, "L1");

    // The short-term and long-term layer tables differ only in identifier and caption; FillLayers
    // and LayersOf treat both alike.
    newSoil_ = MakeTable<TGridTable>(plain_, 19, "Soil Layers", 1, 10);
    AddSoilLayerColumns(*newSoil_);
    longSoil_ = MakeTable<TGridTable>(plain_, 44, "Soil Layers (Long-Term)", 1, 10);
    AddSoilLayerColumns(*longSoil_);

    // Column 1 names point template 38. The node column accepts negative numbers. CurvesOf reads
    // columns 0 to 3 in this order.
    pyCurves2_ = MakeTable<TGridTableChart>(chart_, 37, "Sets of Ext. p-y Curves", 2, 30);
    AddInt(*pyCurves2_, {"Node # "}, 0, kIntMin, kIntMax);
    pyCurves2_->Add<TTableColumn>(QStringList{"Curve Sets"}, QList<int>{38});
    AddReal(*pyCurves2_, {"Multiplier for p-value"}, {}, 1.0);
    AddReal(*pyCurves2_, {"Multiplier for y-value"}, {}, 1.0);

    // Column 2 names identifier 0 in the chart registry, which is the moment and EI table above.
    // Node numbers are limited to 0..1000.
    meiCurves2_ = MakeTable<TGridTableChart>(chart_, 36, "Nonlinear Moment vs EI Curves", 1, 20);
    AddInt(*meiCurves2_, {"From Node No. (Start)"}, 0, 0, 1000);
    AddInt(*meiCurves2_, {"To Node No. (End)"}, 0, 0, 1000);
    meiCurves2_->Add<TTableColumn>(QStringList{}, QList<int>{0});

    // Runs after every column exists, so each table starts with its minimum rows filled with
    // column defaults.
    Reset();
}

TInputTables::~TInputTables() = default;

std::vector<TGridTable*> TInputTables::PlainTables() const {
    return {pileSect_.get(),       soilLayer_.get(), boundCond_.get(), soilStrength_.get(),
            tiebackTable1_.get(),  pyMod_.get(),     distLoad_.get(),  longDist_.get(),
            surchargeTable_.get(), newSoil_.get(),   longSoil_.get(),  tblClay1_.get(),
            tblSand1_.get(),       tblSilt1_.get(),  tblRock1_.get(),  tblRock2_.get()};
}

std::vector<TGridTable*> TInputTables::ChartTables() const {
    return {pyCurves2_.get(), pyCurve2_.get(), meiCurves2_.get(), rows2_.get()};
}

// Plain tables come first, then chart tables; every table appears once.
std::vector<TGridTable*> TInputTables::AllTables() const {
    auto tables = PlainTables();
    const auto chart = ChartTables();
    tables.insert(tables.end(), chart.begin(), chart.end());
    return tables;
}

// Going through zero rows first means no row of a previous model is left among the minimum rows.
void TInputTables::Reset() {
    for (auto* table : AllTables()) {
        table->SetRowCount(0);
        table->SetRowCount(table->MinRows());
    }
}

// Never shrinks a table and leaves existing rows and their values alone.
void TInputTables::GrowToMinimum() {
    for (auto* table : AllTables())
        if (table->RowCount() < table->MinRows()) table->SetRowCount(table->MinRows());
}

void TInputTables::SetUnits(int units) {
    for (auto* table : AllTables())
        table->SetUnits(units);
}

} // namespace korvel::app
