#pragma once

#include "app/model/data_set.h"
#include "app/table/word_reader.h"

// Reads one data set of an input data file or stage file from the token reader, record by
// record, in the layout of one program generation.
namespace korvel::app {

// Fills `records` in place, so that after a failure (EInOutError from the token reader) it
// holds everything read up to the failure; `records.reached` tells how far the reading came.
// The title is the next whole line (a line whose words were partly taken is left first).
void ReadDataSet(TWordReader& reader, const TFileLayout& layout, TDataSetRecords& records);

} // namespace korvel::app
