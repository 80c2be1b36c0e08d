// Batches on the real solver library and catalogue, offscreen: a design
// point of every configuration, a seasonal year of a standard booster with
// its progress, job inputs and states, and a cancel in the middle of it.
// Skipped while the solver library lacks its exports.

#include "CalculatorFixture.h"
#include "RealBatchSetup.h"

#include "calculation/control/JobRecords.h"
#include "foundation/climate/ClimateTable.h"
#include "foundation/gui/GuiHelpers.h"

#include "support/HeldBatch.h"
#include "support/QStringPrinter.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QProgressBar>

#include <cmath>
#include <set>

namespace {

using namespace calculation_test;
using S = QMainWindowStates;
namespace gd = glacimo::desktop;

//! The longest a test waits for a batch on the real solver to end, or to
//! reach one of its jobs: many times what a seasonal year takes under the
//! sanitizers beside other tests, and well inside ctest's time for one test,
//! so that a batch that never gets there fails saying what was awaited. A
//! bound for a hang only. Units: ms.
constexpr int kBatchHang_ms = 240000;
//! The longest a test waits for the state a batch's end is on its way to.
//! Units: ms.
constexpr int kStateHang_ms = 60000;

class RealSolverBatch : public CalculatorFixture {
protected:
    RealSolverBatch() : CalculatorFixture(std::string()) {}

    void SetUp() override
    {
        const std::string missing = glacimo::desktop::test_support::missing_solver_exports();
        if (!missing.empty())
            GTEST_SKIP() << missing;
        CalculatorFixture::SetUp();
    }

    //! The seasonal batch ended, finished or cancelled.
    bool seasonal_ended() const
    {
        return store.calls.contains(QStringLiteral("onSeasonalFinished")) ||
               store.calls.contains(QStringLiteral("onSeasonalCanceled"));
    }

    //! No message of an error.
    void expect_no_errors()
    {
        for (const Message& m : messages)
            EXPECT_NE(m.level, QtCriticalMsg) << m.text.toStdString();
    }

    //! The user messages so far, one a line, for a failure's text.
    std::string message_lines() const
    {
        std::string lines;
        for (const Message& m : messages)
            lines += "\n" + m.text.toStdString();
        return lines;
    }

    //! Waits until the batch's end has reached the state object.
    void expect_state_of_an_end()
    {
        EXPECT_TRUE(wait_until([&] { return inner() == S::Finished || inner() == S::Canceled; }, kStateHang_ms))
            << "the state did not become Finished or Canceled within " << kStateHang_ms / 1000 << " s";
    }

    //! Sets up a standard booster for a seasonal year of a 12-bin location;
    //! the 24 day and night jobs.
    QVector<WENLO::calc_types> seasonal_year()
    {
        set_up_real_configuration(window, real_configurations().front());
        const int location = location_with_bins(12);
        EXPECT_GE(location, 0);
        ui.comboBox_seasonal->setCurrentIndex(location);
        QVector<WENLO::calc_types> jobs;
        for (int bin = 0; bin < 12; ++bin) {
            jobs.append(WENLO::weather_bin_job(bin, false));
            jobs.append(WENLO::weather_bin_job(bin, true));
        }
        return jobs;
    }
};

class RealDesign : public RealSolverBatch, public ::testing::WithParamInterface<size_t> {};

TEST_P(RealDesign, DesignBatchOfTheChosenCompressorsFinishes)
{
    const RealConfiguration& c = real_configurations().at(GetParam());
    SCOPED_TRACE(testing::Message() << "configuration " << c.cycle);
    set_up_real_configuration(window, c);
    emit calculator->calculationPending();
    QVector<WENLO::calc_types> jobs{WENLO::CYCLE_CALCULATION};
    if (c.cycle == COND_UNIT_QVI)
        jobs << WENLO::MIN_MT_CAPACITY << WENLO::MAX_MT_CAPACITY << WENLO::SPECIFIC_CAPACITY;
    ASSERT_TRUE(calculator->calculate_cycle(jobs));
    ASSERT_TRUE(wait_until(
        [&] {
            return store.calls.contains(QStringLiteral("onCalculationFinished")) ||
                   store.calls.contains(QStringLiteral("onCalculationCanceled"));
        },
        kBatchHang_ms))
        << "the design batch did not end within " << kBatchHang_ms / 1000 << " s" << message_lines();
    expect_state_of_an_end();
    expect_no_errors();
    EXPECT_EQ(outer(), S::DesignCalculation);
    EXPECT_EQ(inner(), S::Finished);
    EXPECT_EQ(store.projectsReadyCount, 1);
    EXPECT_EQ(store.inputs.size(), jobs.size());
}

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, RealDesign, ::testing::Range<size_t>(0, 5));

TEST_F(RealSolverBatch, SeasonalYearRunsTwentyFourJobsAtTheBinsLoads)
{
    const QVector<WENLO::calc_types> jobs = seasonal_year();
    std::vector<int> progress;
    QObject::connect(ui.progressBar_system, &QProgressBar::valueChanged,
                     [&progress](int value) { progress.push_back(value); });
    gd::CSolverCycleInputs form;
    calculator->get_cycle_settings(form);

    emit calculator->seasonalPending();
    ASSERT_TRUE(calculator->calculate_cycle(jobs));
    ASSERT_TRUE(wait_until([&] { return seasonal_ended(); }, kBatchHang_ms))
        << "the year did not end within " << kBatchHang_ms / 1000 << " s" << message_lines();
    expect_state_of_an_end();
    expect_no_errors();
    EXPECT_EQ(outer(), S::SeasonalCalculation);
    EXPECT_EQ(inner(), S::Finished);

    // The bar was reset (shown empty), then stepped through every job to the end.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 24);
    const std::set<int> seen(progress.begin(), progress.end());
    for (int value = 1; value <= 24; ++value)
        EXPECT_EQ(seen.count(value), 1u) << "progress " << value;

    // One result per job, each at its bin's temperature and loads.
    ASSERT_EQ(store.inputs.size(), 24);
    EXPECT_EQ(store.calls.count(QStringLiteral("projectsReady")), 1);
    const std::vector<ClimateBin>& bins = climate_table()[ui.comboBox_seasonal->currentIndex()].bins;
    const double g = ui.doubleSpinBox_seasonal_day_load_mt->value() / 100.0;
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store.inputTypes[i], jobs[i]);
        const ClimateBin& bin = bins[static_cast<size_t>(i / 2)];
        EXPECT_EQ(store.inputs[i].Tamb, bin.temperature);
        const LoadFactors f = load_factors(
            bin.temperature, form.Tamb, ui.doubleSpinBox_seasonal_day_load_limit->valueSI(),
            ui.doubleSpinBox_seasonal_day_load_lt->value() / 100.0, g,
            ui.doubleSpinBox_seasonal_day_load_ac->value() / 100.0, ui.doubleSpinBox_seasonal_night_load->valueSI());
        const double night = (i % 2 == 1) ? f.night : 1.0;
        EXPECT_NEAR(store.inputs[i].QeReqLT, form.QeReqLT * f.day_lt * night, 1e-9 * form.QeReqLT);
        EXPECT_NEAR(store.inputs[i].QeReqMT, form.QeReqMT * f.day_mt * night, 1e-9 * form.QeReqMT);
    }
}

TEST_F(RealSolverBatch, CancelFromATimerEndsTheYearAndTheNextRuns)
{
    const QVector<WENLO::calc_types> jobs = seasonal_year();
    // The year's worker waits on its own thread as the job a third of the
    // way in begins; the GUI thread cancels while it waits, then lets it go.
    constexpr int kHeldJob = 8;
    PoolGate gate;
    hold_batch_at_job(*calculator, jobs[kHeldJob], gate);
    emit calculator->seasonalPending();
    ASSERT_TRUE(calculator->calculate_cycle(jobs));
    // A year whose jobs fail ends before it reaches the job: the wait ends
    // with it.
    ASSERT_TRUE(wait_until([&] { return gate.held() || seasonal_ended(); }, kBatchHang_ms))
        << "the year neither reached its job " << kHeldJob << " nor ended within " << kBatchHang_ms / 1000 << " s";
    ASSERT_TRUE(gate.held()) << "the year ended before its job " << kHeldJob << " began" << message_lines();
    emit calculator->cancelSeasonal();
    // The cancel reaches the worker through the queue, behind the results it
    // had already sent: counted once it has arrived.
    settle_events();
    const int cycles_at_cancel = store.calls.filter(QStringLiteral("cycleReady")).size();
    EXPECT_EQ(cycles_at_cancel, kHeldJob);
    gate.release();
    ASSERT_TRUE(wait_until([&] { return seasonal_ended(); }, kBatchHang_ms))
        << "the cancelled year did not end within " << kBatchHang_ms / 1000 << " s" << message_lines();
    expect_state_of_an_end();
    EXPECT_TRUE(store.calls.contains(QStringLiteral("onSeasonalCanceled")));
    EXPECT_EQ(inner(), S::Canceled);
    EXPECT_EQ(store.projectsReadyCount, 0);
    // At most the job running at the cancel was completed after it.
    const int cycles = store.calls.filter(QStringLiteral("cycleReady")).size();
    EXPECT_LE(cycles, cycles_at_cancel + 1);
    EXPECT_LT(cycles, 24);
    expect_no_errors();

    store.calls.clear();
    store.inputs.clear();
    emit calculator->seasonalPending();
    ASSERT_TRUE(calculator->calculate_cycle(jobs));
    ASSERT_TRUE(wait_until([&] { return seasonal_ended(); }, kBatchHang_ms))
        << "the year did not end within " << kBatchHang_ms / 1000 << " s" << message_lines();
    expect_state_of_an_end();
    expect_no_errors();
    EXPECT_TRUE(store.calls.contains(QStringLiteral("onSeasonalFinished")));
    EXPECT_EQ(inner(), S::Finished);
    EXPECT_EQ(store.projectsReadyCount, 1);
    EXPECT_EQ(store.inputs.size(), 24);
}

} // namespace
