/*
 * Copies a table's units, row count and cell values into nested snapshot structures and writes
 * them back. Taking a snapshot reads every cell according to its column class and descends into
 * each row's sub-table. Restoring applies units and rows first, then walks the columns in order
 * and writes the cells, recursing into whatever sub-table the row holds at that point.
 */
#include "app/table/table_snapshot.h"

#include "app/table/float_column.h"
#include "app/table/grid_table.h"

#include <algorithm>

namespace korvel::app {

TTableSnapshot TakeTableSnapshot(const TGridTable& table) {
    TTableSnapshot snapshot;
    snapshot.units = table.Units();
    snapshot.rows = table.RowCount();
    snapshot.columns.resize(static_cast<std::size_t>(table.ColumnCount()));
    for (int c = 0; c < table.ColumnCount(); ++c) {
        const TColumn& column = table.Column(c);
        auto& cells = snapshot.columns[static_cast<std::size_t>(c)];
        cells.resize(static_cast<std::size_t>(snapshot.rows));
        for (int r = 0; r < snapshot.rows; ++r) {
            TCellSnapshot& cell = cells[static_cast<std::size_t>(r)];
            // Each cell fills only the field of its column class; the other fields stay at their
            // defaults.
            switch (column.ClassId()) {
            case ColumnClass::Float:
                cell.number = column.GetFloat(r);
                break;
            case ColumnClass::Int:
            case ColumnClass::Enum:
                cell.number = column.GetInteger(r);
                break;
            case ColumnClass::String:
                cell.text = column.GetText(r);
                break;
            case ColumnClass::Table:
                if (const TGridTable* sub = column.GetTable(r))
                    cell.table.push_back(TakeTableSnapshot(*sub));
                break;
            }
        }
    }
    return snapshot;
}

void RestoreTableSnapshot(TGridTable& table, const TTableSnapshot& snapshot) {
    table.SetUnits(snapshot.units);
    // Units and rows are set before any value, so each cell written below exists.
    table.SetRowCount(snapshot.rows);
    const int columns = std::min(table.ColumnCount(), static_cast<int>(snapshot.columns.size()));
    // Columns in order: a choice in the first column makes a row's sub-table before the table
    // column after it is given its contents.
    for (int c = 0; c < columns; ++c) {
        TColumn& column = table.Column(c);
        const auto& cells = snapshot.columns[static_cast<std::size_t>(c)];
        // The clamp guards against the table holding fewer rows than the snapshot records.
        const int rows = std::min(table.RowCount(), static_cast<int>(cells.size()));
        for (int r = 0; r < rows; ++r) {
            const TCellSnapshot& cell = cells[static_cast<std::size_t>(r)];
            switch (column.ClassId()) {
            case ColumnClass::Float:
                // As stored, without following depth links: the linked cells have their own.
                static_cast<TFloatColumn&>(column).StoreLinked(r, cell.number);
                break;
            case ColumnClass::Int:
            case ColumnClass::Enum:
                column.SetInteger(r, static_cast<int>(cell.number));
                break;
            case ColumnClass::String:
                if (column.GetText(r) != cell.text) column.SetText(r, cell.text);
                break;
            case ColumnClass::Table:
                // Restores into the sub-table the row holds now; a row without one, or a cell
                // snapshot without one, is left alone.
                if (TGridTable* sub = column.GetTable(r); sub && !cell.table.empty())
                    RestoreTableSnapshot(*sub, cell.table.front());
                break;
            }
        }
    }
}

} // namespace korvel::app
