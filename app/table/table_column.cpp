/*
 * Gives each row of the column an owned QObject, usually a sub-table. CreateRowObject picks a
 * template: TemplateIndex reads the row's value in the owning table's first column,
 * ResolveTemplate turns that 1-based index into a table through the owner's registry, and the
 * template's definition is copied into a new sub-table; without a template the OnInitRow event may
 * supply the object. Inserting, deleting and recreating rows end in RenumberFrom, so row objects
 * carry their current row number. WriteData stores template references as identifiers after a
 * marker text, and ReadData also accepts the older single-integer form.
 */
#include "app/table/table_column.h"

#include "app/table/enum_column.h"
#include "app/table/grid_table.h"
#include "app/table/value_stream.h"

namespace korvel::app {
namespace {

// Written before the identifier list; ReadData peeks for it to tell this form from the older
// one-integer form.
const QString kMarker = QStringLiteral("FLEXCOLUMN2");

const TEnumColumn* firstChoiceColumn(const TGridTable& table) {
    return table.ColumnCount() > 0 ? dynamic_cast<const TEnumColumn*>(&table.Column(0)) : nullptr;
}

} // namespace

std::unique_ptr<TColumn> TTableColumn::Clone() const {
    auto clone = std::make_unique<TTableColumn>();
    CopyDefinitionTo(*clone);
    // Only the template references are copied; the clone's list of row objects stays empty.
    clone->templates_ = templates_;
    return clone;
}

TGridTable* TTableColumn::ResolveTemplate(int index) const {
    // The index is 1-based: with three templates, index 3 resolves templates_[2], and indices 0 or
    // 4 give null, as does a column with no owning table.
    if (!Table() || index < 1 || index > TemplateCount()) return nullptr;
    return TGridTableList::Resolve(templates_[static_cast<std::size_t>(index - 1)],
                                   Table()->Registry());
}

void TTableColumn::SetTemplateIdentifiers(const QList<int>& identifiers) {
    templates_.clear();
    for (int identifier : identifiers) {
        if (identifier < 0) {
            // An empty reference keeps the entry's place, so later identifiers still line up with
            // their choices, and it resolves to null.
            templates_.push_back({});
        } else {
            templates_.push_back({Reference::Kind::Identifier, identifier});
        }
    }
}

void TTableColumn::ResizeTemplates(int count) {
    templates_.resize(static_cast<std::size_t>(std::max(0, count)));
}

TGridTable* TTableColumn::GetTable(int row) const {
    return qobject_cast<TGridTable*>(GetObject(row));
}

QObject* TTableColumn::GetObject(int row) const {
    CheckRow(row);
    return objects_[static_cast<std::size_t>(row)].get();
}

QString TTableColumn::GetText(int row) const {
    QObject* object = GetObject(row);
    QString caption;
    // A sub-table gives its own caption and another object asks OnGetButtonCaption; a row with no
    // object at index 2 shows "3: ".
    if (const auto* table = qobject_cast<const TGridTable*>(object)) {
        caption = table->Caption();
    } else if (object && Table() && Table()->Events().OnGetButtonCaption) {
        caption = Table()->Events().OnGetButtonCaption(*Table(), Table()->IndexOf(*this), row);
    }
    return QStringLiteral("%1: %2").arg(row + 1).arg(caption);
}

bool TTableColumn::IsChanged() const {
    for (const auto& object : objects_) {
        if (const auto* table = qobject_cast<const TGridTable*>(object.get());
            table && table->IsChanged()) {
            return true;
        }
    }
    return false;
}

void TTableColumn::ResetChanged() {
    for (const auto& object : objects_) {
        if (auto* table = qobject_cast<TGridTable*>(object.get())) table->ResetChanged();
    }
}

void TTableColumn::HideWindows() {
    for (const auto& object : objects_) {
        if (auto* table = qobject_cast<TGridTable*>(object.get())) table->HideWindow();
    }
}

int TTableColumn::ColumnWidth(const TextWidth& textWidth, int pixelsPerInch) const {
    return std::max(TColumn::ColumnWidth(textWidth, pixelsPerInch), pixelsPerInch * 2);
}

void TTableColumn::SetUnits(int, int to) {
    for (const auto& object : objects_) {
        if (auto* table = qobject_cast<TGridTable*>(object.get())) table->SetUnits(to);
    }
}

void TTableColumn::WriteData(TValueStream& stream) const {
    TColumn::WriteData(stream);
    stream.WriteText(kMarker);
    QList<int> identifiers;
    for (const Reference& r : templates_) {
        // Identifier references are written as stored; positions and empty entries become the
        // resolved table's identifier, or -1 when nothing resolves, so the stored list does not
        // depend on registry order.
        if (r.kind == Reference::Kind::Identifier) {
            identifiers.append(r.value);
        } else {
            const TGridTable* table =
                Table() ? TGridTableList::Resolve(r, Table()->Registry()) : nullptr;
            identifiers.append(table ? table->Identifier() : -1);
        }
    }
    stream.WriteIntegerList(identifiers);
}

void TTableColumn::ReadData(TValueStream& stream, const TGridTable& table) {
    TColumn::ReadData(stream, table);
    if (stream.PeekText() == kMarker) {
        stream.ReadText();
        SetTemplateIdentifiers(stream.ReadIntegerList());
        return;
    }
    // The older form: one integer.
    const int value = stream.ReadInt32();
    const TEnumColumn* choices = firstChoiceColumn(table);
    templates_.clear();
    // With no choice column, or a hardwired button, every template is the same position reference,
    // one per choice or one alone: the value 4 without a choice column gives a single reference to
    // registry position 4.
    if (!choices || table.HardwiredButton()) {
        const int count = choices ? static_cast<int>(choices->Choices().size()) : 1;
        templates_.assign(static_cast<std::size_t>(std::max(1, count)),
                          {Reference::Kind::Position, value});
    } else {
        // Otherwise choice k takes the table with identifier k.
        for (int k = 1; k <= choices->Choices().size(); ++k) {
            templates_.push_back({Reference::Kind::Identifier, k});
        }
    }
}

void TTableColumn::InsertRows(int at, int count) {
    TColumn::InsertRows(at, count);
    for (int row = at; row < at + count; ++row) {
        objects_[static_cast<std::size_t>(row)] = CreateRowObject(row);
    }
    // Rows below the insertion moved down, so they are renumbered too.
    RenumberFrom(at);
}

void TTableColumn::DeleteRow(int row) {
    TColumn::DeleteRow(row);
    RenumberFrom(row);
}

void TTableColumn::RecreateRow(int row) {
    CheckRow(row);
    // The new object is built first, so a failure keeps the old one.
    std::unique_ptr<QObject> object = CreateRowObject(row);
    // Assigning destroys the old object; a null result leaves the row with no object.
    objects_[static_cast<std::size_t>(row)] = std::move(object);
    RenumberFrom(row);
}

void TTableColumn::RenumberFrom(int row) {
    TGridTable* owner = Table();
    // Sub-tables take the number r + 1 directly; other objects are reported through OnSetRow with
    // the 0-based row.
    for (int r = std::max(0, row); r < RowCount(); ++r) {
        QObject* object = objects_[static_cast<std::size_t>(r)].get();
        if (auto* table = qobject_cast<TGridTable*>(object)) {
            table->SetNumber(r + 1);
        } else if (object && owner && owner->Events().OnSetRow) {
            owner->Events().OnSetRow(*owner, owner->IndexOf(*this), r);
        }
    }
}

int TTableColumn::TemplateIndex(int row) const {
    const TEnumColumn* choices = Table() ? firstChoiceColumn(*Table()) : nullptr;
    // Only a choice column that is not this column selects the template, so a choice value of 2
    // picks the second template; otherwise every row uses the first.
    return choices && choices != static_cast<const TColumn*>(this) ? choices->GetInteger(row) : 1;
}

std::unique_ptr<QObject> TTableColumn::CreateRowObject(int row) {
    TGridTable* owner = Table();
    // At kMaxNesting levels no object is created, which bounds how deep sub-tables nest.
    if (!owner || owner->Depth() >= TGridTable::kMaxNesting) return nullptr;
    if (const TGridTable* source = ResolveTemplate(TemplateIndex(row))) {
        std::unique_ptr<TGridTable> table = source->NewSubTable(*owner);
        table->CopyDefinitionFrom(*source);
        table->SetNumber(row + 1);
        // Rows are set after the definition is copied, so MinRows is the template's.
        table->SetRowCount(table->MinRows());
        return table;
    }
    if (owner->Events().OnInitRow) {
        return owner->Events().OnInitRow(*owner, owner->IndexOf(*this), row);
    }
    return nullptr;
}

void TTableColumn::InsertValues(int at, int count) {
    // Only empty slots are made here; InsertRows fills them afterwards.
    for (int i = 0; i < count; ++i)
        objects_.insert(objects_.begin() + at, nullptr);
}

void TTableColumn::EraseValue(int row) {
    objects_.erase(objects_.begin() + row);
}

} // namespace korvel::app
