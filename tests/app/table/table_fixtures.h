/*
 * Test helpers for the table tests. errorOf runs an action and returns the message of the
 * UserError it throws. RecordingWindow attaches itself to a table when built and logs each
 * notification it gets as a short string in `events`, so a test can compare the whole sequence at
 * once. SoilTables builds three tables in one registry: two fixed two-row templates and a layers
 * table whose third column holds one parameter sub-table per row.
 */
#pragma once

#include "app/table/enum_column.h"
#include "app/table/float_column.h"
#include "app/table/grid_table.h"
#include "app/table/int_column.h"
#include "app/table/string_column.h"
#include "app/table/table_column.h"
#include "app/table/table_window.h"
#include "app/table/user_error.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace korvel::app::testing {

// The message of the UserError that `action` throws; a test failure when it throws none.
inline QString errorOf(const std::function<void()>& action) {
    // Only UserError is caught; any other exception passes through to the test.
    try {
        action();
    } catch (const UserError& e) {
        return e.message();
    }
    // ADD_FAILURE does not abort, so the caller still gets an empty message and goes on.
    ADD_FAILURE() << "no UserError thrown";
    return {};
}

// A window that records what the table tells it.
class RecordingWindow : public TTableWindow {
  public:
    explicit RecordingWindow(TGridTable& table) : table_(&table) { table.AttachWindow(this); }
    ~RecordingWindow() override {
        // Detaches only while it is still the table's window, so it never detaches a window
        // attached later; after CloseWindow it does nothing.
        if (!closed && table_->Window() == this) table_->DetachWindow();
    }
    void CellChanged(int column, int row) override {
        events.push_back("cell " + std::to_string(column) + "," + std::to_string(row));
    }
    void LayoutChanged() override { events.push_back("layout"); }
    void CaptionChanged() override {
        // Reads the caption when the notice arrives, so the event records the new caption.
        events.push_back("caption " + table_->WindowCaption().toStdString());
    }
    void ShowWindow(bool modal) override { events.push_back(modal ? "show modal" : "show"); }
    void CloseWindow() override {
        // Set before detaching, so the destructor does not detach a second time.
        closed = true;
        table_->DetachWindow();
    }

    std::vector<std::string> events;
    bool closed = false;

  private:
    // Not owned; the table must outlive the window.
    TGridTable* table_;
};

// Soil layers whose parameter tables come from clay and sand templates, as the program's soil
// tables do, in a registry of their own.
struct SoilTables {
    TGridTableRegistry registry;
    TGridTable clay{registry};
    TGridTable sand{registry};
    TGridTable layers{registry};

    SoilTables() {
        clay.SetIdentifier(18);
        clay.SetCaption(QStringLiteral("Clay"));
        clay.SetMinRows(2);
        clay.SetMaxRows(2);
        clay.Add<TFloatColumn>(QStringList{"Total Unit", "Weight,"}, QStringLiteral("F/L2^3"));
        clay.Add<TFloatColumn>(QStringList{"Cohesive", "Strength,"}, QStringLiteral("F/L2^2"));

        sand.SetIdentifier(17);
        sand.SetCaption(QStringLiteral("Sand"));
        sand.SetMinRows(2);
        sand.SetMaxRows(2);
        sand.Add<TFloatColumn>(QStringList{"Total Unit", "Weight,"}, QStringLiteral("F/L2^3"));
        sand.Add<TFloatColumn>(QStringList{"Friction", "Angle, deg."}, QString());

        layers.SetIdentifier(19);
        layers.SetCaption(QStringLiteral("Soil Layers"));
        layers.SetMaxRows(10);
        layers.Add<TEnumColumn>(QStringList{"Soil ", "Type"},
                                QStringList{"Soft Clay", "Stiff Clay", "Sand"});
        layers.Add<TFloatColumn>(QStringList{"Depth at Bottom", "of the Layer,"},
                                 QStringLiteral("L2"));
        // Each soil type of the first column, in order, is paired with a template identifier: 18
        // (clay) for both clay types and 17 (sand).
        layers.Add<TTableColumn>(QStringList{"Edit Soil", "Parameters"}, QList<int>{18, 18, 17});
    }

    // Can be null, so callers check it before use.
    TGridTable* parameters(int row) { return layers.Column(2).GetTable(row); }
};

} // namespace korvel::app::testing
