#pragma once

#include "app/table/column.h"
#include "app/table/table_registry.h"

#include <QObject>

#include <vector>

namespace korvel::app {

// A column whose rows each own an object, usually a sub-table created from a template. The
// template of a row is the entry of the template list at the row's value in the table's first
// column when that is a choice column, else at 1. A sub-table is a copy of the template's
// definition with MinRows rows, numbered row + 1, in the owner's units. Without a template the
// table's OnInitRow event may supply the object; otherwise the row has none.
class TTableColumn : public TColumn {
  public:
    TTableColumn() = default;
    // Templates by identifier, one per choice of the first column (-1 = none).
    TTableColumn(const QStringList& captions, const QList<int>& templateIdentifiers)
        : TColumn(captions) {
        SetTemplateIdentifiers(templateIdentifiers);
    }

    ColumnClass ClassId() const override { return ColumnClass::Table; }
    std::unique_ptr<TColumn> Clone() const override;

    using Reference = TGridTableList::Reference;
    // The template references, resolved against the owning table's registry.
    const std::vector<Reference>& Templates() const { return templates_; }
    // The template of a 1-based template index, null when there is none.
    TGridTable* ResolveTemplate(int index) const;
    void SetTemplateIdentifiers(const QList<int>& identifiers); // -1 = none
    void SetTemplates(const std::vector<Reference>& references) { templates_ = references; }
    // Pads with empty references or cuts the list to `count` entries.
    void ResizeTemplates(int count);
    int TemplateCount() const { return static_cast<int>(templates_.size()); }

    // The sub-table of a row, null when the row object is none or not a table.
    TGridTable* GetTable(int row) const override;
    QObject* GetObject(int row) const override;
    // "n: caption": the row number from 1 and the row object's caption.
    QString GetText(int row) const override;
    QString ButtonCaption(int row) const { return GetText(row); }

    bool IsChanged() const override;
    void ResetChanged() override;
    bool UsesControls() const override { return true; }
    void HideWindows() override;
    int ColumnWidth(const TextWidth& textWidth, int pixelsPerInch) const override;
    void SetUnits(int from, int to) override;
    void WriteData(TValueStream& stream) const override;
    void ReadData(TValueStream& stream, const TGridTable& table) override;

    void InsertRows(int at, int count) override;
    void DeleteRow(int row) override;

    // Replaces the row's object by a new one for the row's current template.
    void RecreateRow(int row);
    // Renumbers the row objects from `row` on (number = row + 1).
    void RenumberFrom(int row);

  protected:
    void InsertValues(int at, int count) override;
    void EraseValue(int row) override;

  private:
    std::unique_ptr<QObject> CreateRowObject(int row);
    int TemplateIndex(int row) const; // 1-based

    std::vector<Reference> templates_;
    std::vector<std::unique_ptr<QObject>> objects_;
};

} // namespace korvel::app
