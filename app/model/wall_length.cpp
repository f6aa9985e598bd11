/*
 * Changes the increment count of a model's wall, and reads the wall of a data file across its
 * stages for the embedment study. SetWallIncrements reads the old tip from IncrementCount before
 * overwriting it. It trims the wall-stiffness sections to the new tip and, when ApplyRestraints is
 * set, moves nodes at the old tip. ReadWallOfFile and WallLengthDataFileLines both walk the file's
 * data sets through ConvertedDataFileLines: the first collects from each set, the second rewrites
 * each set.
 */
#include "app/model/wall_length.h"

#include "app/model/data_file_convert.h"
#include "app/table/grid_table.h"
#include "app/table/word_reader.h"

#include <algorithm>

namespace korvel::app {
namespace {

// Columns of the wall-stiffness table and of the table of specified deflections and slopes.
constexpr int kSectionFrom = 0;
constexpr int kSectionTo = 1;
constexpr int kRestraintNode = 1;

// For example, with sections starting at 0, 20 and 40 and a new tip of 30, the row from 40 goes
// and the row from 20 now ends at 30. The first row is never dropped, even when it starts at or
// below the tip.
void ExtendLastSection(TGridTable& sections, int increments) {
    // Sections that begin below the new tip go; the last one left reaches the tip.
    int rows = sections.RowCount();
    while (rows > 1 && sections.Cell(kSectionFrom, rows - 1).GetInteger() >= increments)
        --rows;
    if (rows < sections.RowCount()) sections.SetRowCount(rows);
    if (rows > 0) sections.Cell(kSectionTo, rows - 1).SetInteger(increments);
}

// Only nodes exactly equal to the old tip move; other nodes stay, even if they lie beyond the new
// tip.
void MoveTipRestraints(TGridTable& restraints, int oldTip, int newTip) {
    for (int r = 0; r < restraints.RowCount(); ++r) {
        TData& node = restraints.Cell(kRestraintNode, r);
        if (node.GetInteger() == oldTip) node.SetInteger(newTip);
    }
}

} // namespace

void SetWallIncrements(TProgramData& model, int increments) {
    const int oldTip = model.IncrementCount;
    TInputTables& t = model.Tables();
    ExtendLastSection(t.PileSect(), increments);
    if (model.ApplyRestraints) MoveTipRestraints(t.SoilLayer(), oldTip, increments);
    model.IncrementCount = increments;
}

// The first set fixes the reference wall, and each later set must match its increment count and
// length exactly or the read stops with an error. options ends up holding the last set's value.
TWallOfFile ReadWallOfFile(TInputTables& tables, const QString& path, int generation) {
    TWallOfFile wall;
    bool first = true;
    ConvertedDataFileLines(tables, path, generation, [&](TProgramData& m) {
        if (first) {
            wall.unitSystem = m.UnitSystem;
            wall.increments = m.IncrementCount;
            wall.incrementLength = m.IncrementLength;
        } else if (m.IncrementCount != wall.increments ||
                   m.IncrementLength != wall.incrementLength) {
            throw EInOutError(QStringLiteral("Stage %1 has a wall of %2 increments of %3, stage "
                                             "1 one of %4 increments of %5: the embedment study "
                                             "needs one wall for every stage.")
                                  .arg(m.CurrentStage)
                                  .arg(m.IncrementCount)
                                  .arg(m.IncrementLength)
                                  .arg(wall.increments)
                                  .arg(wall.incrementLength));
        }
        first = false;
        // The model holds English depths in inches, as the engine reads them.
        wall.deepestExcavation = std::max(wall.deepestExcavation, m.FreeHeight);
        wall.excavations.push_back(m.FreeHeight);
        wall.options = m.Options;
    });
    return wall;
}

QStringList WallLengthDataFileLines(TInputTables& tables, const QString& path, int generation,
                                    int increments) {
    return ConvertedDataFileLines(tables, path, generation, [increments](TProgramData& m) {
        SetWallIncrements(m, increments);
    });
}

} // namespace korvel::app
