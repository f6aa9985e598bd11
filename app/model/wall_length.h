#pragma once

#include "app/model/input_tables.h"
#include "app/model/program_data.h"

#include <QString>
#include <QStringList>

#include <vector>

// The wall of a model made longer or shorter at its tip, at the same increment length: what an
// embedment study analyses at each wall length.
namespace korvel::app {

// Gives the current data set `increments` increments: the last wall-stiffness row reaches the
// new tip (rows wholly below it go), and a deflection or slope specified at the old tip moves
// to the new one. Everything else stays at its node or depth.
void SetWallIncrements(TProgramData& model, int increments);

// The wall of a data file as the embedment study sees it: over every stage (or set).
struct TWallOfFile {
    int unitSystem = 1;
    int increments = 0;              // NI (every stage has the same wall)
    double incrementLength = 0;      // in the file's length unit (in or m)
    double deepestExcavation = 0;    // the largest free height of any stage, in the file's unit
    std::vector<double> excavations; // the free height of each stage (one for other files)
    engine::ModelOptions options;    // the model options of the file
};

// Reads the data file (any generation; a staged file stage by stage, in memory). Throws
// EInOutError when it cannot be read completely, naming the stage.
TWallOfFile ReadWallOfFile(TInputTables& tables, const QString& path, int generation);

// The lines of the data file, in the current layout with its model options, with the wall of
// every stage and set given `increments` increments. Throws EInOutError like ReadWallOfFile.
QStringList WallLengthDataFileLines(TInputTables& tables, const QString& path, int generation,
                                    int increments);

} // namespace korvel::app
