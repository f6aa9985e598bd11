#pragma once

#include <QString>

#include <array>
#include <vector>

// One data set of an input data file as plain records, in the file's units: what the file
// reader produces and the file writer consumes. Integers are held as doubles (exact for the
// 32-bit range); a row read only in part holds the values read.
namespace korvel::app {

using TRecordRow = std::vector<double>;
using TRecordRows = std::vector<TRecordRow>;

// What the layout of one program generation holds beyond the records every generation has.
struct TFileLayout {
    bool stageCount = true;      // header stage count, and the continuation key at the end
    bool surchargeTable = true;  // moment-EI count, surcharge table, p-y curve multipliers
    bool tiebackCount = true;    // tieback count, and the sixth value of the control record
    bool layerThickness = false; // layer lines give thicknesses instead of bottom depths

    // 1 current, 2 ".kv4d", 3 ".kvd" of the third generation, 4 the oldest ".kvd" layout.
    static TFileLayout ForGeneration(int generation);
    // The layout of a stage file from the model's version flags.
    static TFileLayout ForVersionFlags(bool hasSurchargeTable, bool hasTiebackCount);
};

struct TSoilLayerRecord {
    int type = 1;
    double bottom = 0; // depth of the layer bottom (thicknesses are summed on reading)
    // Top and bottom parameter lines, six slots each; placeholder slots read as 0.
    std::array<std::array<double, 6>, 2> params{};
    int valuesRead = 12; // slots filled when the reading stopped inside the layer
};

struct TCurveRecord {
    int node = 0;
    int pointCount = 0;
    double pMultiplier = 1.0;
    double yMultiplier = 1.0;
    TRecordRows points; // (y, p)
};

struct TMomentEIRecord {
    int from = 0;
    int to = 0;
    int pointCount = 0;
    TRecordRows points; // (moment, EI)
};

// Record numbers in file order, for telling how far a partial reading came.
enum class TRecord {
    None = 0,
    Title,
    Header,
    Control,
    Restraints,
    Stiffness,
    Loads,
    Springs,
    Tiebacks,
    PYModification,
    DistributedPressure,
    Configuration,
    Surcharges,
    SoilLayers,
    Curves,
    MomentEI,
    End,
};

struct TDataSetRecords {
    QString title;

    // Header.
    int units = 1;
    int restraintRows = 0;
    int stiffnessRows = 0;
    int pyModRows = 0;
    int earthPressureCode = 0;
    int pyCurveCode = 0;
    int curveRows = 0;
    int stageCount = 1;
    int momentEIRows = 0;
    int tiebackRows = 0;

    // Solution control.
    int increments = 0;
    double incrementLength = 0;
    double maxDeflection = 0;
    double closureTolerance = 0;
    double freeHeight = 0;
    double widthActive = 0;

    TRecordRows restraints;  // case, node, deflection, slope
    TRecordRows stiffness;   // from, to, interpolation, EI
    int loadRows = 0;        // count line of the concentrated loads
    TRecordRows loads;       // interpolation, from, to, lateral load, moment, axial load
    int springRows = 0;      // count line of the springs
    TRecordRows springs;     // from, to, interpolation, lateral, rotational
    TRecordRows tiebacks;    // depth, area, modulus, unbonded length, angle, spacing, prestress
    TRecordRows pyMods;      // depth, p-multiplier, y-multiplier
    int distributedRows = 0; // count line of the distributed pressure
    TRecordRows distributed; // depth, load

    // Configuration 1: free height, Wa, Wp, DWb, DWe, active factor, code, slope.
    std::array<double, 8> configuration1{};
    // Configuration 2: uniform surcharge, legacy distance, point, line, strip, strip width.
    std::array<double, 6> configuration2{};
    int surchargeRows = 0;
    TRecordRows surcharges; // type, magnitude, X, W
    int layerCount = 0;
    std::vector<TSoilLayerRecord> layers;
    std::vector<TCurveRecord> curves;
    std::vector<TMomentEIRecord> momentEI;
    int endKey = 0;

    // A long-term set writes placeholders for the optional earth-pressure coefficients.
    bool longTerm = false;
    // The last record that reading began (everything before it is complete).
    TRecord reached = TRecord::None;

    bool HasSiteRecords() const { return earthPressureCode >= 2 || pyCurveCode >= 2; }
};

} // namespace korvel::app
