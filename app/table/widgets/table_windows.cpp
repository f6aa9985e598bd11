/*
 * Wires table windows into the program: InstallTableWindows gives the registry a factory that
 * picks the window class by the table's runtime type, and ShowInMdiArea builds a show callback
 * that places a window in an MDI area.
 */
#include "app/table/widgets/table_windows.h"

#include "app/table/grid_table_chart.h"
#include "app/table/table_registry.h"
#include "app/table/widgets/table_chart_form.h"
#include "app/table/widgets/table_form.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace korvel::app {

void InstallTableWindows(TGridTableRegistry& registry, const TTableWindowHost& host) {
    registry.SetWindowFactory([host](TGridTable& table) -> TTableWindow* {
        if (auto* chart = qobject_cast<TGridTableChart*>(&table))
            return new TTableChartForm(*chart, host);
        return new TTableForm(table, host);
    });
}

std::function<void(QWidget& window)> ShowInMdiArea(QMdiArea& area) {
    return [&area](QWidget& window) {
        // A window shown before already has its QMdiSubWindow as parent, so later calls only raise
        // it instead of wrapping it again.
        auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget());
        if (!sub) {
            sub = area.addSubWindow(&window);
            sub->setAttribute(Qt::WA_DeleteOnClose);
        }
        sub->show();
        window.show();
        area.setActiveSubWindow(sub);
    };
}

} // namespace korvel::app
