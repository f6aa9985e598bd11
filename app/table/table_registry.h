#pragma once

#include <QList>

#include <functional>
#include <vector>

// The list of all living tables of one family, and references to its tables.
namespace korvel::app {

class TGridTable;
class TTableWindow;

// Every table enters its family's registry on creation and leaves it on destruction. Plain
// tables and chart tables have separate registries, so their identifiers never meet.
class TGridTableRegistry {
  public:
    // Creates the window of a table on its first Show; installed by the window layer.
    using WindowFactory = std::function<TTableWindow*(TGridTable&)>;

    TGridTableRegistry() = default;
    TGridTableRegistry(const TGridTableRegistry&) = delete;
    TGridTableRegistry& operator=(const TGridTableRegistry&) = delete;
    ~TGridTableRegistry();

    // The process-wide registries of the plain family and of the chart family.
    static TGridTableRegistry& Plain();
    static TGridTableRegistry& Chart();

    int Count() const { return static_cast<int>(tables_.size()); }
    // The table at a registry position, null outside 0..Count()-1.
    TGridTable* At(int position) const;
    // The table with this identifier, null when none has it.
    TGridTable* Find(int identifier) const;
    int PositionOf(const TGridTable* table) const; // -1 when not registered

    void SetWindowFactory(WindowFactory factory) { windowFactory_ = std::move(factory); }
    const WindowFactory& windowFactory() const { return windowFactory_; }

  private:
    friend class TGridTable;
    // Registers the table and returns its identifier: the next counter value that no living
    // table holds (so a new table never shares an identifier with a template).
    int Enter(TGridTable* table);
    void Leave(TGridTable* table);

    std::vector<TGridTable*> tables_;
    int counter_ = 0;
    WindowFactory windowFactory_;
};

// An ordered list of table references, each a registry position or an identifier resolved when
// used (so a template can be replaced without updating references).
class TGridTableList {
  public:
    struct Reference {
        enum class Kind { None, Position, Identifier };
        Kind kind = Kind::None;
        int value = -1;
        bool operator==(const Reference&) const = default;
    };

    explicit TGridTableList(TGridTableRegistry& registry) : registry_(&registry) {}

    int Count() const { return static_cast<int>(references_.size()); }
    const Reference& At(int index) const; // "Index out of bounds" outside the list
    void AddIdentifier(int identifier);   // a negative identifier is an empty reference
    void AddPosition(int position);
    void AddNone() { references_.push_back({}); }
    void Clear() { references_.clear(); }
    // Pads with empty references or cuts to `count` entries.
    void Resize(int count);

    // The referenced table, null for an empty reference, an unknown identifier or a position
    // outside the registry (and for an index outside the list).
    TGridTable* Resolve(int index) const;
    static TGridTable* Resolve(const Reference& reference, const TGridTableRegistry& registry);
    // Identifier of each entry as stored: resolved positions give the table's identifier,
    // empty or unresolvable entries -1.
    QList<int> Identifiers() const;

    TGridTableRegistry& Registry() const { return *registry_; }

  private:
    TGridTableRegistry* registry_;
    std::vector<Reference> references_;
};

} // namespace korvel::app
