// The calculator's batches on the scripted stand-in solver: refused requests,
// the condensing unit's capacity jobs, the weather bins' load scaling, a
// refused compressor, the automatic selection's projects, and the states a
// batch drives, also when it is cancelled.

#include "CalculatorFixture.h"

#include "calculation/CompressorTableWidget.h"
#include "calculation/control/JobRecords.h"
#include "foundation/climate/ClimateTable.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"

#include "support/QStringPrinter.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QRadioButton>

#include <cmath>

namespace {

using namespace calculation_test;
using S = QMainWindowStates;
namespace gd = glacimo::desktop;

class CalculatorTest : public CalculatorFixture {
protected:
    ScriptedSolver solver;

    //! The inputs of Calculate call `call`.
    ::CSolverCycleInputs calculated(int call)
    {
        int32_t project = -1;
        ::CSolverCycleInputs inputs{};
        EXPECT_TRUE(solver.calculation(call, project, inputs)) << "call " << call;
        return inputs;
    }
};

TEST_F(CalculatorTest, RefusesEmptyAndInvalidJobLists)
{
    {
        DebugCapture debug;
        EXPECT_FALSE(calculator->calculate_cycle({}));
        EXPECT_FALSE(debug.contains(QStringLiteral("Received an invalid calculation ID")));
    }
    for (const int type : {26, 33}) {
        SCOPED_TRACE(type);
        DebugCapture debug;
        EXPECT_FALSE(calculator->calculate_cycle({static_cast<WENLO::calc_types>(type)}));
        EXPECT_TRUE(debug.contains(QStringLiteral("Received an invalid calculation ID, no calculation scheduled.")));
    }
    EXPECT_EQ(solver.created(), 0);
}

TEST_F(CalculatorTest, CondensingUnitCapacityJobsShareOneProject)
{
    window.set_current_system_type(COND_UNIT_QVI);
    gd::CSolverCycleInputs form;
    calculator->get_cycle_settings(form);
    ASSERT_TRUE(calculator->calculate_cycle(
        {WENLO::CYCLE_CALCULATION, WENLO::MIN_MT_CAPACITY, WENLO::MAX_MT_CAPACITY, WENLO::SPECIFIC_CAPACITY}));
    ASSERT_TRUE(wait_for_call(QStringLiteral("onCalculationFinished")));
    EXPECT_EQ(solver.created(), 1);
    ASSERT_EQ(solver.calculations(), 4);

    const ::CSolverCycleInputs design = calculated(0);
    EXPECT_EQ(design.PgcFixed, -1.0);
    EXPECT_EQ(design.TMtHrOut, -1.0);
    EXPECT_EQ(design.QeReqMT, form.QeReqMT);

    const ::CSolverCycleInputs minimum = calculated(1);
    EXPECT_EQ(minimum.PgcFixed, -1.0);
    EXPECT_EQ(minimum.TMtHrOut, -1.0);
    EXPECT_EQ(minimum.QeReqMT, -1.0);
    EXPECT_EQ(minimum.QeReqLT, -1.0);
    EXPECT_EQ(minimum.CU_VarSpeedMt, -1.0);
    EXPECT_EQ(minimum.CU_VarSpeedLt, -1.0);
    EXPECT_EQ(minimum.CU_FixedSpeedMt, 0);

    const ::CSolverCycleInputs maximum = calculated(2);
    EXPECT_EQ(maximum.PgcFixed, -1.0);
    EXPECT_EQ(maximum.TMtHrOut, -1.0);
    EXPECT_EQ(maximum.QeReqMT, -1.0);
    EXPECT_EQ(maximum.QeReqLT, -1.0);
    EXPECT_EQ(maximum.CU_VarSpeedLt, 100.0);
    EXPECT_EQ(maximum.CU_VarSpeedMt, 100.0);
    EXPECT_EQ(maximum.CU_FixedSpeedMt, 1);

    const ::CSolverCycleInputs specific = calculated(3);
    EXPECT_EQ(specific.QeReqLT, -1.0);
    EXPECT_EQ(specific.QeReqMT, -1.0);
    EXPECT_EQ(specific.PgcFixed, form.PgcFixed);
    EXPECT_EQ(specific.TMtHrOut, form.TMtHrOut);

    EXPECT_EQ(outer(), S::DesignCalculation);
    EXPECT_EQ(inner(), S::Finished);
    EXPECT_EQ(store.projectsReadyCount, 1);
}

// A bin at the design temperature: the day factors are 1, a night job gets
// the night factor on every load.
TEST_F(CalculatorTest, NightJobScalesEveryLoadByTheNightFactor)
{
    const int location = location_with_bins(12);
    ASSERT_GE(location, 0);
    ui.comboBox_seasonal->setCurrentIndex(location);
    const double Tbin = climate_table()[location].bins[3].temperature;
    ui.doubleSpinBox_Tambient->setValueSI(Tbin);
    ui.doubleSpinBox_seasonal_day_load_limit->setValueSI(Tbin - 10.0);
    ui.doubleSpinBox_seasonal_night_load->setValueSI(0.6);
    ui.doubleSpinBox_capacity_ac->setValueSI(4000.0);
    ui.radioButton_ctrl_optCOP->setChecked(true);
    gd::CSolverCycleInputs form;
    calculator->get_cycle_settings(form);
    ASSERT_NEAR(form.Tamb, Tbin, 1e-9);

    ASSERT_TRUE(calculator->calculate_cycle({WENLO::weather_bin_job(3, true)}));
    ASSERT_TRUE(wait_for_call(QStringLiteral("onSeasonalFinished")));
    const ::CSolverCycleInputs night = calculated(0);
    EXPECT_NEAR(night.QeReqLT, 0.6 * form.QeReqLT, 1e-9);
    EXPECT_NEAR(night.QeReqMT, 0.6 * form.QeReqMT, 1e-9);
    EXPECT_NEAR(night.QeReqIT, 0.6 * form.QeReqIT, 1e-9);
    EXPECT_EQ(night.Tamb, Tbin);
    EXPECT_EQ(outer(), S::SeasonalCalculation);
    EXPECT_EQ(inner(), S::Finished);
}

// Markers and the parallel-compression share are no loads: a low night
// factor must not turn -1 into a value the solver reads as a load of zero.
TEST(WeatherBinScaling, LeavesMarkersAndTheParallelShareAlone)
{
    const LoadFactors factors = load_factors(283.15, 303.15, 273.15, 0.01, 0.02, 0.03, 0.05);
    gd::CSolverCycleInputs maximum_capacity;
    maximum_capacity.QeReqLT = 10000.0;
    maximum_capacity.QeReqMT = -1.0;
    maximum_capacity.QeReqIT = -1.0;
    scale_to_weather_bin(maximum_capacity, WENLO::weather_bin_job(2, true), 283.15, factors, false);
    EXPECT_NEAR(maximum_capacity.QeReqLT, 10000.0 * std::pow(1.01, -20.0) * 0.05, 1e-9);
    EXPECT_EQ(maximum_capacity.QeReqMT, -1.0);
    EXPECT_EQ(maximum_capacity.QeReqIT, -1.0);
    EXPECT_EQ(maximum_capacity.Tamb, 283.15);

    gd::CSolverCycleInputs parallel;
    parallel.QeReqLT = 10000.0;
    parallel.QeReqMT = 50000.0;
    parallel.QeReqIT = 0.3;
    scale_to_weather_bin(parallel, WENLO::weather_bin_job(2, false), 283.15, factors, true);
    EXPECT_NEAR(parallel.QeReqMT, 50000.0 * std::pow(1.02, -20.0), 1e-9);
    EXPECT_EQ(parallel.QeReqIT, 0.3);
}

TEST(WeatherBinScaling, FactorsStayAtTheLimitBelowIt)
{
    const LoadFactors at_design = load_factors(303.15, 303.15, 288.15, 0.01, 0.02, 0.03, 0.6);
    EXPECT_EQ(at_design.day_lt, 1.0);
    EXPECT_EQ(at_design.day_mt, 1.0);
    EXPECT_EQ(at_design.day_ac, 1.0);
    EXPECT_EQ(at_design.night, 0.6);
    const LoadFactors below = load_factors(263.15, 303.15, 288.15, 0.01, 0.02, 0.03, 0.6);
    const LoadFactors limit = load_factors(288.15, 303.15, 288.15, 0.01, 0.02, 0.03, 0.6);
    EXPECT_EQ(below.day_mt, limit.day_mt);
    EXPECT_NEAR(limit.day_mt, std::pow(1.02, -15.0), 1e-12);
}

TEST_F(CalculatorTest, SeasonalRequestWithoutLocationOrBinsIsRefused)
{
    ui.comboBox_seasonal->setCurrentIndex(-1);
    EXPECT_FALSE(calculator->calculate_cycle({WENLO::WEATHER_BIN_0_DAY}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, WENLO::NO_CALC_TYPE);

    const int location = location_with_bins(10);
    if (location >= 0) {
        ui.comboBox_seasonal->setCurrentIndex(location);
        DebugCapture debug;
        EXPECT_FALSE(calculator->calculate_cycle({WENLO::WEATHER_BIN_0_DAY, WENLO::WEATHER_BIN_12_DAY}));
        EXPECT_TRUE(debug.contains(QStringLiteral("There are not enough weather data bins")));
    }
    EXPECT_EQ(solver.created(), 0);
}

TEST_F(CalculatorTest, RefusedCompressorClosesTheNewProject)
{
    add_rows(ui.widget_compressor_selection_mt, {{501, 555}});
    ui.widget_compressor_selection_mt->setSelectedProductIds({555});
    gd::CSolverProductSelection selection;
    calculator->get_selected_compressors(selection);
    ASSERT_EQ(selection.value(CSOLVER_STAGE_MT), QVector<int32_t>{555});
    solver.refuseProduct(555);
    DebugCapture debug;
    EXPECT_FALSE(calculator->calculate_cycle({WENLO::CYCLE_CALCULATION}));
    EXPECT_TRUE(debug.contains(QStringLiteral("Could add compressor to project.")));
    EXPECT_EQ(solver.created(), 1);
    EXPECT_EQ(solver.openProjects(), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].level, QtCriticalMsg);
    EXPECT_EQ(messages[0].type, WENLO::NO_CALC_TYPE);
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Error 4: "))) << messages[0].text.toStdString();
}

struct SelectionCase {
    double lt_load_W;
    std::vector<std::vector<Addition>> projects; //!< (stage, product) per project
};

TEST_F(CalculatorTest, AutomaticSelectionMakesOneProjectPerCombination)
{
    window.set_current_system_type(COND_UNIT_QVI);
    // Models A and B (MT), X and Y (LT); a row without a valid variable-speed
    // variant offers no candidate.
    add_rows(ui.widget_compressor_selection_mt, {{11, 101}, {12, 102}, {13, -1}});
    add_rows(ui.widget_compressor_selection_lt, {{21, 201}, {22, 202}});
    const SelectionCase cases[] = {
        {5000.0,
         {{{0, 1, 201}, {0, 2, 101}},
          {{0, 1, 202}, {0, 2, 101}},
          {{0, 1, 201}, {0, 2, 102}},
          {{0, 1, 202}, {0, 2, 102}}}},
        {0.0, {{{0, 2, 101}}, {{0, 2, 102}}}},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.lt_load_W);
        solver.reset();
        store.calls.clear();
        store.inputs.clear();
        ui.doubleSpinBox_capacity_lt->setValueSI(c.lt_load_W);
        ASSERT_TRUE(calculator->select_products());
        ASSERT_TRUE(wait_for_call(QStringLiteral("onSelectionFinished")));
        ASSERT_EQ(solver.created(), static_cast<int>(c.projects.size()));
        int call = 0;
        for (size_t p = 0; p < c.projects.size(); ++p) {
            for (const Addition& expected : c.projects[p]) {
                const Addition added = solver.addition(call++);
                EXPECT_EQ(added.project, static_cast<int>(p)) << "call " << call;
                EXPECT_EQ(added.stage, expected.stage) << "call " << call;
                EXPECT_EQ(added.product, expected.product) << "call " << call;
            }
        }
        EXPECT_EQ(solver.added(), call);
        ASSERT_EQ(solver.calculations(), static_cast<int>(c.projects.size()));
        EXPECT_EQ(calculated(0).QeReqMT, -1.0);
        EXPECT_EQ(calculated(0).CU_VarSpeedMt, 100.0);
        ASSERT_FALSE(store.inputs.isEmpty());
        EXPECT_NE(store.inputs[0].QeReqMT, -1.0);
        EXPECT_EQ(outer(), S::AutoSelection);
        EXPECT_EQ(inner(), S::Finished);
        window.states->setState(S::AutoSelection, S::Pending);
        // Each worker closes its projects as it is deleted, on the GUI thread
        // after its run. The next case resets the solver's project numbers,
        // so this case's projects are closed first: a worker deleted later
        // would close the next case's projects under their reused numbers.
        QThreadPool::globalInstance()->waitForDone();
        ASSERT_TRUE(wait_until([&] { return solver.openProjects() == 0; })) << "the projects were not closed";
    }
}

// The design cancel stops a running design batch: state Canceled, no
// projectsReady, and the next request runs normally.
TEST_F(CalculatorTest, CancelledDesignBatchEndsCanceledAndTheNextRuns)
{
    solver.setCalculateDelay_ms(20000);
    emit calculator->calculationPending();
    ASSERT_TRUE(calculator->calculate_cycle({WENLO::CYCLE_CALCULATION}));
    ASSERT_TRUE(wait_until([&] { return solver.calculating() == 1; })) << "no calculation began";
    // The worker's start reaches the window as a queued signal: the state may
    // follow the solver's start by an event-loop turn.
    EXPECT_TRUE(wait_until([&] { return inner() == S::Running; })) << "the state did not become Running";
    EXPECT_EQ(inner(), S::Running);
    EXPECT_FALSE(ui.tab_basic_input->isEnabled());
    emit calculator->cancelCalculation();
    ASSERT_TRUE(wait_for_call(QStringLiteral("onCalculationCanceled")));
    EXPECT_TRUE(wait_until([&] { return inner() == S::Canceled; })) << "the state did not become Canceled";
    EXPECT_EQ(outer(), S::DesignCalculation);
    EXPECT_EQ(inner(), S::Canceled);
    EXPECT_EQ(store.projectsReadyCount, 0);
    EXPECT_TRUE(messages.empty());

    // Accepted after the cancel, so the inputs are locked while it runs.
    solver.setCalculateDelay_ms(0);
    store.calls.clear();
    emit calculator->seasonalPending();
    ui.comboBox_seasonal->setCurrentIndex(location_with_bins(12));
    ASSERT_TRUE(calculator->calculate_cycle({WENLO::WEATHER_BIN_0_DAY, WENLO::weather_bin_job(0, true)}));
    ASSERT_TRUE(wait_for_call(QStringLiteral("onSeasonalFinished")));
    EXPECT_TRUE(wait_until([&] { return inner() == S::Finished; })) << "the state did not become Finished";
    EXPECT_EQ(outer(), S::SeasonalCalculation);
    EXPECT_EQ(store.projectsReadyCount, 1);
    EXPECT_EQ(ui.progressBar_system->value(), 2);
}

// The progress bar is reset at the start (shown empty: its value lies below
// the minimum, which the bar does not signal) and steps through every job to
// the job count.
TEST_F(CalculatorTest, ProgressBarStepsThroughTheYear)
{
    ui.comboBox_seasonal->setCurrentIndex(location_with_bins(12));
    std::vector<int> progress;
    QObject::connect(ui.progressBar_system, &QProgressBar::valueChanged,
                     [&progress](int value) { progress.push_back(value); });
    QVector<WENLO::calc_types> jobs;
    for (int bin = 0; bin < 12; ++bin)
        jobs << WENLO::weather_bin_job(bin, false) << WENLO::weather_bin_job(bin, true);
    ASSERT_TRUE(calculator->calculate_cycle(jobs));
    ASSERT_TRUE(wait_for_call(QStringLiteral("onSeasonalFinished")));
    std::vector<int> expected;
    for (int i = 1; i <= 24; ++i)
        expected.push_back(i);
    std::vector<int> steps;
    for (const int value : progress)
        if (steps.empty() || steps.back() != value)
            steps.push_back(value);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(store.inputs.size(), 24);
}

TEST_F(CalculatorTest, FailingJobBecomesACriticalMessageUnderItsType)
{
    solver.setCalculateResult(0, CSOLVER_GAS_COOLER_CAP_TOO_LOW);
    ASSERT_TRUE(calculator->calculate_cycle({WENLO::CYCLE_CALCULATION}));
    ASSERT_TRUE(wait_for_call(QStringLiteral("onCalculationCanceled")));
    EXPECT_TRUE(wait_until([&] { return !messages.empty(); })) << "no message came";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, WENLO::CYCLE_CALCULATION);
    EXPECT_EQ(messages[0].level, QtCriticalMsg);
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Error 7: ")));
}

} // namespace

namespace {

TEST_F(CalculatorTest, DesignAndSeasonalJobsInOneRequestDriveBothStates)
{
    ui.comboBox_seasonal->setCurrentIndex(location_with_bins(12));
    ASSERT_TRUE(calculator->calculate_cycle({WENLO::CYCLE_CALCULATION, WENLO::WEATHER_BIN_0_DAY}));
    ASSERT_TRUE(wait_for_call(QStringLiteral("onSeasonalFinished")));
    ASSERT_TRUE(wait_for_call(QStringLiteral("onCalculationFinished")));
    EXPECT_EQ(store.calls.count(QStringLiteral("onCalculationStarted")), 1);
    EXPECT_EQ(store.calls.count(QStringLiteral("onSeasonalStarted")), 1);
    EXPECT_EQ(solver.created(), 1);
}

// With an LT load and no LT model, no candidate exists: the empty batch ends
// as an error under the general issues and the selection is cancelled.
TEST_F(CalculatorTest, SelectionWithoutCandidatesEndsCanceled)
{
    window.set_current_system_type(COND_UNIT_QVI);
    add_rows(ui.widget_compressor_selection_mt, {{11, 101}});
    ui.doubleSpinBox_capacity_lt->setValueSI(5000.0);
    // An LT load with no LT unit to rate: no batch starts, the selection
    // says why and ends cancelled.
    EXPECT_FALSE(calculator->select_products());
    ASSERT_TRUE(wait_for_call(QStringLiteral("onSelectionCanceled")));
    EXPECT_TRUE(wait_until([&] { return inner() == S::Canceled && !messages.empty(); }))
        << "the state did not become Canceled with a message";
    EXPECT_EQ(solver.created(), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, WENLO::AUTO_SELECTION);
    EXPECT_EQ(messages[0].level, QtCriticalMsg);
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("No condensing unit")));
    EXPECT_EQ(outer(), S::AutoSelection);
    EXPECT_EQ(inner(), S::Canceled);
}

// The selection batch listens to the design cancel, not to its own.
TEST_F(CalculatorTest, SelectionStopsOnTheDesignCancelOnly)
{
    window.set_current_system_type(COND_UNIT_QVI);
    add_rows(ui.widget_compressor_selection_mt, {{11, 101}, {12, 102}});
    ui.doubleSpinBox_capacity_lt->setValueSI(0.0);
    solver.setCalculateDelay_ms(20000);
    ASSERT_TRUE(calculator->select_products());
    ASSERT_TRUE(wait_until([&] { return solver.calculating() == 1; })) << "no calculation began";
    emit calculator->cancelSelection();
    // A cancel connected to the worker would have reached it (and the
    // solver) by the end of this.
    settle_events();
    EXPECT_EQ(solver.calculating(), 1);
    EXPECT_EQ(solver.cancels(), 0);
    emit calculator->cancelCalculation();
    ASSERT_TRUE(wait_for_call(QStringLiteral("onSelectionCanceled")));
    EXPECT_EQ(store.projectsReadyCount, 0);
    EXPECT_EQ(solver.calculations(), 1);
}

} // namespace

namespace {

// A candidate whose compressor the solver refuses ends the selection before
// it starts; the projects of the candidates before it are closed as well,
// not left open in the solver.
TEST_F(CalculatorTest, RefusedCandidateClosesEveryProjectMadeSoFar)
{
    window.set_current_system_type(COND_UNIT_QVI);
    add_rows(ui.widget_compressor_selection_mt, {{11, 101}, {12, 102}, {13, 103}});
    ui.doubleSpinBox_capacity_lt->setValueSI(0.0);
    solver.refuseProduct(102);
    DebugCapture debug;
    EXPECT_FALSE(calculator->select_products());
    EXPECT_TRUE(debug.contains(QStringLiteral("Could not add compressor to project.")));
    EXPECT_EQ(solver.created(), 2);
    EXPECT_EQ(solver.openProjects(), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, WENLO::AUTO_SELECTION);
    EXPECT_EQ(solver.calculations(), 0);
}

} // namespace
