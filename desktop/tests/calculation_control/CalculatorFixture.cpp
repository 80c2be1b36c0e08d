/*
 * Builds the window, form and calculator that the calculator tests drive, and takes them down
 * again. SetUp readies the fluid data, the window and the location list before it creates the
 * calculator, then collects each message the calculator emits in the order it arrives. A test then
 * fills tables with add_rows, starts a batch and blocks in wait_for_call until the store has
 * recorded the expected callback. TearDown lets the workers end while the fixture's members still
 * exist.
 */
#include "CalculatorFixture.h"

#include "RealBatchSetup.h"

#include "calculation/CompressorTableWidget.h"
#include "foundation/climate/ClimateTable.h"
#include "platform/ApplicationFolder.h"
#include "vaprix/vaprix.h"

#include <QtCore/QThreadPool>
#include <QtWidgets/QComboBox>

namespace calculation_test {

CalculatorFixture::CalculatorFixture(std::string solver_library) : solver_library_(std::move(solver_library))
{}

void CalculatorFixture::SetUp()
{
    // With one pool thread, queued workers run one after another, so call numbers in the solver
    // follow the job order.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    const std::string folder = glacimo::platform::applicationFolder() + "/VAPRIX_FLUIDS/";
    ASSERT_EQ(set_fluid_path(folder.c_str()), 0) << folder;
    isolate_calculation_services(window);
    window.set_current_unit_system(ORVEK::Units::METRIC);
    window.set_current_system_type(STANDARD_BOOSTER);
    // Enabled as the family menus enable the tables of the stages the
    // catalogue has products for.
    for (const auto& [stage, table] : window.compressorTables)
        table->setEnabled(true);
    // Items go in table order, so an index from location_with_bins also fits the combo box.
    for (const ClimateLocation& location : climate_table())
        ui.comboBox_seasonal->addItem(QString::fromStdString(location.name));
    calculator = new QMainWindowCalculator(&window, window.forms.get(), &store, solver_library_);
    QObject::connect(
        calculator,
        QOverload<WENLO::calc_types, QtMsgType, QString, QWidget*>::of(&QMainWindowCalculator::calculationMessage),
        [this](WENLO::calc_types type, QtMsgType level, const QString& text, QWidget*) {
            messages.push_back({type, level, text});
        });
}

void CalculatorFixture::TearDown()
{
    QThreadPool::globalInstance()->waitForDone();
    // The condition never holds, so this spends the full 30 ms on events the finished workers left
    // queued.
    wait_until([] { return false; }, 30);
}

// A call recorded earlier satisfies this at once; clear store.calls before waiting for a second
// batch.
bool CalculatorFixture::wait_for_call(const QString& call, int timeout_ms)
{
    return wait_until([&] { return store.calls.contains(call); }, timeout_ms);
}

// Gives the first match, or -1, which as a combo box index means no selection.
int CalculatorFixture::location_with_bins(size_t bins) const
{
    const std::vector<ClimateLocation>& table = climate_table();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].bins.size() == bins)
            return static_cast<int>(i);
    return -1;
}

void CalculatorFixture::add_rows(CompressorTableWidget* table, const std::vector<std::pair<int, int>>& ids)
{
    // The main window gives every table the system's pressure limits.
    table->setPressureLimits(4.0e6, 1.2e7);
    // Each new row goes to the top: add them last first.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        QuarryLib::ProductPair row;
        for (auto [product, id, name] :
             {std::tuple<QuarryLib::Product*, int, const char*>{&row.fixedSpeed, it->first, "M"},
              {&row.variableSpeed, it->second, "M [INV]"}}) {
            // A negative id leaves that half of the row at its defaults: {13, -1} has no
            // variable-speed variant.
            if (id < 0)
                continue;
            product->categoryId = 1;
            product->powerSupplyId = 1;
            product->familyId = 1;
            product->kind = 0;
            product->productId = id;
            product->modelName = name + std::to_string(id);
            product->lowSidePressureLimit_Pa = 9.0e6;
            product->highSidePressureLimit_Pa = 1.4e7;
            product->displacement_m3s = 0.001;
        }
        table->addEntry(row);
    }
}

} // namespace calculation_test
