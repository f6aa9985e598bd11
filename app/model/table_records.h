#pragma once

#include "app/model/data_set.h"
#include "app/model/program_data.h"

#include <vector>

// The rows of the input tables as record rows of a data set, with the unit conversions of the
// data file, and back.
namespace korvel::app {

// How the values of a record row sit in a table: record position i is table column
// columns[i], and the file holds the cell value times toFile[i].
struct TRecordMap {
    std::vector<int> columns;
    std::vector<double> toFile;
};

extern const TRecordMap kRestraintMap;
extern const TRecordMap kStiffnessMap;
extern const TRecordMap kLoadMap;
extern const TRecordMap kSpringMap; // the record puts the interpolation third
extern const TRecordMap kSurchargeMap;
extern const TRecordMap kPointMap; // curve points and moment-EI points
// English files hold depths entered in feet as inches, and loads entered per foot per inch;
// SI files hold the tieback steel area entered in mm² as m².
double Feet(const TProgramData& model);
TRecordMap TiebackMap(const TProgramData& model);
TRecordMap PYModMap(const TProgramData& model);
TRecordMap DistributedMap(const TProgramData& model);

TRecordRows RowsOf(const TGridTable& table, const TRecordMap& map);
// The rows a table takes from a record: its count, but no more than the file held (a count
// read from a damaged file must not make the program allocate without bound).
int RowsTaken(int count, std::size_t rowsRead);
// Sizes the table to the rows read and fills in their values.
void FillTable(TGridTable& table, int count, const TRecordRows& rows, const TRecordMap& map);

// Soil layers with their parameter tables; unit weights and cohesive strengths are entered
// per cubic and square foot in English models. A long-term set has no optional coefficient.
std::vector<TSoilLayerRecord> LayersOf(const TProgramData& model, const TGridTable& soil);
void FillLayers(TProgramData& model, TGridTable& soil, const TDataSetRecords& records,
                bool longTerm);
std::vector<TCurveRecord> CurvesOf(const TGridTable& curves);
void FillCurves(TGridTable& curves, const TDataSetRecords& records);
std::vector<TMomentEIRecord> MomentEIOf(const TGridTable& sections);
void FillMomentEI(TGridTable& sections, const TDataSetRecords& records);

} // namespace korvel::app
