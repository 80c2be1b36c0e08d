// The main window's services: made with the window as parent, connected to
// each other and to the window; the pressure-enthalpy diagram's axes.

#include "shell/MainWindow.h"

#include "calculation/control/MainWindowCalculator.h"
#include "calculation/control/MainWindowStates.h"
#include "calculation/menus/QMainWindowQuarryLib.h"
#include "form/HpDiagramForm.h"
#include "form/MessagesForm.h"
#include "form/SeasonalForm.h"
#include "foundation/gui/GuiHelpers.h"
#include "results/BasePlot.h"
#include "results/CycleResults.h"
#include "results/PlotThermoWidgetBooster.h"
#include "shell/MainWindowForms.h"
#include "shell/MainWindowHooks.h"
#include "results/pages/QMainWindowResults.h"
#include "shell/QMainWindowUtilities.h"
#include "shell/SystemDiagramController.h"

#include <QtCore/QPointer>

namespace gd = glacimo::desktop;

namespace {

//! The store's results in the form the system drawing reads (the same
//! records, held in Qt maps).
QSharedPointer<ProjectResultMap> drawing_results(const QSharedPointer<gd::ProjectResultMap>& store)
{
    // The result is never a null pointer: a null store gives an empty map. A project without jobs
    // gets no entry, because entries are made only in the inner loop.
    auto drawing = QSharedPointer<ProjectResultMap>::create();
    if (store.isNull())
        return drawing;
    for (const auto& [project, jobs] : *store)
        for (const auto& [type, job] : jobs)
            (*drawing)[project][type] = {job.inputs, job.products, job.outputs, job.points};
    return drawing;
}

} // namespace

// The order matters: the results take the forms, and the calculator takes both the forms and the
// results. The window is the Qt parent of the other services, while the forms belong to a
// unique_ptr and are lent out as a plain pointer, so they must not be replaced while results and
// calculator live.
void MainWindow::create_services()
{
    forms = std::make_unique<MainWindowForms>(*this);
    states = new QMainWindowStates(this, state_widgets(*this));
    diagramController = new SystemDiagramController(this);
    utilities = new QMainWindowUtilities(this);
    results = new QMainWindowResults(this, forms.get());
    calculator = new QMainWindowCalculator(this, forms.get(), results);
    quarryLib = new QMainWindowQuarryLib(this, family_menu_boxes(*this));
}

// Gathers the callbacks in one object and hands it over at the end, so create_services must have
// run before.
void MainWindow::connect_result_hooks()
{
    // The result pages ask the form's loads, the drawing's element lists, the
    // stage tables and the diagram through these.
    gd::ResultHooks hooks;
    gd::connectMainWindowWidgets(*this, hooks);
    // Captured as a QPointer, which turns null when the controller is destroyed. A hook called
    // after that returns an empty list instead of reaching a deleted object.
    const QPointer<SystemDiagramController> drawing(diagramController);
    hooks.getOptionIds = [drawing] {
        SvgStringIds ids;
        if (!drawing.isNull())
            drawing->getOptionIds(ids);
        return QVector<SvgElementId>(ids.cbegin(), ids.cend());
    };
    // A null result map is treated like a missing drawing: the list of elements stays empty.
    hooks.getResultIds = [drawing](QSharedPointer<gd::ProjectResultMap> map) {
        SvgStringIds ids;
        if (!drawing.isNull() && !map.isNull())
            drawing->getResultIds(ids, drawing_results(map));
        return QVector<SvgElementId>(ids.cbegin(), ids.cend());
    };
    // The messages filed while a batch is processed are the processing's
    // own: a change of language writes them again.
    const QPointer<QMainWindowUtilities> messages(utilities);
    hooks.processing = [messages](bool open) {
        if (!messages.isNull())
            messages->setResultMessagesOpen(open);
    };
    // The hooks are moved, not copied, so every callback has to be assigned above this line.
    results->setHooks(std::move(hooks));
}

// Needs all services from create_services, since their pointers are used here without a test.
void MainWindow::connect_services()
{
    // The stage tables join the hooks once they are set up.
    connect_result_hooks();

    // Registered under the name without its namespace. Qt looks up the arguments of a queued
    // signal by the type name written in the signal's declaration, and would drop the call if that
    // name were unknown.
    qRegisterMetaType<QSharedPointer<gd::ProjectResultMap>>("QSharedPointer<ProjectResultMap>");
    const QPointer<SystemDiagramController> drawing(diagramController);
    // The controller is the context object, so the connection ends with it. The lambda converts
    // the store's map into the Qt maps the drawing reads.
    connect(results, &QMainWindowResults::projectsAvailable, diagramController,
            [drawing](QSharedPointer<gd::ProjectResultMap> map) {
                if (!drawing.isNull())
                    drawing->onProjectsAvailable(drawing_results(map));
            });

    using Message = bool (QMainWindowUtilities::*)(WENLO::calc_types, QtMsgType, QString, QWidget*);
    using Messages = bool (QMainWindowUtilities::*)(WENLO::calc_types, QtMsgType, QString, QVector<QWidget*>);
    // addMessage is overloaded for one widget and for a list of widgets; the casts choose which
    // one each connection uses.
    const auto add_message = static_cast<Message>(&QMainWindowUtilities::addMessage);
    const auto add_messages = static_cast<Messages>(&QMainWindowUtilities::addMessage);
    connect(calculator,
            QOverload<WENLO::calc_types, QtMsgType, QString, QWidget*>::of(&QMainWindowCalculator::calculationMessage),
            utilities, add_message);
    connect(results, QOverload<WENLO::calc_types, QtMsgType, QString, QWidget*>::of(&QMainWindowResults::resultMessage),
            utilities, add_message);

    qRegisterMetaType<QSharedPointer<gd::CycleResults>>("QSharedPointer<CycleResults>");
    qRegisterMetaType<QSharedPointer<gd::CycleResults>>();
    // Queued, so the window reacts only after control is back in the event loop and not in the
    // middle of the code that emitted the signal.
    connect(results, &QMainWindowResults::selectionCompleted, this, &MainWindow::on_system_autoselection_changed,
            Qt::QueuedConnection);
    // A selection that chose nothing ends as canceled: no design is coming.
    connect(results, &QMainWindowResults::selectionFailed, calculator, &QMainWindowCalculator::emitSelectionCanceled,
            Qt::QueuedConnection);
    connect(form<MessagesForm>().treeWidget_messages, &QTreeWidget::itemExpanded, utilities,
            &QMainWindowUtilities::update_tree_cols);

    qRegisterMetaType<QVector<QWidget*>>("QVector<QWidget *>");
    connect(calculator,
            QOverload<WENLO::calc_types, QtMsgType, QString, QVector<QWidget*>>::of(
                &QMainWindowCalculator::calculationMessage),
            utilities, add_messages);
    connect(results,
            QOverload<WENLO::calc_types, QtMsgType, QString, QVector<QWidget*>>::of(&QMainWindowResults::resultMessage),
            utilities, add_messages);
    // The signal is also emitted after a language change, when longer texts may have altered the
    // room for the drawing.
    connect(this, &MainWindow::main_window_resized, diagramController, &SystemDiagramController::onMainWindowResized);
}

// Gives each plot the quantities by which its axes are converted between unit systems. This is
// separate from the titles, which alone are written again when the language changes.
void MainWindow::set_up_diagram_axes()
{
    for (BasePlot* plot : form<HpDiagramForm>().tab_hp_diagram->findChildren<BasePlot*>())
        plot->setAxisQuantities(ORVEK::Units::SPECIFIC_ENTHALPY, ORVEK::Units::PRESSURE);
    // All four seasonal charts run over the ambient temperature; without a
    // quantity per axis every value they convert would be NaN.
    using namespace ORVEK::Units;
    const SeasonalForm& seasonal = form<SeasonalForm>();
    seasonal.widget_seasonal_plot_top_left->setAxisQuantities(TEMPERATURE, TIME_HOURS);
    seasonal.widget_seasonal_plot_top_right->setAxisQuantities(TEMPERATURE, THERMAL_ENERGY);
    // The coefficient of performance is a ratio without a unit, hence NONE for its axis.
    seasonal.widget_seasonal_plot_bottom_left->setAxisQuantities(TEMPERATURE, NONE);
    seasonal.widget_seasonal_plot_bottom_right->setAxisQuantities(TEMPERATURE, THERMAL_POWER);
    set_axis_titles();
}

// Called at set-up and from changeEvent. The second argument of tr only tells translators the
// context, but it is part of the lookup: changing it loses the existing translation.
void MainWindow::set_axis_titles()
{
    for (BasePlot* plot : form<HpDiagramForm>().tab_hp_diagram->findChildren<BasePlot*>())
        plot->setAxisLabels(tr("Specific Enthalpy", "x-axis property on hp-diagram"),
                            tr("Pressure", "y-axis property on hp-diagram"));
    // The upper two charts are labelled by temperature bins, the lower two by the temperature
    // itself.
    const QString bins = tr("Ambient Temperature Bins", "x-axis property on diagram");
    const QString ambient = tr("Ambient Temperature", "x-axis property on diagram");
    const SeasonalForm& seasonal = form<SeasonalForm>();
    seasonal.widget_seasonal_plot_top_left->setAxisLabels(bins, tr("Number of Hours", "y-axis property on diagram"));
    seasonal.widget_seasonal_plot_top_right->setAxisLabels(bins,
                                                           tr("Total Cooling Demand", "y-axis property on diagram"));
    seasonal.widget_seasonal_plot_bottom_left->setAxisLabels(
        ambient, tr("Coefficient of Performance - COP", "y-axis property on diagram"));
    seasonal.widget_seasonal_plot_bottom_right->setAxisLabels(
        ambient, tr("Total Cooling Capacity", "y-axis property on diagram"));
}

// Takes the signal as a member pointer, so one function serves any of the calculator's signals
// without arguments.
void MainWindow::emit_calculator_and_wait(void (QMainWindowCalculator::*signal)())
{
    // Before the services exist (while the form is built) nothing is pending.
    if (calculator == nullptr)
        return;
    (calculator->*signal)();
    // Directly connected slots have already run when the emission returns; queued ones are still
    // waiting in the event queue at this point.
    settle_events();
}
