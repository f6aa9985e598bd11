#pragma once

#include "app/model/data_set.h"
#include "app/model/program_data.h"

#include <QStringList>

// The mapping between the model with its input tables and the records of a data set: the
// header codes derived from the options, the unit conversions of English files, the soil
// parameter slots, and the option rules applied when a data set is read.
namespace korvel::app {

// Header codes as a save derives them from the options.
int DerivedEarthPressureCode(const TProgramData& model, bool longTerm);
int DerivedPYCurveCode(const TProgramData& model);

// The records of the short-term set (longTerm false) or of the long-term set. Title and end
// key are the caller's. The model is not changed.
TDataSetRecords BuildDataSet(const TProgramData& model, bool longTerm);

// The changes a successful save makes to the model: tables of options that are off are
// emptied, the last wall-stiffness row becomes constant, a user-specified pressure clears the
// generated mark, the modified mark is cleared and both version flags are set.
void ApplySaveEffects(TProgramData& model);

// How a data set is being read: the first set of a data file, or a stage file.
enum class TReadKind { DataFile, StageFile };

// Loads the records (complete or as far as they were read) into the model, whose tables are
// empty. Option flags follow the header and count rules.
void ApplyDataSet(TProgramData& model, const TDataSetRecords& records, const TFileLayout& layout,
                  TReadKind kind);

// Loads the long-term set's own tables (distributed pressure and soil layers) and switches the
// long-term analysis on. The records it shares with the short-term set stay as the short-term
// set gave them; the names of those that differ are returned.
QStringList ApplyLongTermSet(TProgramData& model, const TDataSetRecords& shortTerm,
                             const TDataSetRecords& longTerm);

// Gives every table whose rows a save would not write its minimum number of rows. Tables a
// save writes keep exactly the rows read, so an added default row cannot change the analysis.
void GrowUnwrittenTables(TProgramData& model);

} // namespace korvel::app
