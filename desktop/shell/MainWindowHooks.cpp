/*
 * Fills the result pages' hooks with small callbacks that forward to the main window, its
 * compressor tables and the diagram. Each callback captures a QPointer by value and tests it
 * before use, so hooks kept after a widget is destroyed do nothing or return an empty or false
 * result. The set of tables and the diagram are fixed when the function runs, so both must exist
 * by then; the load tests query the form afresh at each call.
 */
#include "shell/MainWindowHooks.h"

#include "calculation/CompressorTableWidget.h"
#include "shell/FormLoadPredicates.h"
#include "form/HpDiagramForm.h"
#include "results/PlotThermoWidgetBooster.h"
#include "shell/MainWindow.h"

#include <QtCore/QPointer>

namespace glacimo::desktop {

void connectMainWindowWidgets(MainWindow& window, ResultHooks& hooks)
{
    const QPointer<MainWindow> form(&window);
    // Wraps a predicate on the window into a callback without arguments. The null test must come
    // first, since the predicate takes a reference; a destroyed window answers false.
    const auto test = [form](bool (*predicate)(MainWindow&)) {
        return [form, predicate] { return !form.isNull() && predicate(*form); };
    };
    hooks.hasAcLoad = test(form_has_ac_load);
    hooks.hasParallelCompression = test(form_has_parallel_compression);
    hooks.hasLtLoad = test(form_has_lt_load);
    hooks.hasMtLoad = test(form_has_mt_load);
    hooks.isTavrinQviSystem = [form] {
        return !form.isNull() &&
               (form->current_system_type() == TAVRIN_QVI_ECO || form->current_system_type() == TAVRIN_QVI_FLASHTANK);
    };
    // Drops ports from an earlier call, so that stages no longer in the window's map do not
    // linger.
    hooks.compressorTables.clear();
    for (const auto& [stage, widget] : window.compressorTables) {
        if (widget == nullptr)
            continue;
        // The window owns the tables; a table gone is skipped, never touched.
        const QPointer<CompressorTableWidget> table(widget);
        CompressorTablePort port;
        // Returns exactly two entries, variable then fixed, or an empty vector when the table is
        // gone or reports failure. Callers must check the size before indexing. The two maxima are
        // only needed to make the call and are discarded.
        port.selectedUnitCounts = [table] {
            int variable = 0, fixed = 0, maxVariable = 0, max = 0;
            if (table.isNull() || !table->selectedUnitCounts(variable, fixed, maxVariable, max))
                return QVector<int>{};
            return QVector<int>{variable, fixed};
        };
        port.selectedProductList = [table](bool withCounts) {
            QVector<QString> list;
            if (!table.isNull())
                table->selectedProductList(list, withCounts);
            // A destroyed table gives an empty list, the untouched initial value.
            return QStringList(list.cbegin(), list.cend());
        };
        port.resetResults = [table] {
            if (!table.isNull())
                table->resetResults();
        };
        port.setDeliveredCapacity = [table](double v) {
            if (!table.isNull())
                table->setDeliveredCapacity(v, false);
        };
        port.setAvailableCapacity = [table](double v) {
            if (!table.isNull())
                table->setAvailableCapacity(v, false);
        };
        port.setActualVolumeFlow = [table](double v) {
            if (!table.isNull())
                table->setActualVolumeFlow(v, false);
        };
        port.setMaximumVolumeFlow = [table](double v) {
            if (!table.isNull())
                table->setMaximumVolumeFlow(v, false);
        };
        port.setEvaporatorCapacity = [table](double v) {
            if (!table.isNull())
                table->setEvaporatorCapacity(v);
        };
        // The short circuit keeps updateLabels from being called on a destroyed table; the result
        // is then false.
        port.updateLabels = [table] { return !table.isNull() && table->updateLabels(true); };
        // The port is copied into the map, and its callbacks own their guarded pointers, so
        // nothing refers to the loop's local variables afterwards.
        hooks.compressorTables[stage] = port;
    }
    // The diagram is looked up once here, not at each call.
    const QPointer<PlotThermoWidgetBooster> diagram(window.form<HpDiagramForm>().tab_hp_diagram);
    hooks.updateDiagramPoints = [diagram](const CSolverCyclePoints& points) {
        if (!diagram.isNull())
            diagram->update_points(points);
    };
    hooks.clearDiagramPoints = [diagram] {
        if (!diagram.isNull())
            diagram->clear_points();
    };
}

} // namespace glacimo::desktop
