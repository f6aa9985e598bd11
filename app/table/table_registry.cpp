/*
 * Keeps, per table family, a list of living tables with lookup by position and by identifier, and
 * resolves list references against it. A registry hands out identifiers in Enter and drops tables
 * in Leave; a TGridTableList resolves each reference when it is used, by position or by
 * identifier, in the registry it was given.
 */
#include "app/table/table_registry.h"

#include "app/table/grid_table.h"
#include "app/table/user_error.h"

#include <algorithm>

namespace korvel::app {

TGridTableRegistry::~TGridTableRegistry() = default;

TGridTableRegistry& TGridTableRegistry::Plain() {
    // A function-local static, created on first use and shared by every caller.
    static TGridTableRegistry registry;
    return registry;
}

TGridTableRegistry& TGridTableRegistry::Chart() {
    static TGridTableRegistry registry;
    return registry;
}

TGridTable* TGridTableRegistry::At(int position) const {
    if (position < 0 || position >= Count()) return nullptr;
    return tables_[static_cast<std::size_t>(position)];
}

TGridTable* TGridTableRegistry::Find(int identifier) const {
    for (TGridTable* table : tables_) {
        // A linear search; the first table holding the identifier wins.
        if (table->Identifier() == identifier) return table;
    }
    return nullptr;
}

int TGridTableRegistry::PositionOf(const TGridTable* table) const {
    const auto it = std::find(tables_.begin(), tables_.end(), table);
    return it == tables_.end() ? -1 : static_cast<int>(it - tables_.begin());
}

int TGridTableRegistry::Enter(TGridTable* table) {
    // Skips counter values held by living tables: with counter_ at 3 and tables holding 3 and 4,
    // the new table gets 5 and counter_ becomes 6.
    while (Find(counter_))
        ++counter_;
    tables_.push_back(table);
    return counter_++;
}

void TGridTableRegistry::Leave(TGridTable* table) {
    // Removes every entry for the table; a table that is not registered changes nothing.
    std::erase(tables_, table);
}

const TGridTableList::Reference& TGridTableList::At(int index) const {
    // Unlike Resolve, a bad index throws instead of returning null.
    if (index < 0 || index >= Count()) throw UserError(QStringLiteral("Index out of bounds"));
    return references_[static_cast<std::size_t>(index)];
}

void TGridTableList::AddIdentifier(int identifier) {
    if (identifier < 0) {
        AddNone();
    } else {
        references_.push_back({Reference::Kind::Identifier, identifier});
    }
}

void TGridTableList::AddPosition(int position) {
    references_.push_back({Reference::Kind::Position, position});
}

void TGridTableList::Resize(int count) {
    references_.resize(static_cast<std::size_t>(std::max(0, count)));
}

TGridTable* TGridTableList::Resolve(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return Resolve(references_[static_cast<std::size_t>(index)], *registry_);
}

TGridTable* TGridTableList::Resolve(const Reference& r, const TGridTableRegistry& registry) {
    switch (r.kind) {
    case Reference::Kind::Position:
        return registry.At(r.value);
    case Reference::Kind::Identifier:
        return registry.Find(r.value);
    // An empty reference resolves to no table.
    default:
        return nullptr;
    }
}

QList<int> TGridTableList::Identifiers() const {
    QList<int> identifiers;
    for (int i = 0; i < Count(); ++i) {
        const TGridTable* table = Resolve(i);
        const Reference& r = references_[static_cast<std::size_t>(i)];
        if (r.kind == Reference::Kind::Identifier) {
            identifiers.append(r.value);
        } else {
            identifiers.append(table ? table->Identifier() : -1);
        }
    }
    return identifiers;
}

} // namespace korvel::app
