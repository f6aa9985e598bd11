#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QObject;

// The base of the typed table columns and the cell handle.
namespace korvel::app {

class TColumn;
class TGridTable;
class TValueStream;

// Class ids of the column stream.
enum class ColumnClass { Enum = 0, Int = 1, Float = 2, Table = 3, String = 4 };

// A cell handle. Its row is its current position in its column, so a handle stays valid (and
// follows its value) across insertions and deletions of other rows.
class TData {
  public:
    explicit TData(TColumn& column) : column_(&column) {}
    TData(const TData&) = delete;
    TData& operator=(const TData&) = delete;

    TColumn& Column() const { return *column_; }
    int Row() const; // linear search of the column

    TGridTable* GetTable() const;
    double GetFloat() const;
    void SetFloat(double value);
    int GetInteger() const;
    void SetInteger(int value);
    QObject* GetObject() const;
    QString GetText() const;
    void SetText(const QString& text);

  private:
    TColumn* column_;
};

// Measures a text in pixels; supplied by the window layer for column widths.
using TextWidth = std::function<int(const QString&)>;

// A column of a table: caption lines, visibility, one cell handle per row. Typed access of the
// wrong kind throws UserError("Data of wrong type"); a row outside the column throws
// UserError("Index out of bounds"). A failing setter stores nothing.
class TColumn {
  public:
    TColumn(const TColumn&) = delete;
    TColumn& operator=(const TColumn&) = delete;
    virtual ~TColumn();

    virtual ColumnClass ClassId() const = 0;
    // A new column of the same class and definition (captions, Visible, GroupWide, limits,
    // defaults, choices, units pattern, template list) and no rows.
    virtual std::unique_ptr<TColumn> Clone() const = 0;

    TGridTable* Table() const { return table_; }
    int RowCount() const { return static_cast<int>(cells_.size()); }
    TData& Cell(int row) const;
    int RowOf(const TData& cell) const; // -1 when the handle is not in this column

    // Caption lines.
    const QStringList& Captions() const { return captions_; }
    void SetCaptions(const QStringList& captions) { captions_ = captions; }
    int CaptionLineCount() const { return static_cast<int>(captions_.size()); }
    QString CaptionLine(int i) const; // empty outside the list
    // The caption line as the grid header shows it (a float column adds its units label to the
    // last line).
    virtual QString DisplayCaptionLine(int i) const { return CaptionLine(i); }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // When set, a value written into any row is written into every row of that row's group.
    bool GroupWide() const { return groupWide_; }
    void SetGroupWide(bool groupWide) { groupWide_ = groupWide; }

    // Typed access.
    virtual TGridTable* GetTable(int row) const;
    virtual double GetFloat(int row) const;
    virtual void SetFloat(int row, double value);
    virtual int GetInteger(int row) const;
    virtual void SetInteger(int row, int value);
    virtual QObject* GetObject(int row) const;
    virtual QString GetText(int row) const;
    // Validated entry of a cell text; the column's message on failure.
    virtual void SetText(int row, const QString& text);

    virtual bool IsChanged() const { return false; }
    virtual void ResetChanged() {}
    // Choice and table columns draw their own controls over the cells (drop-down, button).
    virtual bool UsesControls() const { return false; }
    virtual void HideWindows() {}
    int RowGroupSize() const; // the owning table's RowGroup, 1 without owner
    // Widest caption line plus two blanks; the classes widen it to their minimum.
    virtual int ColumnWidth(const TextWidth& textWidth, int pixelsPerInch) const;
    // Converts the stored values from unit system `from` to `to`.
    virtual void SetUnits(int from, int to);

    // The column's definition in the column stream (without the class id).
    virtual void WriteData(TValueStream& stream) const;
    // Reads what WriteData wrote; `table` is the table the column is being read for (its
    // earlier columns are present).
    virtual void ReadData(TValueStream& stream, const TGridTable& table);

    // Row storage, driven by the owning table.
    virtual void InsertRows(int at, int count);
    virtual void DeleteRow(int row);

  protected:
    TColumn() = default;
    TColumn(const QStringList& captions) : captions_(captions) {}
    void CopyDefinitionTo(TColumn& clone) const;
    void CheckRow(int row) const;
    // The rows a write into `row` reaches: the row alone, or its whole group when GroupWide.
    std::pair<int, int> WriteRange(int row) const;
    // Tells the owning table that the value of a row changed.
    void NotifyChanged(int row);
    // Stores `value` in every row a write into `row` reaches, telling the table of each change.
    template <typename T> void StoreInWriteRange(std::vector<T>& values, int row, const T& value) {
        CheckRow(row);
        const auto [first, end] = WriteRange(row);
        for (int r = first; r < end; ++r) {
            T& stored = values[static_cast<std::size_t>(r)];
            if (stored == value) continue;
            stored = value;
            NotifyChanged(r);
        }
    }

    // Per-row values of the class, kept parallel to the handles.
    virtual void InsertValues(int at, int count) = 0;
    virtual void EraseValue(int row) = 0;

  private:
    friend class TGridTable;
    void Bind(TGridTable* table) { table_ = table; }

    TGridTable* table_ = nullptr;
    QStringList captions_;
    bool visible_ = true;
    bool groupWide_ = false;
    std::vector<std::unique_ptr<TData>> cells_;
};

// Creates an empty column of a stream class id; UserError("Error Column Class not defined")
// for an unknown id.
std::unique_ptr<TColumn> CreateColumn(int classId);

} // namespace korvel::app
