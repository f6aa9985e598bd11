// The column stream of a table: the column count, then per column its class id and definition.
#include "app/table/grid_table.h"

#include "app/table/user_error.h"
#include "app/table/value_stream.h"

namespace korvel::app {

void TGridTable::WriteColumns(TValueStream& stream) const {
    stream.WriteInteger(ColumnCount());
    for (const auto& column : columns_) {
        stream.WriteInteger(static_cast<int>(column->ClassId()));
        column->WriteData(stream);
    }
}

void TGridTable::ReadColumns(TValueStream& stream) {
    int count = 0;
    try {
        count = stream.ReadInt32();
    } catch (const UserError&) {
        throw UserError(QStringLiteral("Error reading column count"));
    }
    if (count < 0) throw UserError(QStringLiteral("Error reading column count"));

    // Columns are read into a scratch table (with this table's reading options), so a failure
    // leaves this table as it was.
    TGridTableRegistry scratchRegistry;
    TGridTable scratch(scratchRegistry);
    scratch.SetHardwiredButton(hardwiredButton_);
    for (int i = 0; i < count; ++i) {
        try {
            std::unique_ptr<TColumn> column = CreateColumn(stream.ReadInt32());
            column->ReadData(stream, scratch);
            scratch.AddColumn(std::move(column));
        } catch (const UserError& e) {
            throw UserError(QStringLiteral("Error occurred when creating column %1: %2")
                                .arg(i)
                                .arg(e.message()));
        }
    }
    ClearColumns();
    for (auto& column : scratch.columns_) {
        column->Bind(this);
        columns_.push_back(std::move(column));
    }
    scratch.columns_.clear();
    FitTemplateLists();
    NotifyLayoutChanged();
}

} // namespace korvel::app
