#pragma once

#include <QString>

#include <vector>

// The contents of a table at one moment, with the contents of its sub-tables: what Edit > Undo
// gives back. Definitions (captions, columns, limits) are not part of it; they do not change.
namespace korvel::app {

class TGridTable;
struct TTableSnapshot;

struct TCellSnapshot {
    double number = 0; // float, integer and choice cells
    QString text;      // string cells
    // The sub-table of a table cell: one entry, or none when the row has no table.
    std::vector<TTableSnapshot> table;
    bool operator==(const TCellSnapshot& other) const;
};

struct TTableSnapshot {
    int units = 1;
    int rows = 0;
    std::vector<std::vector<TCellSnapshot>> columns; // [column][row]
    bool operator==(const TTableSnapshot& other) const = default;
};

inline bool TCellSnapshot::operator==(const TCellSnapshot& other) const = default;

TTableSnapshot TakeTableSnapshot(const TGridTable& table);

// Gives the table the snapshot's units, rows and values. Only values that differ are written,
// so an open window keeps its place and a sub-table is replaced only where the row's choice
// of template differs.
void RestoreTableSnapshot(TGridTable& table, const TTableSnapshot& snapshot);

} // namespace korvel::app
