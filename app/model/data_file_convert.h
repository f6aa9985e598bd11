#pragma once

#include "app/model/input_tables.h"
#include "app/model/program_data.h"

#include <QString>
#include <QStringList>

#include <functional>

// Rewrites a data file of any program generation in the current layout with the program's own
// reader and writer; a staged file converts all its stages.
namespace korvel::app {

// The lines of the file in the current layout. Throws EInOutError when the file cannot be read
// completely, or when it holds data the model cannot carry over unchanged (a long-term set
// whose shared records differ from the short-term set).
QStringList ConvertedDataFileLines(TInputTables& tables, const QString& path, int generation);
// The same, with `edit` applied to the model of every data set (each stage of a staged file,
// or the one model of both sets) before it is written.
QStringList ConvertedDataFileLines(TInputTables& tables, const QString& path, int generation,
                                   const std::function<void(TProgramData&)>& edit);

// Converts `oldPath` and writes `newPath` (which may be the same file).
void ConvertDataFile(const QString& oldPath, const QString& newPath, int generation);

// Reads a file written from `lines` back, as text and as a data file of the current layout,
// and tells the first place where it does not give `lines` again; empty when it does.
QString ReadBackDifference(const QString& writtenPath, const QStringList& lines);

} // namespace korvel::app
