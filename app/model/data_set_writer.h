#pragma once

#include "app/model/data_set.h"

#include <QStringList>

// Writes one data set in the current layout: one line per record, reals with 8 significant
// digits and "." whatever the locale, separators as the engine and older readers expect.
namespace korvel::app {

QStringList DataSetLines(const TDataSetRecords& records);

// The text of a real in a data file ("1E-5", "2.9E11", "0.5").
QString FileNumber(double value);

// True for the soil parameter slots (0-based) that a soil type does not use; they are written
// as the placeholder "0.0  ". A long-term set has no optional earth-pressure coefficient.
bool IsPlaceholderSlot(int soilType, int slot, bool longTerm);

} // namespace korvel::app
