#pragma once

#include "app/table/column.h"
#include "app/table/table_registry.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

// The non-visual grid table: typed columns, rows of data, unit system, sub-tables, change marks.
namespace korvel::app {

class TTableWindow;
class TValueStream;

class TGridTable;

// Optional events; each receives the table and the index of the column concerned.
struct TGridTableEvents {
    using Handler = std::function<void(TGridTable&, int column)>;
    Handler OnResize;       // the table's window has been laid out anew
    Handler OnButtonClick;  // a button of a table column whose row object is not a table
    Handler OnGetChanged;   // asked for the change state (window layer)
    Handler OnHide;         // the window was hidden
    Handler OnResetChanged; // the change marks were reset
    Handler OnSetUnits;     // the unit system changed
    // A row object of a table column was attached or renumbered.
    std::function<void(TGridTable&, int column, int row)> OnSetRow;
    // The row object of a table column when no template applies.
    std::function<std::unique_ptr<QObject>(TGridTable&, int column, int row)> OnInitRow;
    // The button caption of a row object that is not a table.
    std::function<QString(TGridTable&, int column, int row)> OnGetButtonCaption;
};

// Failures throw UserError with the messages quoted in the comments; the table is unchanged by
// a failing operation.
class TGridTable : public QObject {
    Q_OBJECT

  public:
    // A top-level table (owner null) or a sub-table owned by a row of its owner's table column.
    explicit TGridTable(TGridTableRegistry& registry = TGridTableRegistry::Plain(),
                        TGridTable* owner = nullptr);
    // Detaches and closes the window, removes all rows (and sub-tables), leaves the registry.
    ~TGridTable() override;

    TGridTableRegistry& Registry() const { return *registry_; }
    TGridTable* Owner() const { return owner_; }

    // Key by which table columns refer to this table as a template. Taking an identifier that
    // another table has gives that table this one's previous identifier (they swap); negative
    // values are ignored.
    int Identifier() const { return identifier_; }
    void SetIdentifier(int identifier);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    const QString& Comments() const { return comments_; }
    void SetComments(const QString& comments) { comments_ = comments; }
    const QString& TopLeft() const { return topLeft_; }
    void SetTopLeft(const QString& text) { topLeft_ = text; }
    // Upper row limit of the window's add and insert commands; 0 means no limit.
    int MaxRows() const { return maxRows_; }
    void SetMaxRows(int rows) { maxRows_ = rows; }
    // At least 1: "Value must be greater than 0" for less, outside loading (then it becomes 1).
    int MinRows() const { return minRows_; }
    void SetMinRows(int rows);
    // Rows are added, inserted and deleted in groups of this size (at least 1).
    int RowGroup() const { return rowGroup_; }
    void SetRowGroup(int rows);
    // The picture below the comments (an image of the window layer); replacing it refreshes an
    // open window.
    const QVariant& HelpPicture() const { return helpPicture_; }
    void SetHelpPicture(const QVariant& picture);
    // Only for reading the older column-stream form of a table column.
    bool HardwiredButton() const { return hardwiredButton_; }
    void SetHardwiredButton(bool hardwired) { hardwiredButton_ = hardwired; }
    // When set, the window is embedded in this control instead of being a child window.
    QObject* FormParent() const { return formParent_; }
    void SetFormParent(QObject* parent) { formParent_ = parent; }

    TGridTableEvents& Events() { return events_; }

    // While loading a definition, MinRows of 0 or less becomes 1 instead of failing.
    bool Loading() const { return loading_; }
    void SetLoading(bool loading) { loading_ = loading; }

    // Columns.
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    TColumn& Column(int i) const;                        // "Index out of bounds"
    TColumn& AddColumn(std::unique_ptr<TColumn> column); // bound, sized to the rows
    template <class C, class... A> C& Add(A&&... args) {
        return static_cast<C&>(AddColumn(std::make_unique<C>(std::forward<A>(args)...)));
    }
    int IndexOf(const TColumn& column) const; // -1 when not a column of this table
    int VisibleColumnCount() const;
    TColumn& VisibleColumn(int i) const; // "Index out of bounds"
    // The data cell of a column and row ("Index out of bounds" outside the table).
    TData& Cell(int column, int row) const;

    // Rows.
    int RowCount() const { return rowCount_; }
    // Row count becomes max(0, n): rows are dropped from the end (with their sub-tables) or
    // appended with column defaults.
    void SetRowCount(int n);
    void AppendRowGroup();
    // Adds RowGroup rows at the start of the group holding `row` (0..RowCount()).
    void InsertRowGroup(int row);
    // Removes the rows of the group holding `row`.
    void DeleteRowGroup(int row);

    // Unit system (1 English, 2 SI, 3 other; clamped). A change converts the values of every
    // column by its units pattern and passes the units to every sub-table.
    int Units() const { return units_; }
    void SetUnits(int units);

    // Change marks: this table's mark or any column reporting a change (sub-tables included).
    bool IsChanged() const;
    void SetChanged() { changed_ = true; }
    void ResetChanged();

    // 0 for a top-level table, row number + 1 for a sub-table.
    int Number() const { return number_; }
    void SetNumber(int number);
    // Numbers of the owners and this table, 0 left out, each after a blank ("" or " 2 3").
    QString NumberPath() const;
    // The window caption: Caption followed by the number path.
    QString WindowCaption() const { return caption_ + NumberPath(); }

    // Copies the definition of a template (captions, comments, top-left text, picture, row
    // limits and clones of its columns) into this table, which must have no columns yet.
    virtual void CopyDefinitionFrom(const TGridTable& source);
    // A new empty table of the same family, owned by `owner`.
    virtual std::unique_ptr<TGridTable> NewSubTable(TGridTable& owner) const;
    // Number of owners above this table (0 for a top-level table). Row objects are not created
    // below kMaxNesting, so a template that refers to itself cannot recurse without end.
    int Depth() const;
    static constexpr int kMaxNesting = 8;

    // The column stream: count, then per column its class id and definition.
    virtual void WriteColumns(TValueStream& stream) const;
    // Replaces the columns by the ones read. Failures: "Error reading column count",
    // "Error occurred when creating column %d: %s" (0-based index, inner message).
    virtual void ReadColumns(TValueStream& stream);

    // The open window, if any.
    TTableWindow* Window() const { return window_; }
    bool IsWindowOpen() const { return window_ != nullptr; }
    void AttachWindow(TTableWindow* window) { window_ = window; }
    void DetachWindow() { window_ = nullptr; }
    // Create the window on first use through the registry's factory and show it; nothing
    // happens without visible columns or without a factory. True when a window was shown.
    bool Show();
    bool ShowModal();
    // Closes this table's window and the windows of all sub-tables.
    void HideWindow();

    // Called by a column after it stored a changed value.
    void ColumnValueChanged(TColumn& column, int row);

  signals:
    void cellChanged(int column, int row);
    void layoutChanged();

  protected:
    void NotifyLayoutChanged();
    void ClearColumns();

  private:
    bool ShowWindow(bool modal);
    void InsertRowsAt(int at, int count);
    void DeleteRowsAt(int at, int count);
    // Depth pairs (TopDepth): new rows take the neighbouring depths; deleting interior rows
    // joins the rows around the gap.
    void LinkNewDepths(int at, int count);
    void UnlinkDeletedDepths(int at, int count);
    void NotifyCaptionChanged();
    void FitTemplateLists();
    TColumn* FirstTableColumn() const;

    TGridTableRegistry* registry_;
    TGridTable* owner_;
    int identifier_ = -1;
    QString caption_;
    QString comments_;
    QString topLeft_;
    int maxRows_ = 0;
    int minRows_ = 1;
    int rowGroup_ = 1;
    QVariant helpPicture_;
    bool hardwiredButton_ = false;
    QObject* formParent_ = nullptr;
    bool loading_ = false;
    TGridTableEvents events_;

    std::vector<std::unique_ptr<TColumn>> columns_;
    int rowCount_ = 0;
    int units_ = 1;
    bool changed_ = false;
    int number_ = 0;
    TTableWindow* window_ = nullptr;
};

} // namespace korvel::app
